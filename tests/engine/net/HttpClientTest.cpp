/*
 * Checks how the HTTP client turns server behaviour into an answer: status and body when the whole
 * reply arrived, or a failure with status 0. Finished answers wait in a queue, so a callback runs
 * only while a test drains it. fetch covers the common path of sending and draining until the
 * answer comes; tests about delivery, limits and shutdown call get themselves so that they can act
 * between the two steps.
 */
#include "NetFixture.hpp"

#include "engine/net/HttpClient.hpp"
#include "engine/net/PromoHost.hpp"

#include <optional>

namespace loopback {
namespace {

struct AnswerCase {
    const char* name;
    Reply reply;
    bool succeeded;
    long statusCode;
    std::string body;
};

// GoogleTest finds this by overload and prints the case's name instead of the struct's raw bytes.
void PrintTo(const AnswerCase& testCase, std::ostream* stream) { *stream << testCase.name; }

const std::string bigBody(1024 * 1024, 'x');

class HttpClientTest : public NetFixture {
protected:
    // Time enough for a loaded machine; the fault cases set short limits of their own.
    HttpClientTest() { client.setLimits(patientLimits()); }

    // Sends a GET and runs frames until its answer is delivered.
    std::optional<eng::HttpResponse> fetch(const std::string& url) {
        // The callback writes to this local by reference; if no answer comes, it stays empty and
        // the caller's ASSERT_TRUE stops the test.
        std::optional<eng::HttpResponse> answer;
        client.get(url, "Get Response", [&](const eng::HttpResponse& response) { answer = response; });
        EXPECT_TRUE(drainUntil([&] { return answer.has_value(); })) << url;
        return answer;
    }

    eng::HttpClient client;
};

class HttpAnswerTest : public HttpClientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(HttpAnswerTest, DeliversStatusAndBodyOrAFailureWithoutStatus) {
    const AnswerCase& testCase = GetParam();
    server.route("/feed", testCase.reply);
    // Only cases that must fail get the short limits, so stalls end soon while good answers keep
    // time to arrive on a busy machine.
    if (!testCase.succeeded) client.setLimits(shortLimits());
    const std::string url = server.url("/feed");

    const auto answer = fetch(url);

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->succeeded, testCase.succeeded);
    EXPECT_EQ(answer->statusCode, testCase.statusCode);
    EXPECT_EQ(answer->body, testCase.body);
    EXPECT_EQ(answer->tag, "Get Response");
    EXPECT_EQ(answer->error.empty(), testCase.succeeded) << answer->error;
    EXPECT_TRUE(traced("\"ev\":\"http\",\"url\":\"" + url + "\",\"status\":" + std::to_string(testCase.statusCode)));
}

// Success means that a complete answer arrived, whatever its status: 404 and 500 succeed here,
// while the downloader treats both as failed files. A partial body is not handed over, as the
// cases with "half" show, and a refused redirect gives status 0, not 302. The 1 MiB body is tried
// with a length, chunked and ended by closing, so the size limit must hold with and without an
// announced length.
INSTANTIATE_TEST_SUITE_P(
    Server, HttpAnswerTest,
    ::testing::Values(
        AnswerCase{"Ok", answer(200, "a|b|c"), true, 200, "a|b|c"},
        AnswerCase{"NotFound", answer(404, "gone"), true, 404, "gone"},
        AnswerCase{"ServerError", answer(500, "oops"), true, 500, "oops"},
        AnswerCase{"Stalled", answer(200, "", Fault::Stall), false, 0, ""},
        AnswerCase{"StalledMidBody", answer(200, "half", Fault::StallMidBody), false, 0, ""},
        AnswerCase{"Truncated", answer(200, "half", Fault::ShortOfLength), false, 0, ""},
        AnswerCase{"OversizedWithLength", answer(200, bigBody), false, 0, ""},
        AnswerCase{"OversizedWithoutLength", answer(200, bigBody, Fault::UntilClose), false, 0, ""},
        AnswerCase{"RedirectToFile", redirect(302, "file:///etc/hostname"), false, 0, ""},
        AnswerCase{"Chunked", answer(200, "a|b|c", Fault::Chunked), true, 200, "a|b|c"},
        AnswerCase{"OversizedChunked", answer(200, bigBody, Fault::Chunked), false, 0, ""},
        AnswerCase{"Dripping", answer(200, std::string(100, 'x'), Fault::Drip), false, 0, ""},
        AnswerCase{"Reset", answer(200, "never sent", Fault::Reset), false, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The route never answers and the client itself keeps patient limits, so an end within five
// seconds shows that the limits passed to get were used.
TEST_F(HttpClientTest, ARequestsOwnLimitsCutItWhateverTheClientsAre) {
    server.route("/stall", answer(200, "", Fault::Stall));
    client.setLimits(patientLimits());
    std::optional<eng::HttpResponse> answer;
    const auto start = std::chrono::steady_clock::now();

    client.get(server.url("/stall"), "Get Response", shortLimits(),
               [&](const eng::HttpResponse& response) { answer = response; });

    ASSERT_TRUE(drainUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->succeeded);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The server notices a moment later that the client gave up.
    EXPECT_TRUE(drainUntil([&] { return server.requestsAlive() == 0; }));
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailure) {
    const auto answer = fetch("http://127.0.0.1:" + std::to_string(LoopbackServer::unusedPort()) + "/feed");

    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->succeeded);
    EXPECT_EQ(answer->statusCode, 0);
    EXPECT_FALSE(answer->error.empty());
}

TEST_F(HttpClientTest, RedirectToHttpIsFollowed) {
    // The Location is a bare path, so the client has to resolve it against the first address.
    server.route("/old", redirect(301, "/new"));
    server.route("/new", answer(200, "moved"));

    const auto answer = fetch(server.url("/old"));

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->statusCode, 200);
    EXPECT_EQ(answer->body, "moved");
}

TEST_F(HttpClientTest, AnswerArrivesOnTheMainThreadOnlyInADrain) {
    server.route("/feed", answer(200, "text"));
    std::optional<std::thread::id> answeredOn;

    client.get(server.url("/feed"), "Get Response",
               [&](const eng::HttpResponse&) { answeredOn = std::this_thread::get_id(); });
    // Waits without draining, so the answer is ready while its callback has not run.
    ASSERT_TRUE(waitUntilQueued());
    EXPECT_FALSE(answeredOn);
    queue.drain();

    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, AddressesThatCannotBeFetchedFailInTheNextDrain) {
    eng::setPromoHost("");
    for (const std::string& url : {eng::promoUrl("/orlaby_extra/universal/back_exit.xml"),
                                  std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/feed"),
                                  std::string("not an address")}) {
        std::optional<eng::HttpResponse> answer;
        client.get(url, "Get Response", [&](const eng::HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << url;
        // A single drain without waiting is enough only if the failure was queued before get
        // returned; the check above also rules out a callback from inside get.
        queue.drain();

        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(answer->succeeded) << url;
        EXPECT_EQ(answer->statusCode, 0) << url;
    }
}

TEST_F(HttpClientTest, ShutdownCancelsAStalledRequestAndALaterRequestWorks) {
    server.route("/stall", answer(200, "", Fault::Stall));
    server.route("/feed", answer(200, "again"));
    client.setLimits(patientLimits());
    bool stalledAnswered = false;
    client.get(server.url("/stall"), "Get Response", [&](const eng::HttpResponse&) { stalledAnswered = true; });

    client.shutdown();
    const auto later = fetch(server.url("/feed"));

    EXPECT_FALSE(stalledAnswered);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->body, "again");
}

TEST_F(HttpClientTest, ShutdownDropsAnswersNotYetDelivered) {
    server.route("/feed", answer(200, "text"));
    bool answered = false;
    client.get(server.url("/feed"), "Get Response", [&](const eng::HttpResponse&) { answered = true; });
    ASSERT_TRUE(waitUntilQueued());

    // The answer is already queued, so shutdown has to stop a delivery that is only waiting for a
    // drain.
    client.shutdown();
    queue.drain();

    EXPECT_FALSE(answered);
}

TEST_F(HttpClientTest, SharedClientCanBeDestroyedAndCreatedAgain) {
    server.route("/feed", answer(200, "shared"));
    // Drops an instance left by earlier code, so that shared() has to create a new one; the call
    // at the end leaves none for later tests.
    eng::HttpClient::destroyShared();
    std::optional<eng::HttpResponse> answer;

    eng::HttpClient::shared().get(server.url("/feed"), "Get Response",
                                  [&](const eng::HttpResponse& response) { answer = response; });

    ASSERT_TRUE(drainUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->body, "shared");
    eng::HttpClient::destroyShared();
}

}  // namespace
}  // namespace loopback
