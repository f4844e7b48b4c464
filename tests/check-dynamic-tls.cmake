# Fails when the shared library asks for the static TLS model (initial-exec),
# which glibc can refuse to dlopen() once its reserve is used up: the
# dynamic section then carries the flag STATIC_TLS.
#   cmake -DREADELF=<readelf> -DLIBRARY=<libtavrim.so> -P check-dynamic-tls.cmake
execute_process(COMMAND "${READELF}" --dynamic --relocs "${LIBRARY}"
    OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} failed on ${LIBRARY}")
endif()
if(out MATCHES "STATIC_TLS" OR out MATCHES "R_X86_64_TPOFF")
    message(FATAL_ERROR "${LIBRARY} uses initial-exec TLS")
endif()
message(STATUS "${LIBRARY}: no static TLS")
