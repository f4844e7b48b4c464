// The network module: everything that needs libcurl. The library loads it
// only when it checks for a network or downloads (tavrim-network.h).
//
// One easy handle per download, in the calling thread, configured by
// options: https only (plain http only to 127.0.0.1, where the tests' servers
// listen), no redirects, the caller's deadline, the system's authorities or
// the caller's, and the proxy variables as curl reads them for every other
// tool on the machine. The bounds on what a server may send are kept as it
// arrives: the write callback counts the body after decompression, the
// progress callback the bytes received, the header callback the headers.
// Decompression is curl's (CURLOPT_ACCEPT_ENCODING): it inflates in pieces
// of a few kilobytes and hands each to the write callback, which stops the
// transfer at the bound, so a small compressed body never inflates whole.

#include "network/tavrim-network.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include <ifaddrs.h>
#include <net/if.h>

namespace
{

int anyInterfaceUp()
{
    struct ifaddrs *interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return 1; // unknown: let the download tell
    int up = 0;
    for (const struct ifaddrs *at = interfaces; at && !up; at = at->ifa_next)
        up = (at->ifa_flags & IFF_UP) && !(at->ifa_flags & IFF_LOOPBACK);
    ::freeifaddrs(interfaces);
    return up;
}

/// The most that one response's status line and headers may take, interim
/// responses included, and the most interim (1xx) responses before the
/// final one.
constexpr size_t maxHeaderBytes = 64 * 1024;
constexpr int maxInterimResponses = 8;
/// The longest wait for a connection, within the caller's deadline; curl
/// gives each of several addresses of a host a share of it, so that a dead
/// first address leaves time for the next.
constexpr long long longestConnectMs = 10000;
/// The longest pause a server's Retry-After may ask for.
constexpr long long longestRetryAfter = 86400;

/// What one download has seen so far, shared with curl's callbacks.
struct Transfer {
    TavrimNetworkDownload *result;
    std::string body;
    size_t headerBytes = 0;
    int interim = 0;
    int status = 0;
    long long length = -1; // of the current response; -1 for none given
    long long retryAfter = -1;
    // Set by a callback that stopped the transfer: why, for the person.
    int failure = TAVRIM_NETWORK_OK;
    std::string reason;

    size_t stop(int why, std::string text)
    {
        failure = why;
        reason = std::move(text);
        return 0; // not what curl handed over: curl ends the transfer
    }
};

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

std::string trimmed(const char *data, size_t size)
{
    while (size > 0 && (data[size - 1] == '\r' || data[size - 1] == '\n' || data[size - 1] == ' '
                        || data[size - 1] == '\t'))
        --size;
    while (size > 0 && (*data == ' ' || *data == '\t')) {
        ++data;
        --size;
    }
    return std::string(data, size);
}

size_t tooLarge(Transfer &transfer)
{
    return transfer.stop(TAVRIM_NETWORK_TOO_LARGE,
                         "response above " + std::to_string(transfer.result->maxBodySize / 1024 / 1024)
                             + " MiB");
}

size_t takeHeader(char *data, size_t size, size_t count, void *context)
{
    Transfer &transfer = *static_cast<Transfer *>(context);
    const size_t bytes = size * count;
    transfer.headerBytes += bytes;
    if (transfer.headerBytes > maxHeaderBytes)
        return transfer.stop(TAVRIM_NETWORK_BROKEN_RESPONSE,
                             "response headers above " + std::to_string(maxHeaderBytes) + " bytes");
    const std::string line = trimmed(data, bytes);
    if (line.compare(0, 5, "HTTP/") == 0) {
        // A new response: interim ones ("100 Continue") come before the last.
        const size_t blank = line.find(' ');
        transfer.status = blank == std::string::npos ? 0 : std::atoi(line.c_str() + blank + 1);
        transfer.length = -1;
        if (transfer.status >= 100 && transfer.status < 200 && ++transfer.interim > maxInterimResponses)
            return transfer.stop(TAVRIM_NETWORK_BROKEN_RESPONSE, "too many interim responses");
        return bytes;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return bytes;
    const std::string name = lower(line.substr(0, colon));
    const std::string value = trimmed(line.c_str() + colon + 1, line.size() - colon - 1);
    if (name == "content-length") {
        // Two lengths that differ leave the body's end to guesswork.
        char *end = nullptr;
        const long long length = std::strtoll(value.c_str(), &end, 10);
        if (value.empty() || *end || length < 0
            || (transfer.length >= 0 && transfer.length != length))
            return transfer.stop(TAVRIM_NETWORK_BROKEN_RESPONSE, "conflicting Content-Length headers");
        transfer.length = length;
        if (size_t(length) > transfer.result->maxBodySize)
            return tooLarge(transfer);
    } else if (name == "retry-after") {
        // Seconds, or an HTTP date.
        char *end = nullptr;
        long long seconds = std::strtoll(value.c_str(), &end, 10);
        if (value.empty() || *end) {
            const time_t at = curl_getdate(value.c_str(), nullptr);
            seconds = at < 0 ? -1 : std::max<long long>(0, at - std::time(nullptr));
        }
        if (seconds >= 0)
            transfer.retryAfter = std::min(seconds, longestRetryAfter);
    }
    return bytes;
}

size_t takeBody(char *data, size_t size, size_t count, void *context)
{
    Transfer &transfer = *static_cast<Transfer *>(context);
    const size_t bytes = size * count;
    // Only a 200's body is a feed; any other is not worth reading on.
    if (transfer.status != 200)
        return transfer.stop(TAVRIM_NETWORK_HTTP_STATUS, "HTTP " + std::to_string(transfer.status));
    if (transfer.body.size() + bytes > transfer.result->maxBodySize)
        return tooLarge(transfer);
    transfer.body.append(data, bytes);
    return bytes;
}

int progress(void *context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t)
{
    // Bytes as received, before decompression: a compressed stream that
    // inflates to nothing is bounded too.
    Transfer &transfer = *static_cast<Transfer *>(context);
    if (size_t(received) > transfer.result->maxBodySize) {
        tooLarge(transfer);
        return 1;
    }
    return 0;
}

/// The proxy curl takes from the environment for a URL of this scheme and
/// host, by curl's own rules, or "": curl reads the variables itself, this
/// only tells whether a failure is the proxy's. "http_proxy" is read in
/// lower case only (a CGI program's HTTP_PROXY comes from a request header);
/// the other schemes' variables in either case, then "all_proxy".
std::string proxyFor(const std::string &scheme, const std::string &host)
{
    const char *noProxy = std::getenv("no_proxy");
    if (!noProxy)
        noProxy = std::getenv("NO_PROXY");
    if (noProxy) {
        const std::string list = noProxy;
        size_t at = 0;
        while (at <= list.size()) {
            size_t end = list.find_first_of(", ", at);
            if (end == std::string::npos)
                end = list.size();
            std::string entry = lower(list.substr(at, end - at));
            at = end + 1;
            if (entry.empty())
                continue;
            if (entry == "*")
                return {};
            if (entry.front() == '.')
                entry.erase(0, 1);
            const std::string name = lower(host);
            if (name == entry
                || (name.size() > entry.size() && name.compare(name.size() - entry.size(), entry.size(), entry) == 0
                    && name[name.size() - entry.size() - 1] == '.'))
                return {};
        }
    }
    const std::string variable = scheme + "_proxy";
    const char *proxy = std::getenv(variable.c_str());
    if (!proxy && scheme != "http") {
        std::string upper = variable;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        proxy = std::getenv(upper.c_str());
    }
    if (!proxy)
        proxy = std::getenv("all_proxy");
    if (!proxy)
        proxy = std::getenv("ALL_PROXY");
    return proxy && *proxy ? std::string(proxy) : std::string();
}

std::string seconds(long long ms)
{
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

void fail(TavrimNetworkDownload *result, int failure, const std::string &reason)
{
    result->failure = failure;
    std::snprintf(result->reason, sizeof result->reason, "%s", reason.c_str());
}

/// What a curl error means for the person who asked, told apart by the
/// proxy in use, if any.
void explain(TavrimNetworkDownload *result, CURL *curl, CURLcode code, const char *details,
             const std::string &host, const std::string &proxy, long long timeoutMs)
{
    const std::string detail = *details ? std::string(details) : std::string(curl_easy_strerror(code));
    long tunnel = 0; // the proxy's answer to CONNECT
    curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &tunnel);
    if (!proxy.empty() && tunnel != 0 && tunnel != 200)
        return fail(result, TAVRIM_NETWORK_PROXY_FAILED,
                    tunnel == 407 ? "proxy refused the connection: it asks for a password (HTTP 407)"
                                  : "proxy refused the connection: HTTP " + std::to_string(tunnel));
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return fail(result, TAVRIM_NETWORK_HOST_NOT_FOUND, "host not found: " + host);
    case CURLE_COULDNT_RESOLVE_PROXY:
        return fail(result, TAVRIM_NETWORK_PROXY_FAILED, "proxy not found: " + proxy);
    case CURLE_COULDNT_CONNECT:
        if (!proxy.empty())
            return fail(result, TAVRIM_NETWORK_PROXY_FAILED, "proxy refused the connection: " + proxy);
        return fail(result, TAVRIM_NETWORK_CONNECTION_FAILED, "could not connect to " + host + ": " + detail);
    case CURLE_OPERATION_TIMEDOUT: {
        // Through a proxy, before the tunnel stood: the proxy stalled.
        double secured = 0;
        curl_easy_getinfo(curl, CURLINFO_APPCONNECT_TIME, &secured);
        if (!proxy.empty() && tunnel == 0 && secured == 0)
            return fail(result, TAVRIM_NETWORK_PROXY_FAILED,
                        "no answer from the proxy within " + seconds(timeoutMs) + ": " + proxy);
        return fail(result, TAVRIM_NETWORK_TIMEOUT, "no answer within " + seconds(timeoutMs));
    }
    case CURLE_PEER_FAILED_VERIFICATION:
        return fail(result, TAVRIM_NETWORK_CERTIFICATE, "certificate not trusted: " + detail);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return fail(result, TAVRIM_NETWORK_CERTIFICATE, "TLS failed: " + detail);
    case CURLE_FILESIZE_EXCEEDED:
        return fail(result, TAVRIM_NETWORK_TOO_LARGE,
                    "response above " + std::to_string(result->maxBodySize / 1024 / 1024) + " MiB");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return fail(result, TAVRIM_NETWORK_OTHER, "address not allowed: " + detail);
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        if (!proxy.empty() && tunnel == 0)
            return fail(result, TAVRIM_NETWORK_PROXY_FAILED, "proxy failed: " + detail);
        return fail(result, TAVRIM_NETWORK_BROKEN_RESPONSE, "broken response: " + detail);
    default:
        return fail(result, TAVRIM_NETWORK_OTHER, detail);
    }
}

void download(const char *url, size_t urlSize, long long timeoutMs, TavrimNetworkDownload *result)
{
    result->failure = TAVRIM_NETWORK_OK;
    result->reason[0] = '\0';
    result->httpStatus = 0;
    result->retryAfterSeconds = -1;

    // Once per process, and never undone: the module stays loaded, and
    // whatever else in the process uses curl or OpenSSL keeps its state.
    static std::once_flag initialized;
    static CURLcode initialization = CURLE_OK;
    std::call_once(initialized, [] { initialization = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (initialization != CURLE_OK)
        return fail(result, TAVRIM_NETWORK_OTHER,
                    std::string("curl not usable: ") + curl_easy_strerror(initialization));

    const std::string address(url, urlSize);
    CURLU *parts = curl_url();
    char *scheme = nullptr;
    char *host = nullptr;
    if (!parts || curl_url_set(parts, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK
        || curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK
        || curl_url_get(parts, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        curl_url_cleanup(parts);
        return fail(result, TAVRIM_NETWORK_OTHER, "address not allowed: " + address);
    }
    const std::string schemeName = scheme;
    const std::string hostName = host;
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parts);
    // Plain HTTP only where no one else listens; the bank's feed is https.
    const bool local = schemeName == "http" && hostName == "127.0.0.1";
    if (schemeName != "https" && !local)
        return fail(result, TAVRIM_NETWORK_OTHER, "address not allowed: " + address);

    CURL *curl = curl_easy_init();
    if (!curl)
        return fail(result, TAVRIM_NETWORK_OTHER, "curl not usable");
    Transfer transfer;
    transfer.result = result;
    char details[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, local ? "http" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(timeoutMs, longestConnectMs)));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(result->maxBodySize));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, ""); // whatever curl can inflate
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "libtavrim");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, details);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (result->trustedAuthoritiesSize > 0) {
        // Instead of the system's, not beside them.
        curl_blob authorities = {const_cast<char *>(result->trustedAuthorities),
                                 result->trustedAuthoritiesSize, CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &authorities);
        curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result->httpStatus = int(status);
    if ((status == 429 || status == 503) && transfer.retryAfter >= 0)
        result->retryAfterSeconds = transfer.retryAfter;

    if (transfer.failure != TAVRIM_NETWORK_OK) {
        fail(result, transfer.failure, transfer.reason);
    } else if (code != CURLE_OK) {
        explain(result, curl, code, details, hostName, proxyFor(schemeName, hostName), timeoutMs);
    } else if (status != 200) {
        // A 204, a 206 Partial Content, a redirect: never the whole feed.
        fail(result, TAVRIM_NETWORK_HTTP_STATUS, "HTTP " + std::to_string(status));
    } else {
        result->setBody(result->bodyContext, transfer.body.data(), transfer.body.size());
    }
    curl_easy_cleanup(curl);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const TavrimNetworkFunctions *
tavrim_network_functions()
{
    static const TavrimNetworkFunctions functions = {TAVRIM_NETWORK_VERSION, anyInterfaceUp,
                                                     download};
    return &functions;
}
