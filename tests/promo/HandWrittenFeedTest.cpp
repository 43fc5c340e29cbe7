// Feeds as people write them by hand and web servers pass them on: spaces after commas and
// around numbers, Windows line ends, a last line end, or an empty file.
#include "PictureBytes.hpp"
#include "PromotionFixture.hpp"

#include "host/GameHost.hpp"
#include "host/Script.hpp"
#include "host/ScriptPlayer.hpp"
#include "promo/StoreLink.hpp"

#include <gmock/gmock.h>

#include <variant>

namespace promo_test {
namespace {

using ::testing::IsEmpty;

// Both lists stand in the order the feeds give them. The full texts below all carry these same ids
// and differ only in the white space around them.
const promo::AppIds kExitIds = {"com.a.One", "com.a.Two", "com.a.Three", "com.a.Four"};
const promo::AppIds kNewAppIds = {"com.b.One", "com.b.Two", "com.b.Three", "com.b.Four"};
// The first path is the exit feed's picture, which the launch test below uses alone through index
// 0. Each file name is also the name of a sample picture, so a new path needs a sample to match.
const std::vector<std::string> kPicturePaths = {"/images/exitImage.png", "/images/newImage.png", "/images/adImage.png"};

// The feed texts hold {{HOST}} where the server's address belongs, because that address is known
// only once the loopback server runs.
struct FeedText {
    const char* name;
    std::string mainFeed;
    std::string exitFeed;
    // Both feeds name the three pictures with the ids above, numbers 3, 7 and 2 and the
    // advertised app "com.b.Ad"; otherwise they hold nothing.
    bool namesEverything;
};

// GoogleTest finds this by overload and prints the short name for a parameter instead of its
// contents.
void PrintTo(const FeedText& text, std::ostream* stream) { *stream << text.name; }

class HandWrittenFeed : public ::testing::TestWithParam<FeedText>, public PromotionFixture {
protected:
    // Has to run before the feeds are requested. The pictures are routed for the empty texts too,
    // so a test that sees no download knows that the feed named none.
    void serveBoth() {
        server.route(kMainFeedPath, answer(200, withHost(GetParam().mainFeed, host())));
        server.route(kExitFeedPath, answer(200, withHost(GetParam().exitFeed, host())));
        // The sample's name is what follows the last slash: in "/images/exitImage.png" that slash
        // is at 7, so the name starts at 8 and is "exitImage.png".
        for (const std::string& path : kPicturePaths)
            server.route(path, answer(200, samplePicture(path.substr(path.rfind('/') + 1))));
    }
};

TEST_P(HandWrittenFeed, GivesWhatItsAuthorMeant) {
    const FeedText& c = GetParam();
    serveBoth();

    promotion().callForLinks();

    // Zero makes the second half of the wait below true from the start, so for the empty texts the
    // two answers alone end it.
    const int reports = c.namesEverything ? 6 : 0;
    // An assertion that stops the test, since the checks below read what the finished requests
    // left behind.
    ASSERT_TRUE(runUntil([&] { return bothFeedsAnswered() && promotion().reportCount() >= reports; }));
    // Each text is kept as it came; an empty one, or one of nothing but a line end, as the empty text.
    EXPECT_EQ(store().getString("rulesMetaResponce"), c.namesEverything ? withHost(c.mainFeed, host()) : "");
    EXPECT_EQ(store().getString("rulesExitMetaResponce"), c.namesEverything ? withHost(c.exitFeed, host()) : "");
    // Checked ahead of the branch, so it holds for the empty texts as well as the full ones.
    EXPECT_TRUE(store().getBool("laodingImages"));
    EXPECT_THAT(events("log", "promo: "), IsEmpty());
    // The values 2, 5 and 1 expected here all differ from the 3, 7 and 2 in the full texts, so a
    // number read from a feed cannot pass for one of them.
    if (!c.namesEverything) {
        EXPECT_EQ(store().getInt("useCase"), 2);
        EXPECT_EQ(store().getInt("load"), 5);
        EXPECT_EQ(store().getInt("show"), 1);
        EXPECT_THAT(events("download"), IsEmpty());
        return;
    }
    // White space on either side must not spoil a number: "load=7 " still gives 7 and "show =\t2"
    // still gives 2.
    EXPECT_EQ(store().getInt("useCase"), 3);
    EXPECT_EQ(store().getInt("load"), 7);
    EXPECT_EQ(store().getInt("show"), 2);
    // The ids are compared whole, so a space or line end left on one, as in " com.b.Two", fails
    // here.
    EXPECT_EQ(promotion().exitIds(), kExitIds);
    EXPECT_EQ(promotion().newAppIds(), kNewAppIds);
    for (const promo::AppIds& ids : {promotion().exitIds(), promotion().newAppIds()})
        for (const std::string& id : ids) EXPECT_EQ(promo::storeLink(id), "market://details?id=" + id);
    EXPECT_EQ(promo::storeLink(promotion().adPackageId()), "market://details?id=com.b.Ad");
    // The matcher pairs expected and seen entries one to one in any order, as the three transfers
    // may finish in any order. A missing, repeated or failed download breaks the match.
    std::vector<std::string> downloads;
    for (const std::string& path : kPicturePaths) downloads.push_back(url(path) + " ok");
    EXPECT_THAT(events("download"), ::testing::UnorderedElementsAreArray(downloads));
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, HandWrittenFeed,
    ::testing::Values(
        FeedText{"SpacesAfterCommas",
                 "s1=off|s2=off|useCase=3|load=7|show=2|apps=com.b.One, com.b.Two,\tcom.b.Three,  com.b.Four"
                 "|thumb=http://{{HOST}}/images/newImage.png|adApp=com.b.Ad|adImage=http://{{HOST}}/images/adImage.png",
                 "<ids>com.a.One, com.a.Two, com.a.Three, com.a.Four</ids><img>http://{{HOST}}/images/exitImage.png</img>",
                 true},
        FeedText{"SpacesAroundValues",
                 "s1 = off | s2 = off | useCase= 3|load=7 |show =\t2 | apps = com.b.One,com.b.Two,com.b.Three,com.b.Four "
                 "| thumb = http://{{HOST}}/images/newImage.png | adApp = com.b.Ad "
                 "| adImage = http://{{HOST}}/images/adImage.png ",
                 "<ids> com.a.One,com.a.Two,com.a.Three,com.a.Four </ids><img> http://{{HOST}}/images/exitImage.png </img>",
                 true},
        FeedText{"WindowsLineEnds",
                 "s1=off|\r\ns2=off|\r\nuseCase=3\r\n|load=7\r\n|show=2\r\n|apps=com.b.One,\r\ncom.b.Two,\r\n"
                 "com.b.Three,\r\ncom.b.Four\r\n|thumb=http://{{HOST}}/images/newImage.png\r\n|adApp=com.b.Ad\r\n"
                 "|adImage=http://{{HOST}}/images/adImage.png\r\n",
                 "<ids>\r\ncom.a.One,\r\ncom.a.Two,\r\ncom.a.Three,\r\ncom.a.Four\r\n</ids>\r\n"
                 "<img>\r\nhttp://{{HOST}}/images/exitImage.png\r\n</img>\r\n",
                 true},
        FeedText{"LastLineEnd",
                 "s1=off|s2=off|useCase=3|load=7|show=2|apps=com.b.One,com.b.Two,com.b.Three,com.b.Four"
                 "|thumb=http://{{HOST}}/images/newImage.png|adApp=com.b.Ad|adImage=http://{{HOST}}/images/adImage.png\n",
                 "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img>http://{{HOST}}/images/exitImage.png</img>\n",
                 true},
        FeedText{"EmptyAnswers", "", "", false},
        FeedText{"OnlyALineEnd", "\r\n", "\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole launch whose main feed answers with an empty file while the exit feed and its
// picture are sound: the more-apps panel asks for the main feed again, and its answer frees
// the menu at once instead of after the panel's 4 s.
TEST(EmptyMainFeedLaunch, LeavesTheMenuTakingTouchesAndTheBackKeyOpensTheExitPanel) {
    // Locals are destroyed in reverse order, so the game declared last goes before the server, the
    // trace and the data folder that it uses.
    loopback::LoopbackServer server;
    testing_support::TraceRecorder trace;
    testing_support::TempFolder data;
    const std::string hostAndPort = server.url("").substr(std::string("http://").size());
    server.route(kMainFeedPath, answer(200, ""));
    server.route(kExitFeedPath,
                 answer(200, "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img>http://" + hostAndPort +
                                 kPicturePaths[0] + "</img>"));
    server.route(kPicturePaths[0], answer(200, samplePicture("exitImage.png")));
    host::RunnerOptions options;
    options.headless = true;
    options.noRender = true;
    // Leaves a second after the back key at 8.0 s for the exit panel's animation to begin and
    // reach the trace.
    options.seconds = 9.0;
    options.dataDir = data.str();
    options.assetsDir = PANTRY_SOURCE_DIR "/assets";
    options.promoHost = hostAndPort;
    auto script = host::parseScript("at 7.5 tap @more\nat 8.0 key back\n");
    // The parser returns either commands or an error. Without this stop, std::get below would
    // throw on an error instead of failing the test plainly.
    ASSERT_TRUE(std::holds_alternative<std::vector<host::ScriptCommand>>(script));
    host::GameHost game(options, host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(std::move(script))));

    EXPECT_EQ(game.run(), 0);

    EXPECT_FALSE(trace.matching({R"("key":"rulesMetaResponce","value":"")"}).empty());
    EXPECT_EQ(trace.matching({R"("ev":"http")", kMainFeedPath, R"("status":200)"}).size(), 2u)
        << "the splash's request and the panel's";
    EXPECT_EQ(trace.matching({R"("ev":"url","url":"market://search?q=pub:Orlaby")"}).size(), 1u)
        << "the menu took the tap at 7.5 s";
    EXPECT_EQ(trace.matching({R"("ev":"anim")", "exitIn"}).size(), 1u) << "the first back key opened the exit panel";
}

}  // namespace
}  // namespace promo_test
