# tavrim_compile_catalogue(<target> <po-file> <language> [INSTALL] [LOCALEDIR <dir>]
#                          [DOMAIN <domain>])
# Compiles a gettext catalogue with msgfmt into a locale tree (by default the
# staged one, where the build tree's library finds it), and optionally
# installs it. The domain is the library's, tavrim5, unless given (the
# program's is tavrim).
function(tavrim_compile_catalogue target po language)
    cmake_parse_arguments(ARG "INSTALL" "LOCALEDIR;DOMAIN" "" ${ARGN})
    if(NOT ARG_LOCALEDIR)
        set(ARG_LOCALEDIR "${TAVRIM_STAGE_DIR}/${CMAKE_INSTALL_LOCALEDIR}")
    endif()
    if(NOT ARG_DOMAIN)
        set(ARG_DOMAIN tavrim5)
    endif()
    set(dir "${ARG_LOCALEDIR}/${language}/LC_MESSAGES")
    set(mo "${dir}/${ARG_DOMAIN}.mo")
    add_custom_command(OUTPUT "${mo}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
        COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o "${mo}" "${po}"
        DEPENDS "${po}"
        COMMENT "Compiling the ${language} catalogue of ${ARG_DOMAIN}"
        VERBATIM)
    target_sources(${target} PRIVATE "${mo}")
    if(ARG_INSTALL AND TAVRIM_INSTALL)
        install(FILES "${mo}" DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES")
    endif()
endfunction()

# tavrim_shipped_languages(<variable>)
# The languages of po/LINGUAS whose catalogue po/<language>.po exists.
function(tavrim_shipped_languages variable)
    set(po_dir "${PROJECT_SOURCE_DIR}/po")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${po_dir}/LINGUAS")
    file(STRINGS "${po_dir}/LINGUAS" lines)
    set(languages "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(REGEX MATCHALL "[^ \t]+" words "${line}")
        foreach(language IN LISTS words)
            if(EXISTS "${po_dir}/${language}.po")
                list(APPEND languages ${language})
            endif()
        endforeach()
    endforeach()
    set(${variable} ${languages} PARENT_SCOPE)
endfunction()
