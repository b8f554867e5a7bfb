/*
 * Performs one blocking download per call with its own libcurl handle and sorts the outcome into a
 * FetchStatus. The callbacks for body, headers and progress share one Transfer on the stack of
 * fetchUrl, reached through the user pointer. They collect the body and validators, and can stop
 * the transfer early. After the transfer, fetchUrl weighs what the callbacks noted, libcurl's
 * code, the byte counts and the HTTP status, in that order of need.
 */
#include "HttpFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>

#include "ByteText.h"
#include "app/Constants.h"

namespace velmora::download {

namespace {

// libcurl holds only raw pointers to this, and `progress` points at the caller's function, so both
// must stay alive until curl_easy_perform returns.
struct Transfer {
    FetchResult result;
    std::uint64_t maxBytes = 0;
    bool tooLarge = false;
    const FetchProgress* progress = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never grows past the cap. The bytes counted are those
    // handed over after any decompression, which is why a small compressed answer can still be too
    // large.
    if (transfer->result.body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // stops the transfer with a write error
    }
    transfer->result.body.append(data, bytes);
    return bytes;
}

// The length test comes first so that the index of the colon is in range. Header names are
// compared without regard to case, as HTTP requires.
bool hasName(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':') return false;
    return std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Keeps the validators of the last response (each redirect starts anew).
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A status line opens each response, so the validators of a redirect are forgotten before the
    // headers of its target arrive.
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->result.etag.clear();
        transfer->result.lastModified.clear();
    } else if (hasName(line, "etag")) {
        // 5 is the length of "etag:", as 14 below is that of "last-modified:". The quotes of an
        // ETag stay, since they are part of the value sent back.
        transfer->result.etag = std::string(trimmed(line.substr(5), " \t\r\n"));
    } else if (hasName(line, "last-modified")) {
        transfer->result.lastModified = std::string(trimmed(line.substr(14), " \t\r\n"));
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

int onProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // An empty std::function throws when called, so it counts as no callback.
    if (transfer->progress == nullptr || !*transfer->progress) return 0;
    const bool goOn = (*transfer->progress)(static_cast<std::uint64_t>(std::max<curl_off_t>(received, 0)),
                                            static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    // A nonzero value makes libcurl end with CURLE_ABORTED_BY_CALLBACK, which fetchUrl reports as
    // Cancelled.
    return goOn ? 0 : 1;
}

// A validator goes into a request header only when it cannot break the header.
bool isSafeHeaderValue(std::string_view value) {
    // A CR or LF inside the value would start a new header line. A refused validator is just left
    // out, so the request becomes less conditional but still works.
    return !value.empty() && value.size() < 512 &&
           std::none_of(value.begin(), value.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

// Runs before the first handle is made; call_once makes parallel first downloads wait until the
// global setup is done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::string userAgent(const std::string& tool) {
    return std::string(kAppTitle) + "/" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           "." + std::to_string(kVersionRevision) + " (" + tool + ")";
}

FetchResult fetchUrl(const FetchRequest& request, const FetchLimits& limits, const std::string& tool,
                     const FetchProgress& progress) {
    initialiseCurlOnce();
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    transfer.progress = &progress;

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        transfer.result.detail = "the download library could not start";
        return transfer.result;
    }
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    auto addHeader = [&](const std::string& header) {
        // Appending to an existing list returns the same head, so ownership is released first;
        // otherwise reset would free the list it was just given.
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    };
    if (isSafeHeaderValue(request.etag)) addHeader("If-None-Match: " + request.etag);
    if (isSafeHeaderValue(request.lastModified)) addHeader("If-Modified-Since: " + request.lastModified);

    const bool startsSecure = request.url.rfind("https://", 0) == 0;
    const std::string agent = userAgent(tool);
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Once on https, a redirect may not drop to plain http.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, startsSecure ? "https" : "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSec);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSec);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedTimeSec);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.totalTimeSec);
    // Stops a body whose announced length is over the cap; onBody catches one that announces
    // nothing or grows when decompressed.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for its timeouts, which would be unsafe in a program with
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // Progress reports are off by default; without this onProgress would not be called.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(h);
    FetchResult& result = transfer.result;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.httpCode);
    // The length the server announced (-1: none) against the bytes that came,
    // both as sent, before any decompression.
    curl_off_t announced = -1, received = 0;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &received);

    // libcurl's own message is the more exact one; the general text for the code stands in when
    // the buffer stayed empty.
    const std::string reason = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    // This must come first: a stop by onBody reaches here as a plain write error and would
    // otherwise be reported as a network error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.status = FetchStatus::TooLarge;
        result.detail = "the download is larger than " + std::to_string(limits.maxBytes / (1024 * 1024)) + " MiB";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.status = FetchStatus::Cancelled;
        result.detail = "cancelled";
    } else if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && announced >= 0 && received < announced)) {
        result.status = FetchStatus::Truncated;
        result.detail = "the connection ended before the whole file arrived";
    } else if (code == CURLE_OUT_OF_MEMORY && result.httpCode != 0) {
        // libcurl gives up on a header line over its 100 KiB buffer with
        // this code and no text of its own.
        result.status = FetchStatus::NetworkError;
        result.detail = "the server's answer has a header line too long to read (over 100 KiB)";
    } else if (code != CURLE_OK) {
        result.status = FetchStatus::NetworkError;
        result.detail = reason;
    } else if (result.httpCode == 200) {
        result.status = FetchStatus::Ok;
    } else if (result.httpCode == 304) {
        result.status = FetchStatus::NotModified;
    } else {
        result.status = FetchStatus::HttpError;
        result.detail = "the server answered HTTP " + std::to_string(result.httpCode);
    }
    // Error pages and partial bodies are dropped, so a body is present only with Ok.
    if (result.status != FetchStatus::Ok) result.body.clear();
    return result;
}

}  // namespace velmora::download
