/*
 * The boundary between the library and its network module. The library
 * loads the module with dlopen() the first time it checks for a network or
 * downloads the rate feed, so that a process that never downloads never
 * loads Qt Network and what it needs. Plain C: the two share nothing else.
 */
#ifndef TAVRIM_NETWORK_H
#define TAVRIM_NETWORK_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Changes whenever a structure below changes; a module of another version
   is not used. */
#define TAVRIM_NETWORK_VERSION 2

/* The module's one exported function, of type TavrimNetworkEntryPoint. */
#define TAVRIM_NETWORK_ENTRY_POINT "tavrim_network_functions"

typedef struct TavrimNetworkDownload {
    /* Filled in by the module. */
    int error; /* a QNetworkReply::NetworkError; 0 is NoError */
    char errorName[128]; /* the error as Qt's debug stream writes it, or "" */
    int httpStatus; /* 0 for a scheme without one (file:, data:) */
    /* Set by the caller: the largest body taken (as received and after
       decompression); a larger one ends the download with an error. */
    size_t maxBodySize;
    /* Set by the caller: certificate authorities (PEM) trusted instead of
       the system's, or none (size 0). */
    const char *trustedAuthorities;
    size_t trustedAuthoritiesSize;
    /* Set by the caller: receives the body of a download without an error. */
    void *bodyContext;
    void (*setBody)(void *context, const char *data, size_t size);
} TavrimNetworkDownload;

typedef struct TavrimNetworkFunctions {
    int version; /* TAVRIM_NETWORK_VERSION */
    /* Whether an interface is up that is not a loopback interface. */
    int (*anyInterfaceUp)(void);
    /* Downloads the URL (fully encoded, urlSize bytes) in a local event
       loop, for at most timeoutMs milliseconds; on expiry the request is
       aborted and the error is QNetworkReply::TimeoutError. */
    void (*download)(const char *url, size_t urlSize, long long timeoutMs,
                     TavrimNetworkDownload *result);
} TavrimNetworkFunctions;

typedef const TavrimNetworkFunctions *(*TavrimNetworkEntryPoint)(void);

#ifdef __cplusplus
}
#endif

#endif
