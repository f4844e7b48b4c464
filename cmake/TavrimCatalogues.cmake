# tavrim_compile_catalogue(<target> <po-file> <language> [INSTALL])
# Compiles a gettext catalogue with msgfmt into the staged locale tree, where
# the build tree's library finds it, and optionally installs it.
function(tavrim_compile_catalogue target po language)
    cmake_parse_arguments(ARG "INSTALL" "" "" ${ARGN})
    set(dir "${TAVRIM_STAGE_DIR}/${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES")
    set(mo "${dir}/tavrim5.mo")
    add_custom_command(OUTPUT "${mo}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
        COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o "${mo}" "${po}"
        DEPENDS "${po}"
        COMMENT "Compiling the ${language} catalogue"
        VERBATIM)
    target_sources(${target} PRIVATE "${mo}")
    if(ARG_INSTALL AND TAVRIM_INSTALL)
        install(FILES "${mo}" DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES")
    endif()
endfunction()
