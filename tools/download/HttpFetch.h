// One HTTP(S) download with libcurl, as a good client: certificate checks,
// at most 5 redirects that never leave https for http, a User-Agent naming
// VELMORA, a connect timeout, a low-speed abort, a deadline for the whole
// download, a size cap and conditional requests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora::download {

// The tools use the defaults; tests set short ones.
struct FetchLimits {
    long connectTimeoutSec = 20;
    // The transfer is abandoned when it stays below this speed this long
    // (also a server that accepts and then says nothing): any real link is
    // faster.
    long lowSpeedBytesPerSec = 1024;
    long lowSpeedTimeSec = 30;
    // ... and when it has not ended this long after it began, however fast
    // bytes still come (a server dripping just above the floor).
    long totalTimeSec = 300;
    std::uint64_t maxBytes = 64ull * 1024 * 1024;
    long maxRedirects = 5;
};

struct FetchRequest {
    std::string url;
    // Validators of a copy we already hold; empty when there is none.
    std::string etag;
    std::string lastModified;
};

enum class FetchStatus {
    Ok,           // 200 with the whole body
    NotModified,  // 304: the copy we hold is current
    HttpError,    // any other status (after redirects)
    TooLarge,     // the body passed the size cap
    Truncated,    // the body ended before the length the server announced
    Cancelled,    // the progress callback asked to stop
    NetworkError  // no connection, TLS failure, too slow, past the deadline, too many redirects ...
};

struct FetchResult {
    FetchStatus status = FetchStatus::NetworkError;
    long httpCode = 0;
    std::string body;
    std::string etag;          // of the final response
    std::string lastModified;  // of the final response
    std::string detail;        // what went wrong, in a line, for logs and messages
};

// Called as bytes arrive with the count so far and the announced total (0
// when unknown); returning false cancels the download.
using FetchProgress = std::function<bool(std::uint64_t received, std::uint64_t total)>;

// "VELMORA/3.8.0 (<tool>)".
std::string userAgent(const std::string& tool);

FetchResult fetchUrl(const FetchRequest& request, const FetchLimits& limits, const std::string& tool,
                     const FetchProgress& progress = {});

}  // namespace velmora::download
