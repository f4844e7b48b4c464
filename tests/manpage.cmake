# Renders a manual page as a reader would, with man -l (groff when man is
# missing), and fails on any warning.
#
#   cmake -DPAGE=... -P manpage.cmake
#
# Kept apart from the Qt Test suites, whose test launcher (valgrind under
# ./build.sh memcheck) would trace man and groff too.
find_program(MAN man)
find_program(GROFF groff)
if(MAN)
    set(command ${MAN} --warnings -l "${PAGE}")
elseif(GROFF)
    set(command ${GROFF} -z -ww -man "${PAGE}")
else()
    message(FATAL_ERROR "neither man nor groff is installed")
endif()
set(ENV{MANWIDTH} 80)
execute_process(COMMAND ${command}
    RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${PAGE}: status ${status}\n${warnings}")
endif()
if(MAN AND NOT page MATCHES "EXIT STATUS")
    message(FATAL_ERROR "${PAGE} rendered without its sections:\n${page}")
endif()
