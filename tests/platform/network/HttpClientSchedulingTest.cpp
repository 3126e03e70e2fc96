/*
 * Checks when requests run and when their callbacks fire. Queued requests run one after another,
 * immediate ones run beside them, and finished ones wait for a director step on the main thread.
 * Server-side sleeps make overlap measurable through the recorded start and end times. Further
 * tests destroy the client or the director at chosen moments to see which answers still arrive.
 */
#include <algorithm>

#include "HttpClientHarness.h"

namespace tvtest {
namespace {

using tv::HttpClient;
using tv::HttpRequest;

TEST_F(HttpClientTest, QueuedRequestsRunOneAtATimeInOrder) {
    const std::vector<std::string> tags = {"q0", "q1", "q2", "q3"};
    // The tag doubles as the body, so a server record can be traced to its request. The 60 ms
    // sleep makes any overlap visible in the recorded times.
    for (const std::string& tag : tags) client().sendQueued(post("/sleep/60", tag, tag));
    ASSERT_TRUE(waitForCompletions(tags.size()));

    for (size_t i = 0; i < tags.size(); ++i) EXPECT_EQ(m_completions[i].tag, tags[i]);
    auto records = m_server.records();
    ASSERT_EQ(records.size(), tags.size());
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a.start < b.start; });
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].body, tags[i]);
        if (i == 0) continue;
        EXPECT_GE(records[i].start, records[i - 1].end) << tags[i] << " overlapped";
    }
}

TEST_F(HttpClientTest, ImmediateRequestsOverlapEachOtherAndTheQueue) {
    client().sendQueued(post("/sleep/800", "queued", "queued"));
    // Waits until the server is handling the queued request, so the immediate ones are certain to
    // be sent while the queue is busy.
    ASSERT_TRUE(stepUntil([&] { return !m_server.records().empty(); }));
    for (int i = 0; i < 4; ++i)
        client().send(post("/sleep/300", "i" + std::to_string(i), "i" + std::to_string(i)));
    ASSERT_TRUE(waitForCompletions(5));

    // Every immediate one started before any of them ended, and all finished before the queued one.
    const auto records = m_server.records();
    // Starting from the extremes lets the first immediate record replace both. If the four start
    // within 5 ms and end after 300 ms, then 5 < 300 proves they all overlapped; one after
    // another, the last would start near 900 ms.
    auto latestStart = NetworkTestServer::Clock::time_point::min();
    auto earliestEnd = NetworkTestServer::Clock::time_point::max();
    for (const auto& record : records) {
        if (record.body == "queued") continue;
        latestStart = std::max(latestStart, record.start);
        earliestEnd = std::min(earliestEnd, record.end);
    }
    EXPECT_LT(latestStart, earliestEnd);
    EXPECT_EQ(m_completions.back().tag, "queued");
}

TEST_F(HttpClientTest, CompletionsComeOnTheMainThreadDuringAFrameStep) {
    auto refused = post("/echo", "x", "refused");
    // This line is rejected without a transfer, so the failure could be known inside send(); even
    // then the callback has to wait for a frame.
    refused->addHeader("Bad\r\nLine: 1");
    client().send(refused);
    EXPECT_TRUE(m_completions.empty()) << "delivered inside send()";
    client().send(post("/echo", "x", "echo"));
    ASSERT_TRUE(waitUntilHandedOver());
    // Leaves time for a wrong delivery from a background thread to show before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(m_completions.empty()) << "delivered without a frame step";

    stepOnce();
    ASSERT_EQ(m_completions.size(), 2u);
    for (const Completion& seen : m_completions) {
        EXPECT_EQ(seen.thread, std::this_thread::get_id()) << seen.tag;
        EXPECT_TRUE(seen.duringStep) << seen.tag;
    }
}

TEST_F(HttpClientTest, ShutdownCancelsRunningAndWaitingRequests) {
    client().send(post("/sleep/8000", "running", "running"));
    client().sendQueued(post("/sleep/8000", "queue-running", "queue-running"));
    client().sendQueued(post("/echo", "queue-waiting", "queue-waiting"));
    // Two records are all that can appear, since the third request waits behind the one holding
    // the queue.
    ASSERT_TRUE(stepUntil([&] { return m_server.records().size() >= 2; }));

    HttpClient::destroyInstance();
    // Cancelled rather than waited for: the server is still sleeping on both.
    for (const auto& record : m_server.records()) EXPECT_FALSE(record.finished) << record.body;
    // Gives the waiting request at least 60 ms to reach the server, had it survived the shutdown.
    stepFrames(30);
    EXPECT_TRUE(m_completions.empty());
    EXPECT_EQ(m_server.records().size(), 2u);
}

TEST_F(HttpClientTest, CompletionsWaitingOnTheMainThreadAreDroppedAtShutdown) {
    client().send(post("/echo", "old", "old"));
    // Makes sure the answer is complete but undelivered when the client is destroyed, which is the
    // case under test.
    ASSERT_TRUE(waitUntilHandedOver());
    HttpClient::destroyInstance();
    stepFrames(3);

    // A new client delivers its own answers only.
    client().send(post("/echo", "new", "new"));
    ASSERT_TRUE(waitForCompletions(1));
    stepFrames(3);
    ASSERT_EQ(m_completions.size(), 1u);
    EXPECT_EQ(m_completions[0].tag, "new");
}

TEST_F(HttpClientTest, ACallbackMayReleaseTheClient) {
    for (const char* tag : {"first", "second"}) {
        auto request = post("/echo", tag, tag);
        // Replaces the recording callback that post() installed.
        request->setCallback([this](HttpClient&, const tv::HttpResponse& response) {
            Completion seen;
            seen.tag = response.request()->tag();
            m_completions.push_back(seen);
            // Destroys the client from within its own callback while the other completion is still
            // waiting. That one must be dropped, hence one completion in total; which of the two
            // comes first is left open.
            HttpClient::destroyInstance();
        });
        client().send(request);
    }
    ASSERT_TRUE(waitUntilHandedOver());
    stepFrames(3);
    EXPECT_EQ(m_completions.size(), 1u);
}

TEST_F(HttpClientTest, AnswersFollowANewDirector) {
    client().send(post("/echo", "before", "before"));
    ASSERT_TRUE(waitForCompletions(1));
    // The client outlives this director, so its next answer must go to the instance created
    // afterwards instead of the destroyed one.
    tv::Director::destroyInstance();

    client().send(post("/echo", "after", "after"));
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ(m_completions[1].tag, "after");
}

}  // namespace
}  // namespace tvtest
