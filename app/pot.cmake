# Extracts the program's texts into its catalogue template.
#
#   cmake -DXGETTEXT=... -DSOURCE_DIR=... -DPOT=... -DMODE=write|check -P pot.cmake
#
# write: updates POT when its texts changed (keeping its date otherwise);
# check: fails when POT is not what the sources give.
foreach(variable XGETTEXT SOURCE_DIR POT MODE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "pot.cmake: ${variable} is not set")
    endif()
endforeach()

file(GLOB sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h")
list(SORT sources)
string(RANDOM LENGTH 8 suffix)
set(fresh "${POT}.${suffix}.new")
execute_process(
    COMMAND "${XGETTEXT}" --language=C++ --qt --from-code=UTF-8
        -k -ktr -ktrn:1,2 -kN_ --add-comments=TRANSLATORS:
        --add-location=file --sort-by-file
        --package-name=tavrim --copyright-holder= --msgid-bugs-address=
        -o "${fresh}" ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${fresh}")
    message(FATAL_ERROR "xgettext failed")
endif()

# The texts, without the date that every run writes anew.
function(texts_of file result)
    set(content "")
    if(EXISTS "${file}")
        file(READ "${file}" content)
    endif()
    string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" content "${content}")
    set(${result} "${content}" PARENT_SCOPE)
endfunction()

texts_of("${fresh}" new)
texts_of("${POT}" old)
if(new STREQUAL old)
    file(REMOVE "${fresh}")
    return()
endif()
if(MODE STREQUAL "check")
    file(REMOVE "${fresh}")
    message(FATAL_ERROR "${POT} is out of date: cmake --build <build> --target program-pot")
endif()
file(RENAME "${fresh}" "${POT}")
message(STATUS "Wrote ${POT}")
