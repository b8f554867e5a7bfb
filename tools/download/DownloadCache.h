// The last good download of each address, kept in a cache folder under the
// program's folder. Within two hours of it an address is not fetched again
// (CelesTrak asks for that: its data changes every two hours at most); after
// that it is asked for again with its validators, and a 304 reuses the copy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "HttpFetch.h"

namespace velmora::download {

inline constexpr const char* kCacheFolderName = "download-cache";
inline constexpr std::int64_t kReuseSeconds = 2 * 3600;

// What the cache knows of one address.
struct CacheEntry {
    std::string url;
    std::int64_t fetchedAt = 0;  // seconds since 1970 of the last download or 304
    std::string etag;
    std::string lastModified;
    std::uint64_t size = 0;      // of the stored body
    std::uint64_t digest = 0;    // FNV-1a of the stored body
};

// The entry file's text and back; nothing when the text is not an entry.
std::string cacheEntryText(const CacheEntry& entry);
std::optional<CacheEntry> parseCacheEntry(std::string_view text);

// 64-bit FNV-1a, naming cache files and guarding their bodies.
std::uint64_t fnv1a(std::string_view bytes);

// Says what is wrong with a body, or nothing when it may be used. Only
// bodies that pass are kept, so a broken answer is never reused.
using BodyCheck = std::function<std::optional<std::string>(std::string_view body)>;

struct CachedDownload {
    bool ok = false;
    bool fromNetwork = false;  // false: the kept copy served without a request
    FetchStatus status = FetchStatus::Ok;  // of the request, when one was made
    std::string body;
    std::string problem;  // when !ok
};

// Serves `url` from `cacheFolder` when its copy is under two hours old (by
// `now`, seconds since 1970), otherwise fetches it (conditionally when a copy
// exists), checks the body and keeps it.
CachedDownload fetchThroughCache(const std::filesystem::path& cacheFolder, const std::string& url,
                                 const BodyCheck& check, const FetchLimits& limits, const std::string& tool,
                                 std::int64_t now, const FetchProgress& progress = {});

}  // namespace velmora::download
