# tavrim_compile_catalogue(<target> <po-file> <language> [INSTALL] [DOMAIN <domain>])
# Compiles a gettext catalogue with msgfmt into the staged locale tree, where
# the build tree's library finds it, and optionally installs it. The domain
# is the library's, tavrim5, unless given (the program's is tavrim).
function(tavrim_compile_catalogue target po language)
    cmake_parse_arguments(ARG "INSTALL" "DOMAIN" "" ${ARGN})
    if(NOT ARG_DOMAIN)
        set(ARG_DOMAIN tavrim5)
    endif()
    set(dir "${TAVRIM_STAGE_DIR}/${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES")
    set(mo "${dir}/${ARG_DOMAIN}.mo")
    add_custom_command(OUTPUT "${mo}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
        COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o "${mo}" "${po}"
        DEPENDS "${po}"
        COMMENT "Compiling the ${language} catalogue of ${ARG_DOMAIN}"
        VERBATIM)
    target_sources(${target} PRIVATE "${mo}")
    if(ARG_INSTALL)
        install(FILES "${mo}" DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES")
    endif()
endfunction()
