// The download library against a server on 127.0.0.1 started by each test:
// answers, redirects, broken transfers, limits, and the two-hour cache.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "DownloadCache.h"
#include "ElementCheck.h"
#include "ElementTextFixture.h"
#include "HttpFetch.h"
#include "LoopbackHttpServer.h"
#include "LoopbackTlsServer.h"

namespace velmora::download {
namespace {

using testing::HttpAnswer;
using testing::LoopbackHttpServer;

// Short limits, so that a stalled server ends a test in about a second.
FetchLimits testLimits() {
    FetchLimits limits;
    limits.connectTimeoutSec = 5;
    // A transfer falls under this floor only when practically nothing arrives for about a second,
    // so a stalled answer ends quickly and ordinary loopback answers are left alone. The limits
    // not set here keep their defaults.
    limits.lowSpeedBytesPerSec = 1;
    limits.lowSpeedTimeSec = 1;
    return limits;
}

// GoogleTest builds a new fixture object for each test, so each test has its own server with an
// empty request log. The exact request counts in the tests rely on this.
class HttpFetchTest : public ::testing::Test {
protected:
    FetchResult fetch(const std::string& path, const FetchLimits& limits = testLimits(), std::string etag = {}) {
        // The last argument ends up in parentheses in the User-Agent header, as
        // NamesItselfAndAsksConditionally checks. An empty etag sends no If-None-Match at all.
        return fetchUrl({server_.url(path), std::move(etag), {}}, limits, "test");
    }
    LoopbackHttpServer server_;
    const std::string fixture_ = testing::catalogueText(20);
};

TEST_F(HttpFetchTest, AnswersBecomeStatuses) {
    server_.answer("/ok", {200, fixture_, {}, HttpAnswer::Kind::Normal, {}});
    server_.answer("/moved", {301, "", {{"Location", "/ok"}}, HttpAnswer::Kind::Normal, {}});
    server_.answer("/error", {500, "oops", {}, HttpAnswer::Kind::Normal, {}});
    server_.answer("/short", {200, fixture_, {}, HttpAnswer::Kind::ShortBody, {}});
    server_.answer("/unannounced", {200, fixture_, {}, HttpAnswer::Kind::Unannounced, {}});
    // Builds the chain /loop0 to /loop6, where only /loop6 answers 200. Starting at /loop0 takes
    // six redirects. /loop1to5 enters at /loop2 and so takes five: to /loop2, 3, 4, 5 and 6.
    for (int k = 0; k < 6; ++k) {
        server_.answer("/loop" + std::to_string(k), {302, "", {{"Location", "/loop" + std::to_string(k + 1)}},
                                                     HttpAnswer::Kind::Normal, {}});
    }
    server_.answer("/loop6", {200, fixture_, {}, HttpAnswer::Kind::Normal, {}});
    server_.answer("/loop1to5", {302, "", {{"Location", "/loop2"}}, HttpAnswer::Kind::Normal, {}});

    struct Case {
        const char* path;
        FetchStatus status;
        // The code of the last answer received: /moved ends with the 200 of /ok, not its own 301,
        // while /loop0 ends with the 302 that is no longer followed.
        long httpCode;
        bool hasBody;
    };
    const Case cases[] = {
        {"/ok", FetchStatus::Ok, 200, true},
        {"/moved", FetchStatus::Ok, 200, true},             // a redirect to another path is followed
        {"/missing", FetchStatus::HttpError, 404, false},
        {"/error", FetchStatus::HttpError, 500, false},
        {"/short", FetchStatus::Truncated, 200, false},     // shorter than its Content-Length
        {"/unannounced", FetchStatus::Ok, 200, true},       // ends with the connection
        {"/loop0", FetchStatus::NetworkError, 302, false},  // six redirects are one too many
        {"/loop1to5", FetchStatus::Ok, 200, true},          // five are allowed
    };
    for (const Case& c : cases) {
        const FetchResult r = fetch(c.path);
        EXPECT_EQ(r.status, c.status) << c.path << ": " << r.detail;
        EXPECT_EQ(r.httpCode, c.httpCode) << c.path;
        // A failed fetch hands out no body, even where bytes did arrive: the "oops" of /error and
        // the partial set list of /short are both dropped.
        EXPECT_EQ(r.body, c.hasBody ? fixture_ : "") << c.path;
        // The detail is empty exactly when the status is Ok, so callers can print it for any of
        // these failures.
        EXPECT_EQ(r.detail.empty(), c.status == FetchStatus::Ok) << c.path;
    }
    EXPECT_EQ(server_.requestsFor("/ok"), 2);  // directly and after /moved
}

TEST_F(HttpFetchTest, NamesItselfAndAsksConditionally) {
    // The quotes are part of an HTTP entity tag, so they have to survive unchanged from this
    // answer into the If-None-Match of the next request.
    server_.answer("/ok", {200, fixture_, {}, HttpAnswer::Kind::Normal, "\"v1\""});
    const FetchResult first = fetch("/ok");
    ASSERT_EQ(first.status, FetchStatus::Ok);
    EXPECT_EQ(first.etag, "\"v1\"");
    const FetchResult second = fetchUrl({server_.url("/ok"), first.etag, "Wed, 16 Dec 2026 10:00:00 GMT"},
                                        testLimits(), "test");
    EXPECT_EQ(second.status, FetchStatus::NotModified);
    EXPECT_TRUE(second.body.empty());

    const auto requests = server_.requests();
    // This has to stop the test on failure, because the lines below index requests[1].
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].headers.at("user-agent"), "VELMORA/3.8.0 (test)");
    EXPECT_EQ(requests[0].headers.count("if-none-match"), 0u);
    EXPECT_EQ(requests[1].headers.at("if-none-match"), "\"v1\"");
    EXPECT_EQ(requests[1].headers.at("if-modified-since"), "Wed, 16 Dec 2026 10:00:00 GMT");
    // A validator that would break the request line is not sent.
    fetch("/ok", testLimits(), "\"v1\"\r\nX-Injected: yes");
    EXPECT_EQ(server_.requests().back().headers.count("x-injected"), 0u);
}

TEST_F(HttpFetchTest, LimitsEndTransfersThatGoWrong) {
    server_.answer("/big", {200, std::string(5000, 'x'), {}, HttpAnswer::Kind::Normal, {}});
    // Without an announced length the size can't be known in advance, so the limit has to act on
    // the bytes as they arrive.
    server_.answer("/big-unannounced", {200, std::string(5000, 'x'), {}, HttpAnswer::Kind::Unannounced, {}});
    server_.answer("/stall", {200, "", {}, HttpAnswer::Kind::Stall, {}});
    FetchLimits small = testLimits();
    small.maxBytes = 1000;
    EXPECT_EQ(fetch("/big", small).status, FetchStatus::TooLarge);
    EXPECT_EQ(fetch("/big-unannounced", small).status, FetchStatus::TooLarge);
    // The same 5000 bytes pass under the default size limit, which shows that maxBytes alone
    // caused the refusals above.
    EXPECT_EQ(fetch("/big").status, FetchStatus::Ok);

    const FetchResult stalled = fetch("/stall");
    EXPECT_EQ(stalled.status, FetchStatus::NetworkError);
    EXPECT_FALSE(stalled.detail.empty());

    server_.answer("/ok", {200, fixture_, {}, HttpAnswer::Kind::Normal, {}});
    // A progress callback that returns false ends the transfer. That gets its own status, so a
    // cancelled download can be told from a network failure.
    const FetchResult cancelled = fetchUrl({server_.url("/ok"), {}, {}}, testLimits(), "test",
                                           [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_EQ(cancelled.status, FetchStatus::Cancelled);
}

// A server that drips the body: under the speed floor the transfer ends
// after the floor's time; above it, at the deadline for the whole download.
TEST_F(HttpFetchTest, ADripEndsAtTheSpeedFloorOrTheDeadline) {
    // The tools' own limits: a 100 B/s drip is under the floor, and no
    // download outlasts five minutes.
    EXPECT_GE(FetchLimits{}.lowSpeedBytesPerSec, 1024);
    EXPECT_LE(FetchLimits{}.totalTimeSec, 300);

    const std::string body = testing::catalogueText(200);  // 34 kB: 8 s at 4 KiB/s
    struct Case {
        const char* name;
        int bytesPerSecond;
        long lowSpeedTimeSec;
        long totalTimeSec;
        const char* detail;
    };
    // Each row can reach only one of the two limits. 100 B/s is below the floor of 1024 and ends
    // after about 2 s, far from its 60 s deadline. 4096 B/s stays above the floor, but the body
    // needs about 8 s and the deadline is 2 s.
    const Case cases[] = {
        {"100 B/s, under the floor", 100, 2, 60, "too slow"},
        {"4 KiB/s, past the deadline", 4096, 30, 2, "timed out"},
    };
    for (const Case& c : cases) {
        HttpAnswer drip;
        drip.body = body;
        drip.kind = HttpAnswer::Kind::Drip;
        drip.bytesPerSecond = c.bytesPerSecond;
        server_.answer("/drip", drip);
        FetchLimits limits = testLimits();
        limits.lowSpeedBytesPerSec = 1024;
        limits.lowSpeedTimeSec = c.lowSpeedTimeSec;
        limits.totalTimeSec = c.totalTimeSec;
        const FetchResult r = fetch("/drip", limits);
        EXPECT_EQ(r.status, FetchStatus::NetworkError) << c.name;
        // Both limits give NetworkError, so only the text tells which of them ended the transfer.
        EXPECT_NE(r.detail.find(c.detail), std::string::npos) << c.name << ": " << r.detail;
        EXPECT_TRUE(r.body.empty()) << c.name;
    }
}

// libcurl stops at a header line over 100 KiB with its out-of-memory code
// and no text; the detail says what happened instead.
TEST_F(HttpFetchTest, AHeaderLineTooLongIsReportedAsSuch) {
    // The padding is 1,048,576 bytes, about ten times the 100 KiB limit. The 200 and the intact
    // body don't help, since the headers can't be read to their end.
    server_.answer("/huge-header",
                   {200, fixture_, {{"X-Padding", std::string(1 << 20, 'a')}}, HttpAnswer::Kind::Normal, {}});
    const FetchResult r = fetch("/huge-header");
    EXPECT_EQ(r.status, FetchStatus::NetworkError);
    EXPECT_EQ(r.detail, "the server's answer has a header line too long to read (over 100 KiB)");
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpFetchTest, OnlyHttpAndHttpsAreEverUsed) {
    server_.answer("/to-ftp", {302, "", {{"Location", "ftp://127.0.0.1:21/active.tle"}}, HttpAnswer::Kind::Normal, {}});
    server_.answer("/to-file", {302, "", {{"Location", "file:///etc/hostname"}}, HttpAnswer::Kind::Normal, {}});
    for (const char* path : {"/to-ftp", "/to-file"}) {
        const FetchResult r = fetch(path);
        EXPECT_EQ(r.status, FetchStatus::NetworkError) << path;
        // A refused connection to port 21 would be a NetworkError too. The text shows that the
        // scheme itself was turned down.
        EXPECT_NE(r.detail.find("not supported"), std::string::npos) << path << ": " << r.detail;
        EXPECT_TRUE(r.body.empty()) << path;
    }
    // Here the file address is the starting point rather than a redirect target, so the
    // restriction has to cover the first request as well.
    const FetchResult local = fetchUrl({"file:///etc/hostname", {}, {}}, testLimits(), "test");
    EXPECT_EQ(local.status, FetchStatus::NetworkError);
    EXPECT_TRUE(local.body.empty());
}

TEST(HttpFetchNoServer, ARefusedConnectionIsANetworkError) {
    std::string url;
    {
        // The server is destroyed at the end of this block, before the fetch, so the address names
        // a port where nothing listens any more. That is why url is declared outside.
        LoopbackHttpServer gone;
        url = gone.url("/ok");
    }
    const FetchResult r = fetchUrl({url, {}, {}}, testLimits(), "test");
    EXPECT_EQ(r.status, FetchStatus::NetworkError);
    EXPECT_FALSE(r.detail.empty());
}

TEST(HttpFetchTls, AServerWhoseCertificateIsNotTrustedIsRefused) {
    testing::LoopbackTlsServer server;
    const FetchResult r = fetchUrl({server.url("/active.tle"), {}, {}}, testLimits(), "test");
    EXPECT_EQ(r.status, FetchStatus::NetworkError);
    // Checking for the word keeps the test from passing on some other network failure, such as a
    // refused connection.
    EXPECT_NE(r.detail.find("certificate"), std::string::npos) << r.detail;
}

class CacheTest : public HttpFetchTest {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    // Tests within one process share the name, so the destructor removes the folder to let the
    // next one start with an empty cache.
    CacheTest() : folder_(std::filesystem::temp_directory_path() / ("velmora-cache-" + std::to_string(::getpid()))) {}
    ~CacheTest() override { std::filesystem::remove_all(folder_); }
    // The time is a parameter, so a test can step over two hours without waiting.
    CachedDownload get(const std::string& path, std::int64_t now) {
        // Adapts checkElementData to the form the cache expects: no value accepts the body, a text
        // rejects it and says why.
        const BodyCheck check = [](std::string_view body) -> std::optional<std::string> {
            const ElementCheck c = checkElementData(body);
            if (c.ok) return std::nullopt;
            return c.problem;
        };
        return fetchThroughCache(folder_, server_.url(path), check, testLimits(), "test", now);
    }
    std::filesystem::path folder_;
};

TEST_F(CacheTest, AnAddressIsFetchedAtMostOnceInTwoHours) {
    constexpr std::int64_t t0 = 1797000000;
    server_.answer("/tle", {200, fixture_, {}, HttpAnswer::Kind::Normal, "\"v1\""});
    const CachedDownload first = get("/tle", t0);
    ASSERT_TRUE(first.ok) << first.problem;
    EXPECT_TRUE(first.fromNetwork);
    EXPECT_EQ(first.body, fixture_);

    // The last second in which the copy is reused. An age of exactly kReuseSeconds already asks
    // the server again, as the next step shows.
    const CachedDownload soon = get("/tle", t0 + kReuseSeconds - 1);
    ASSERT_TRUE(soon.ok);
    EXPECT_FALSE(soon.fromNetwork);
    EXPECT_EQ(soon.body, fixture_);
    EXPECT_EQ(server_.requestsFor("/tle"), 1);

    // After two hours it asks again with its validator; 304 serves the copy
    // and starts a new two hours.
    const CachedDownload later = get("/tle", t0 + kReuseSeconds);
    ASSERT_TRUE(later.ok) << later.problem;
    EXPECT_TRUE(later.fromNetwork);
    EXPECT_EQ(later.status, FetchStatus::NotModified);
    // A 304 carries no body, so this text can only come from the kept copy.
    EXPECT_EQ(later.body, fixture_);
    EXPECT_EQ(server_.requestsFor("/tle"), 2);
    EXPECT_EQ(server_.requests().back().headers.at("if-none-match"), "\"v1\"");
    // Counted from the first download this copy would be 60 s too old. It is served because the
    // 304 reset its age, which is now 60 s.
    EXPECT_FALSE(get("/tle", t0 + kReuseSeconds + 60).fromNetwork);

    // A copy from the future (the clock was set back) is asked for again.
    EXPECT_TRUE(get("/tle", t0 - 10).fromNetwork);
}

TEST_F(CacheTest, ABodyThatFailsItsCheckIsNeverKept) {
    constexpr std::int64_t t0 = 1797000000;
    // The HTTP answer is a proper 200, so only the body check can reject this page.
    server_.answer("/tle", {200, "<html><body>busy</body></html>\n", {}, HttpAnswer::Kind::Normal, {}});
    const CachedDownload bad = get("/tle", t0);
    EXPECT_FALSE(bad.ok);
    EXPECT_FALSE(bad.problem.empty());
    EXPECT_TRUE(bad.body.empty());
    server_.answer("/tle", {200, fixture_, {}, HttpAnswer::Kind::Normal, {}});
    // Only 60 s later the server is asked again: a rejected answer doesn't start the two hours.
    const CachedDownload good = get("/tle", t0 + 60);
    EXPECT_TRUE(good.ok) << good.problem;
    EXPECT_TRUE(good.fromNetwork);
    EXPECT_EQ(server_.requestsFor("/tle"), 2);

    // A damaged cached body is not served: it is fetched again.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        // Only the body file is overwritten; the other files of the entry stay as they were. At t0
        // + 120 the copy is 60 s old, so it is the damage and not its age that causes the new
        // fetch.
        if (entry.path().extension() == ".body") std::ofstream(entry.path(), std::ios::trunc) << "x";
    }
    EXPECT_TRUE(get("/tle", t0 + 120).fromNetwork);
}

// A run killed while keeping a copy leaves its temporary files in the cache.
// The next run removes those over ten minutes old even when it replaces
// nothing (the copy still fresh) or only the entry (a 304); a temporary file
// of a run writing now stays.
TEST_F(CacheTest, TemporariesAKilledRunLeftGoAlsoWhenNoBodyIsReplaced) {
    constexpr std::int64_t t0 = 1797000000;
    server_.answer("/tle", {200, fixture_, {}, HttpAnswer::Kind::Normal, "\"v1\""});
    ASSERT_TRUE(get("/tle", t0).ok);
    char hash[24];
    // These names have to match the cache's own scheme: the FNV-1a hash of the full address as 16
    // hex digits, with a leading dot and a random-looking ending. If that scheme changes, the
    // names here must change with it.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(server_.url("/tle"))));
    const std::string killed = "." + std::string(hash) + ".body.a1B2c3";
    const std::string killedEntry = "." + std::string(hash) + ".entry.Zz9yY8";
    const std::string writingNow = "." + std::string(hash) + ".body.now123";
    struct Row { const char* name; std::int64_t now; bool fromNetwork; };
    // The order matters: the second row renews the copy, after which t0 + 60 would lie before the
    // copy's time and cause a fetch.
    const Row rows[] = {
        {"the copy is fresh", t0 + 60, false},
        {"the server answers 304", t0 + kReuseSeconds, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The age of the temporary files is set by the real file clock, whereas the times in the
        // rows only age the copy.
        const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const std::string& name : {killed, killedEntry, writingNow}) {
            std::ofstream(folder_ / name, std::ios::binary) << "part of a 2.7 MB catalogue";
            // The stream above is a temporary, closed at the end of its statement. Setting the
            // time while it was open would be undone when its data is written out.
            if (name != writingNow) std::filesystem::last_write_time(folder_ / name, anHourAgo);
        }
        const CachedDownload d = get("/tle", r.now);
        ASSERT_TRUE(d.ok) << d.problem;
        EXPECT_EQ(d.fromNetwork, r.fromNetwork);
        EXPECT_FALSE(std::filesystem::exists(folder_ / killed));
        EXPECT_FALSE(std::filesystem::exists(folder_ / killedEntry));
        EXPECT_TRUE(std::filesystem::exists(folder_ / writingNow));
    }
    // One request for the first download and one for the 304; the row with the fresh copy adds
    // none.
    EXPECT_EQ(server_.requestsFor("/tle"), 2);
}

}  // namespace
}  // namespace velmora::download
