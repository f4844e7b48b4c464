# Installs the subproject consumer into PREFIX and fails if anything but the
# consumer's own program was installed: a subproject adds no install rules.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
    RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "install failed: ${result}")
endif()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
if(NOT installed STREQUAL "bin/consumer")
    message(FATAL_ERROR "installed more than the consumer: ${installed}")
endif()
