/*
 * Serves a download from a pair of files on disk, an entry describing the copy and a body holding
 * it, both named after a hash of the address. A request first looks for a kept pair that agrees
 * with itself; if it is young enough it is returned without network use, otherwise its validators
 * go out with the fetch. Bodies pass through the caller's check before being returned as good, and
 * a newly fetched body is stored only after that check.
 */
#include "DownloadCache.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "ByteText.h"
#include "platform/AtomicReplace.h"

namespace velmora::download {

namespace fs = std::filesystem;

namespace {

// Pads to 16 digits, so 255 becomes 00000000000000ff; with the terminator that takes 17 of the
// buffer's 24 bytes.
std::string hex(std::uint64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

template <typename Number>
bool numberOf(std::string_view text, Number& value, int base = 10) {
    // from_chars stops at the first character it cannot use, so the end must be compared too:
    // "12x" parses 12 but is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

struct CacheFiles {
    fs::path entry;
    fs::path body;
};

CacheFiles filesOf(const fs::path& folder, const std::string& url) {
    const std::string name = hex(fnv1a(url));
    return {folder / (name + ".entry"), folder / (name + ".body")};
}

// The kept copy of `url`, when its entry and body are whole and belong to it.
std::optional<std::pair<CacheEntry, std::string>> keptCopy(const CacheFiles& files, const std::string& url) {
    const auto entryText = readWholeFile(files.entry);
    if (!entryText) return std::nullopt;
    auto entry = parseCacheEntry(*entryText);
    // Two addresses could share a hash and so a file name; comparing the stored address keeps one
    // from being served the other's body.
    if (!entry || entry->url != url) return std::nullopt;
    auto body = readWholeFile(files.body);
    if (!body || body->size() != entry->size || fnv1a(*body) != entry->digest) return std::nullopt;
    return std::pair{std::move(*entry), std::move(*body)};
}

// Keeping a copy is a courtesy to the server; when it fails the download
// itself still counts.
void keep(const CacheFiles& files, const CacheEntry& entry, const std::string* body) {
    std::error_code ec;
    fs::create_directories(files.entry.parent_path(), ec);
    try {
        // The body goes first, and the entry that vouches for it last. If the run stops between
        // the two, the old entry's size and digest do not fit a changed body, and keptCopy turns
        // the pair down. A null body means only the entry is renewed.
        if (body != nullptr) replaceFile(files.body, *body, {.keepMode = true});
        replaceFile(files.entry, cacheEntryText(entry), {.keepMode = true});
    } catch (const FileError&) {
        // The next run fetches it again.
    }
}

CachedDownload checked(CachedDownload download, const BodyCheck& check) {
    if (const auto problem = check(download.body)) {
        download.ok = false;
        download.problem = *problem;
        download.body.clear();
    } else {
        download.ok = true;
    }
    return download;
}

}  // namespace

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        // The cast matters where char is signed: a byte such as 0x80 would otherwise be
        // sign-extended and flip the upper bits too. Cache file names and stored digests depend on
        // this result, so changing it makes existing copies unusable.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string cacheEntryText(const CacheEntry& entry) {
    return "url=" + entry.url + "\nfetched=" + std::to_string(entry.fetchedAt) + "\netag=" + entry.etag +
           "\nlast-modified=" + entry.lastModified + "\nsize=" + std::to_string(entry.size) +
           "\ndigest=" + hex(entry.digest) + "\n";
}

std::optional<CacheEntry> parseCacheEntry(std::string_view text) {
    CacheEntry entry;
    int seen = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // For a last line without a line feed this passes the end of the text, which ends the
        // loop.
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Only the first equals sign splits, so "url=x?a=b" gives the key url and the value x?a=b.
        const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
        bool good = true;
        if (key == "url") entry.url = value;
        else if (key == "fetched") good = numberOf(value, entry.fetchedAt);
        else if (key == "etag") entry.etag = value;
        else if (key == "last-modified") entry.lastModified = value;
        else if (key == "size") good = numberOf(value, entry.size);
        else if (key == "digest") good = numberOf(value, entry.digest, 16);
        else return std::nullopt;
        if (!good) return std::nullopt;
        ++seen;
    }
    if (seen != 6 || entry.url.empty()) return std::nullopt;
    return entry;
}

CachedDownload fetchThroughCache(const fs::path& cacheFolder, const std::string& url, const BodyCheck& check,
                                 const FetchLimits& limits, const std::string& tool, std::int64_t now,
                                 const FetchProgress& progress) {
    const CacheFiles files = filesOf(cacheFolder, url);
    // A run killed while keeping a copy left its temporary files; a fresh
    // copy or a 304 replaces no body, so they are cleared here, not only when
    // the next download replaces the files.
    removeStaleTemporaries(files.body);
    removeStaleTemporaries(files.entry);
    auto copy = keptCopy(files, url);
    // A copy from the future (a clock set back) is not trusted as fresh.
    if (copy && copy->first.fetchedAt <= now && now - copy->first.fetchedAt < kReuseSeconds) {
        // With fetchedAt 1000, a run at 8199 (age 7199) returns here, while one at 8200 asks the
        // server.
        return checked({false, false, FetchStatus::Ok, std::move(copy->second), {}}, check);
    }

    FetchRequest request{url, {}, {}};
    if (copy) {
        request.etag = copy->first.etag;
        request.lastModified = copy->first.lastModified;
    }
    FetchResult fetched = fetchUrl(request, limits, tool, progress);
    CachedDownload download{false, true, fetched.status, {}, {}};
    if (fetched.status == FetchStatus::NotModified && copy) {
        // A 304 confirms the copy as of now, so its reuse period starts again; the validators and
        // digest stay as they were.
        copy->first.fetchedAt = now;
        keep(files, copy->first, nullptr);
        download.body = std::move(copy->second);
        return checked(std::move(download), check);
    }
    if (fetched.status == FetchStatus::NotModified) {
        download.problem = "the server answered 304 to a request without validators";
        return download;
    }
    if (fetched.status != FetchStatus::Ok) {
        download.problem = fetched.detail;
        return download;
    }
    download.body = std::move(fetched.body);
    // A rejected body is cleared and never reaches keep, so the earlier pair on disk stays in
    // place.
    download = checked(std::move(download), check);
    if (download.ok) {
        const CacheEntry entry{url, now, fetched.etag, fetched.lastModified, download.body.size(),
                               fnv1a(download.body)};
        keep(files, entry, &download.body);
    }
    return download;
}

}  // namespace velmora::download
