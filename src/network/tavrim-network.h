/*
 * The boundary between the library and its network module. The library
 * loads the module with dlopen() the first time it checks for a network or
 * downloads the rate feed, so that a process that never downloads never
 * loads libcurl and what it needs. Plain C: the two share nothing else.
 */
#ifndef TAVRIM_NETWORK_H
#define TAVRIM_NETWORK_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Changes whenever a structure below changes; a module of another version
   is not used. */
#define TAVRIM_NETWORK_VERSION 3

/* The module's one exported function, of type TavrimNetworkEntryPoint. */
#define TAVRIM_NETWORK_ENTRY_POINT "tavrim_network_functions"

/* Why a download failed, in the terms a person can act on. */
enum TavrimNetworkFailure {
    TAVRIM_NETWORK_OK = 0,
    TAVRIM_NETWORK_HOST_NOT_FOUND, /* the name does not resolve */
    TAVRIM_NETWORK_CONNECTION_FAILED, /* refused, unreachable, reset */
    TAVRIM_NETWORK_PROXY_FAILED, /* the proxy refused, stalled, asked for a
                                    password or could not be read */
    TAVRIM_NETWORK_CERTIFICATE, /* the server's certificate is not trusted,
                                   or TLS failed otherwise */
    TAVRIM_NETWORK_TIMEOUT, /* no whole answer within the bound */
    TAVRIM_NETWORK_TOO_LARGE, /* a body above maxBodySize */
    TAVRIM_NETWORK_HTTP_STATUS, /* any status but 200 */
    TAVRIM_NETWORK_BROKEN_RESPONSE, /* cut short, malformed, conflicting
                                       lengths, headers above their bound */
    TAVRIM_NETWORK_OTHER
};

typedef struct TavrimNetworkDownload {
    /* Filled in by the module. */
    int failure; /* a TavrimNetworkFailure */
    char reason[256]; /* for a person, in English, or "" */
    int httpStatus; /* of the final response; 0 for none */
    /* A 429's or 503's Retry-After, in seconds from now; -1 for none. */
    long long retryAfterSeconds;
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
    /* Downloads the URL (fully encoded, urlSize bytes, NUL-terminated) in
       the calling thread, for at most timeoutMs milliseconds. Only https is
       spoken, and plain http only to 127.0.0.1 (the tests' servers). Safe
       to call from several threads at once. */
    void (*download)(const char *url, size_t urlSize, long long timeoutMs,
                     TavrimNetworkDownload *result);
} TavrimNetworkFunctions;

typedef const TavrimNetworkFunctions *(*TavrimNetworkEntryPoint)(void);

#ifdef __cplusplus
}
#endif

#endif
