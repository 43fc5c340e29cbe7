// Whole launches against a promotion server that misbehaves: each ends on the main menu on time,
// with the plain panel, no picture taken as ready and no request left alive past its limit.
#include "PictureBytes.hpp"
#include "PromotionFixture.hpp"

#include "host/GameHost.hpp"
#include "promo/PictureCheck.hpp"
#include "support/HeadlessRun.hpp"

namespace promo_test {
namespace {

using Frames = std::vector<std::int64_t>;
using loopback::redirect;
using loopback::Reply;

const std::string kPicturePath = "/images/sheet.png";
const std::string kExitFeed = "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img>http://{{HOST}}" +
                              kPicturePath + "</img>";
const std::string kMainFeed = "s1=off|s2=off|useCase=2|load=5|show=1|apps=com.b.One,com.b.Two,com.b.Three,"
                              "com.b.Four|thumb=http://{{HOST}}" + kPicturePath + "|adApp=com.b.Ad|adImage=http://{{HOST}}" +
                              kPicturePath;

struct HostileServer {
    const char* name;
    // What both feeds answer; without it they are sound and name the picture.
    std::optional<Reply> feeds = std::nullopt;
    // What the picture answers, when it is not what the feeds answer.
    std::optional<Reply> picture = std::nullopt;
    // Instead of the loopback server.
    const char* promoHost = nullptr;
};

void PrintTo(const HostileServer& server, std::ostream* stream) { *stream << server.name; }

class HostileServerLaunch : public ::testing::TestWithParam<HostileServer> {
protected:
    void launch() {
        const HostileServer& c = GetParam();
        const std::string hostAndPort = server.url("").substr(std::string("http://").size());
        server.route(kExitFeedPath, c.feeds.value_or(answer(200, withHost(kExitFeed, hostAndPort))));
        server.route(kMainFeedPath, c.feeds.value_or(answer(200, withHost(kMainFeed, hostAndPort))));
        if (const std::optional<Reply> picture = c.picture ? c.picture : c.feeds) server.route(kPicturePath, *picture);
        host::RunnerOptions options = testing_support::headlessOptions(6.6, data);
        options.promoHost = c.promoHost ? c.promoHost : hostAndPort;
        host::GameHost game(options, std::nullopt);
        EXPECT_EQ(game.run(), 0);
    }

    static eng::NetLimits limitsFor(const std::string& path) {
        return path == kPicturePath ? promo::kPictureLimits : promo::kFeedLimits;
    }

    loopback::LoopbackServer server;
    testing_support::TraceRecorder trace;
    testing_support::TempFolder data;
};

TEST_P(HostileServerLaunch, EndsOnThePlainMainMenuOnTime) {
    launch();

    EXPECT_EQ(trace.framesOf({R"("ev":"scene","name":"MainMenu")"}), Frames{192});
    EXPECT_EQ(trace.matching({R"("ev":"screen","name":"mainAd")"}).size(), 1u);
    for (const char* flag : {"downloadExitImageComplete", "downloadAdImageComplete", "downloadThumbImageComplete"})
        EXPECT_TRUE(trace.matching({std::string(R"("key":")") + flag + R"(","value":true)"}).empty()) << flag;
    EXPECT_TRUE(trace.matching({R"("key":"isAdShowing","value":true)"}).empty());
    for (const char* animation : {"adIncoming", "policyInComing"})
        EXPECT_TRUE(trace.matching({R"("ev":"anim")", animation}).empty()) << animation;
    EXPECT_TRUE(requestsEndedWithinTheirLimits(server, limitsFor));
    EXPECT_TRUE(trace.matching({R"("ev":"download")", R"("ok":true)"}).empty());
    // The clock keeps to wall time while a transfer is on its way, so each picture has been
    // fetched and refused by the time the menu shows.
    if (GetParam().picture) {
        EXPECT_EQ(trace.matching({R"("ev":"download")", R"("ok":false)"}).size(), 3u);
    }
}

const std::string kFiveMebibytes(5 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Faults, HostileServerLaunch,
    ::testing::Values(
        HostileServer{"Silent", answer(200, "", Fault::Stall)},
        HostileServer{"Dripping", answer(200, kMainFeed, Fault::Drip)},
        HostileServer{"Reset", answer(200, "", Fault::Reset)},
        HostileServer{"FiveMebibytesChunked", answer(200, kFiveMebibytes, Fault::Chunked)},
        HostileServer{"RedirectToAFile", redirect(302, "file:///etc/passwd")},
        HostileServer{"NotFound", answer(404, "<html>not found</html>")},
        HostileServer{"ServerError", answer(500, "<html>server error</html>")},
        HostileServer{"NoSuchHost", answer(200, ""), std::nullopt, "promo.invalid"},
        HostileServer{"TruncatedPictures", std::nullopt, answer(200, samplePicture("exitImage.png").substr(0, 20000))},
        HostileServer{"GiantPictures", std::nullopt,
                      answer(200, withDeclaredSize(samplePicture("exitImage.png"), 20000, 20000))},
        HostileServer{"OversizedPictures", std::nullopt,
                      answer(200, samplePicture("exitImage.png") + kFiveMebibytes, Fault::Chunked)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace promo_test
