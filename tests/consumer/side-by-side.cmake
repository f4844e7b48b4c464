# Installs the build trees FIRST and SECOND (one built against Qt 5, one
# against Qt 6) into one prefix, in this order, and proves that they live
# there together: the only files both install are the catalogues, the same
# bytes from either, and a consumer of each package, found by CMake and by
# pkg-config, builds and runs against the shared prefix. WORK is the scratch folder, SOURCE the
# consumer project, CXX and PKG_CONFIG the tools, JOBS the build jobs,
# LIBDIR the library folder under the prefix.
cmake_policy(VERSION 3.16)

function(run step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(result)
        message(FATAL_ERROR "${step} failed: ${result}")
    endif()
endfunction()

# The files under dir, relative to it.
function(list_files out dir)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${dir}" "${dir}/*")
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

set(BUILDS "${FIRST}" "${SECOND}")
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")

set(majors "")
foreach(build IN LISTS BUILDS)
    file(STRINGS "${build}/CMakeCache.txt" major REGEX "^TAVRIM_QT_MAJOR_VERSION:")
    string(REGEX REPLACE ".*=" "" major "${major}")
    list(APPEND majors ${major})
    run("installing the Qt ${major} build alone"
        "${CMAKE_COMMAND}" --install "${build}" --prefix "${WORK}/alone-${major}")
    list_files(files_${major} "${WORK}/alone-${major}")
endforeach()
set(sorted ${majors})
list(SORT sorted)
if(NOT sorted STREQUAL "5;6")
    message(FATAL_ERROR "FIRST and SECOND are not one Qt 5 and one Qt 6 build, but Qt ${majors}")
endif()

# What both install: the catalogues, and the same catalogues.
set(shared "")
foreach(file IN LISTS files_5)
    if(file IN_LIST files_6)
        if(NOT file MATCHES "^share/locale/[^/]+/LC_MESSAGES/tavrim5\\.mo$")
            message(FATAL_ERROR "Both builds install ${file}")
        endif()
        file(SHA256 "${WORK}/alone-5/${file}" hash_5)
        file(SHA256 "${WORK}/alone-6/${file}" hash_6)
        if(NOT hash_5 STREQUAL hash_6)
            message(FATAL_ERROR "The builds install different files as ${file}")
        endif()
        list(APPEND shared "${file}")
    endif()
endforeach()
if(NOT shared)
    message(FATAL_ERROR "The builds share no catalogue")
endif()

# Both into one prefix: each file as its build made it.
foreach(build IN LISTS BUILDS)
    run("installing ${build}" "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}")
endforeach()
foreach(major IN LISTS majors)
    foreach(file IN LISTS files_${major})
        file(SHA256 "${WORK}/alone-${major}/${file}" alone)
        file(SHA256 "${prefix}/${file}" together)
        if(NOT alone STREQUAL together)
            message(FATAL_ERROR "${file} of the Qt ${major} build was overwritten")
        endif()
    endforeach()
endforeach()

set(package_5 Tavrim)
set(module_5 tavrim)
set(package_6 Tavrim6)
set(module_6 tavrim6)
set(ENV{PKG_CONFIG_PATH} "${prefix}/${LIBDIR}/pkgconfig")
foreach(major IN LISTS majors)
    set(build "${WORK}/cmake-${major}")
    run("configuring the Qt ${major} consumer" "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${build}"
        "-DCMAKE_PREFIX_PATH=${prefix}" "-DTAVRIM_PACKAGE=${package_${major}}")
    run("building the Qt ${major} consumer"
        "${CMAKE_COMMAND}" --build "${build}" --parallel ${JOBS} --target consumer)
    run("running the Qt ${major} consumer" "${build}/consumer")

    execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs ${module_${major}}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    if(result)
        message(FATAL_ERROR "pkg-config knows no ${module_${major}}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    run("building the Qt ${major} pkg-config consumer"
        "${CXX}" -o "${WORK}/pc-${major}" "${SOURCE}/main.cpp" ${flags})
    run("running the Qt ${major} pkg-config consumer"
        "${CMAKE_COMMAND}" -E env "LD_LIBRARY_PATH=${prefix}/${LIBDIR}" "${WORK}/pc-${major}")
endforeach()
