// Feed requests under their real limits against servers that take their time: a slow first
// byte still arrives, while a silent or dripping server is let go within the total limit.
#include "PromotionFixture.hpp"

#include <gmock/gmock.h>

#include <optional>

namespace promo_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using loopback::delayed;

const std::string kFeed = "s1=off|s2=off|useCase=3|load=7|show=2|apps=com.b.One,com.b.Two,com.b.Three,com.b.Four"
                          "|thumb=|adApp=com.b.Ad|adImage=";

loopback::Reply aByteEvery(std::chrono::milliseconds every) {
    loopback::Reply reply = answer(200, kFeed, Fault::Drip);
    reply.dripEvery = every;
    return reply;
}

struct ServerTiming {
    const char* name;
    loopback::Reply reply;
    bool arrives;
    // What the failure names as its cause: the limit that ended the request.
    const char* endedBy;
    // When the request may end, counted from its start. The bounds are the limits that decide
    // the outcome with room to spare either side, for a loaded machine.
    std::chrono::milliseconds endsAfter, endsBefore;
};

void PrintTo(const ServerTiming& timing, std::ostream* stream) { *stream << timing.name; }

class FeedTiming : public ::testing::TestWithParam<ServerTiming>, public PromotionFixture {
protected:
    // The feed's answer and when it came; nothing if none came in a generous while.
    std::optional<std::pair<eng::HttpResponse, std::chrono::milliseconds>> request() {
        std::optional<eng::HttpResponse> answer;
        const auto start = Clock::now();
        auto end = start;
        promo::requestFeed(promo::kMainFeedPath, [&](const eng::HttpResponse& response) {
            answer = response;
            end = Clock::now();
        });
        const auto patience = start + promo::kFeedLimits.totalTimeout + 10s;
        while (!answer && Clock::now() < patience) {
            test.frame();
            std::this_thread::sleep_for(5ms);
        }
        if (!answer) return std::nullopt;
        return std::pair{*answer, std::chrono::duration_cast<std::chrono::milliseconds>(end - start)};
    }
};

TEST_P(FeedTiming, ArrivesOrEndsWithinTheLimitThatApplies) {
    const ServerTiming& c = GetParam();
    server.route(kMainFeedPath, c.reply);

    const auto answered = request();

    ASSERT_TRUE(answered) << "no answer at all";
    const auto& [response, after] = *answered;
    EXPECT_EQ(promo::isUsableFeedAnswer(response), c.arrives) << response.error;
    if (c.arrives) {
        EXPECT_EQ(response.body, kFeed);
    } else {
        EXPECT_THAT(response.error, ::testing::HasSubstr(c.endedBy));
    }
    EXPECT_GE(after, c.endsAfter);
    EXPECT_LT(after, c.endsBefore);
    // The client let go of the connection, so the server's side of it ended too.
    const auto deadline = Clock::now() + 5s;
    while (server.requestsAlive() > 0 && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(server.requestsAlive(), 0u);
}

constexpr auto kSilence = promo::kFeedLimits.silenceTimeout;
constexpr auto kTotal = promo::kFeedLimits.totalTimeout;

INSTANTIATE_TEST_SUITE_P(
    Servers, FeedTiming,
    ::testing::Values(
        ServerTiming{"FirstByteAfterOneSecond", delayed(answer(200, kFeed), 1000ms), true, "", 1000ms, kSilence},
        ServerTiming{"FirstByteAfterThreeAndAHalfSeconds", delayed(answer(200, kFeed), 3500ms), true, "", 3500ms,
                     kSilence},
        ServerTiming{"FirstByteAfterFiveSeconds", delayed(answer(200, kFeed), 5000ms), true, "", 5000ms, kTotal},
        // A byte a second never falls silent, so only the total limit ends it.
        ServerTiming{"AByteASecond", aByteEvery(1000ms), false, "timed out", kTotal - 250ms, kTotal + 5s},
        // Loopback accepts every connection, so the silence rule is what ends it.
        ServerTiming{"Silent", answer(200, "", Fault::Stall), false, "nothing received", kSilence - 250ms, kTotal}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace promo_test
