/*
 * Puts the mainAd panel over a bare screen and judges it from outside: by its nodes, the stored
 * keys, and the trace of requests, animations, key writes and opened links. Most tests first serve
 * feeds and pictures through promotionArrived, which ends by emptying the trace, then call
 * makePanel, wait for the panel's own main feed answer and send taps or back keys. Waits turn
 * seconds into frames at 30 a second, which is why expectations can name exact frames. Keys that
 * steer how the panel starts have to be in the store before makePanel runs.
 */
#include "PromoScreenFixture.hpp"

#include "promo/PrivacyPage.hpp"
#include "promo/mainAd.hpp"

#include "engine/editor/SceneReader.hpp"
#include "engine/scene/Sprite.hpp"

#include <gmock/gmock.h>

namespace promo_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Four apps for the four 150 x 150 cells of the 300 x 300 thumbnail sheet. The strip test expects
// the first one to open while the lower-left cell shows.
const std::string kNewApps = "com.new.One,com.new.Two,com.new.Three,com.new.Four";

// Joins key=value pairs with '|'. The {{HOST}} marks stay in the text until serve() fills in the
// test server's host, so pass the result through serve() and not straight to a route. An empty
// adApp keeps the key but gives it no value.
std::string mainFeed(const std::string& switch1, const std::string& switch2, const std::string& adApp = "com.new.Ad") {
    return "s1=" + switch1 + "|s2=" + switch2 + "|useCase=1|load=3|show=1|apps=" + kNewApps +
           "|thumb=http://{{HOST}}/images/newImage.png|adApp=" + adApp + "|adImage=http://{{HOST}}/images/adImage.png";
}

class MainAdTest : public ::testing::Test, public PromoScreenFixture {
protected:
    // The main menu becomes visible and puts the panel over itself.
    mainAd* makePanel() {
        auto created = mainAd::createmainAd(nullptr, screen);
        EXPECT_NE(created, nullptr);
        // The screen takes over the panel here. The member keeps a plain pointer to it, good only
        // while the screen holds the panel.
        panel = screen->add(std::move(created), 30);
        test.frame();
        return panel;
    }
    // What the splash's promotion leaves: the feeds that were served and the pictures they name.
    void promotionArrived(const std::string& main, bool exitFeed, int pictures) {
        // A feed left out is answered with 404, because fetchPromotion waits until both feeds have
        // been answered.
        if (exitFeed)
            serve(kExitFeedPath, kExitFeed);
        else
            server.route(kExitFeedPath, answer(404, ""));
        serve(kMainFeedPath, main);
        servePictures();
        // The count has to match what the served feeds lead to: 1 for the exit feed alone, 2 for
        // the main feed alone, 3 for both. Each picture brings two reports, so 3 waits for 6; a
        // higher count would never be reached, and a lower one could return before the last
        // picture is in.
        fetchPromotion(pictures);
    }
    // A node of the panel by its path of names below "mainAd.csb"'s root.
    eng::Node* node(const std::string& path) const {
        eng::Node* found = panel->getChildren().empty() ? nullptr : panel->getChildren().front();
        // Takes one name per round. For "modal/link" the first round looks up "modal" and moves
        // begin to 6, the second looks up "link" and moves it past the end. A missing name stops
        // the walk with null, and an empty path gives the root itself.
        for (std::size_t begin = 0; found && begin < path.size();) {
            const std::size_t end = std::min(path.find('/', begin), path.size());
            found = found->getChildByName(path.substr(begin, end - begin));
            begin = end + 1;
        }
        return found;
    }
    eng::Sprite* sprite(const std::string& path) const { return dynamic_cast<eng::Sprite*>(node(path)); }
    // Uses the node without a null check, so makePanel has to come first.
    bool privacyButtonShown() const { return node("privacyBtn")->isVisible(); }
    // Counts trace entries since the last clear. fetchPromotion clears the trace, so the splash's
    // own request for the same path is not counted as the panel's.
    bool answered(const std::string& path, std::size_t count) { return events("http", url(path)).size() >= count; }
    std::vector<std::string> animationNames() const {
        std::vector<std::string> names;
        // Each entry reads "node name"; what follows the first space is the animation.
        for (const std::string& play : animations()) names.push_back(play.substr(play.find(' ') + 1));
        return names;
    }

    mainAd* panel = nullptr;
};

struct StoredFeedCase {
    const char* name;
    std::string stored;
    std::size_t requests;
    bool showsPrivacyButton;
};

class MainAdStoredFeed : public MainAdTest, public ::testing::WithParamInterface<StoredFeedCase> {};

TEST_P(MainAdStoredFeed, DecidesWhetherThePanelAsksForTheMainFeed) {
    const StoredFeedCase& c = GetParam();
    promotionArrived(mainFeed("on", "on"), true, 3);
    // The exit panel waits for its answer, so only the main feed changes the panel.
    serve(kExitFeedPath, kExitFeed, Fault::Stall);
    // Set after the fetch, so nothing stored while fetching can replace the case's value.
    store().setString("rulesMetaResponce", c.stored);
    trace.clear();

    makePanel();
    // With no request expected there is no answer to wait for. The fixed second below gives an
    // unwanted request time to show up in the trace.
    if (c.requests > 0) {
        ASSERT_TRUE(runUntil([&] { return answered(kMainFeedPath, 1); }));
    }
    wait(1.0f);

    EXPECT_EQ(events("http", url(kMainFeedPath)).size(), c.requests);
    EXPECT_EQ(privacyButtonShown(), c.showsPrivacyButton);
    // The panel frees the menu once without any request and once more for the answer: one write
    // for "NULL", two for the empty text.
    EXPECT_EQ(framesOfWrite("isAdShowing", "false").size(), 1 + c.requests);
    EXPECT_THAT(framesOfWrite("isAdShowing", "true"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stored, MainAdStoredFeed,
                         ::testing::Values(StoredFeedCase{"Null", "NULL", 0, false},
                                           StoredFeedCase{"Empty", "", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LockCase {
    const char* name;
    bool exitPictureReady;
    // Frames from the panel's start until the scene takes touches again.
    std::int64_t sceneTouchAfter;
    bool backKeyOpens;
};

class MainAdLock : public MainAdTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MainAdLock, LastsFourSecondsUnlessThePlainExitPanelIsBuiltAtOnce) {
    const LockCase& c = GetParam();
    if (c.exitPictureReady) {
        promotionArrived("NULL", true, 1);
        // The feed stalls only after its picture has been fetched. The panel then finds the
        // picture ready but gets no answer to its own request, which keeps the lock on for its
        // full length.
        serve(kExitFeedPath, kExitFeed, Fault::Stall);
    }

    makePanel();
    // The back key arrives about 15 frames in, well inside a lock of 120 frames. The wait after it
    // adds another 120, so the end of the lock still falls within the trace.
    wait(0.5f);
    backKey();
    wait(4.0f);

    // Zero means the flag went off and on again in the same frame. If it never came back on, the
    // result holds no value and equals no expected count, so the test fails.
    EXPECT_EQ(sceneTouchOffFor(), c.sceneTouchAfter);
    EXPECT_EQ(framesOfAnimation("exitIn").size(), c.backKeyOpens ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ExitPicture, MainAdLock,
                         ::testing::Values(LockCase{"MissingGivesThePlainPanelAtOnce", false, 0, true},
                                           LockCase{"ReadyWaitsForTheExitFeed", true, 120, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BackKeyCase {
    const char* name;
    bool exitPictureReady;
    bool privacyTappedFirst;
    int backKeys;
    std::vector<std::string> animations;
};

class MainAdBackKeys : public MainAdTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(MainAdBackKeys, CloseThePrivacyWindowBeforeTheyOpenTheExitPanel) {
    const BackKeyCase& c = GetParam();
    if (c.exitPictureReady) promotionArrived("NULL", true, 1);
    // With "NULL" stored the panel does not ask for the main feed, so no advertisement can mix
    // into the expected animations.
    store().setString("rulesMetaResponce", "NULL");
    makePanel();
    ASSERT_TRUE(runUntil([&] { return panel->findDescendant("yes") != nullptr; }));
    // Outlasts the 120-frame lock that MainAdLock measures; a back key pressed during it would be
    // ignored.
    wait(4.0f);
    if (c.privacyTappedFirst) {
        tap(node("privacyBtn"));
        wait(0.6f);
    }

    for (int press = 0; press < c.backKeys; ++press) {
        backKey();
        // 18 frames, more than the 15 a closing window needs to release the menu, so the next
        // press meets a settled panel.
        wait(0.6f);
    }

    EXPECT_EQ(animationNames(), c.animations);
    EXPECT_TRUE(privacyButtonShown());
    // Only an open exit panel still blocks the menu.
    EXPECT_EQ(store().getBool("isAdShowing"), !framesOfAnimation("exitIn").empty());
}

// In the picture form the first press plays "policyOutGoing" although the privacy button was never
// tapped, and only the second plays "exitIn". Opening the exit panel is followed by another
// "policyOutGoing" in each case, so that entry does not prove a privacy window was up.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainAdBackKeys,
    ::testing::Values(
        BackKeyCase{"PlainPanelOpensAtOnce", false, false, 1, {"exitIn", "policyOutGoing"}},
        BackKeyCase{"PlainPanelAfterThePrivacyWindow", false, true, 2,
                    {"policyInComing", "policyOutGoing", "exitIn", "policyOutGoing"}},
        BackKeyCase{"PictureFormFirstClosesTheWindowThatCountsAsOpen", true, false, 2,
                    {"policyOutGoing", "exitIn", "policyOutGoing"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
    const char* name;
    const char* switch1;
    const char* switch2;
    std::string adApp;
    std::vector<std::string> animations;
    bool blocksTheMenu;
};

class MainAdSwitches : public MainAdTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MainAdSwitches, ChooseWhatComesInAfterTheMainFeedAnswer) {
    const SwitchCase& c = GetParam();
    promotionArrived(mainFeed(c.switch1, c.switch2, c.adApp), false, 2);
    // The switches are tested on the footing that both pictures are in. Asserting it here makes a
    // failed download stop the case instead of looking like a wrong choice.
    ASSERT_TRUE(store().getBool("downloadAdImageComplete"));
    ASSERT_TRUE(store().getBool("downloadThumbImageComplete"));

    makePanel();
    ASSERT_TRUE(runUntil([&] { return answered(kMainFeedPath, 1); }));
    wait(1.0f);

    EXPECT_EQ(animationNames(), c.animations);
    EXPECT_EQ(store().getBool("isAdShowing"), c.blocksTheMenu);
    EXPECT_TRUE(privacyButtonShown());
    EXPECT_EQ(store().getInt("useCase"), 1);
    EXPECT_EQ(store().getInt("load"), 3);
}

// The second switch alone brings in the privacy window instead of the advertisement, while both
// together bring in nothing and leave the menu free. Without an advertised app the animation still
// plays, but the menu is not blocked.
INSTANTIATE_TEST_SUITE_P(
    Feed, MainAdSwitches,
    ::testing::Values(SwitchCase{"BothOff", "off", "off", "com.new.Ad", {"adIncoming"}, true},
                      SwitchCase{"SecondOn", "off", "on", "com.new.Ad", {"policyInComing"}, true},
                      SwitchCase{"FirstOn", "on", "off", "com.new.Ad", {"adIncoming"}, true},
                      SwitchCase{"BothOn", "on", "on", "com.new.Ad", {}, false},
                      SwitchCase{"NoAdvertisedApp", "off", "off", "", {"adIncoming"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainAdTest, AMainFeedWhosePicturesNeverArrivedLeavesTheMenuFree) {
    server.route(kExitFeedPath, answer(404, ""));
    serve(kMainFeedPath, mainFeed("off", "off"));
    for (const std::string& path : {kThumbPicturePath, kAdPicturePath})
        server.route(path, answer(200, "<html>not a picture</html>"));
    // Refused pictures have to be reported too: this waits for four reports, two for each picture,
    // before the panel is made.
    fetchPromotion(2);
    ASSERT_FALSE(store().getBool("downloadAdImageComplete"));

    makePanel();
    ASSERT_TRUE(runUntil([&] { return answered(kMainFeedPath, 1); }));
    wait(1.0f);

    EXPECT_THAT(animationNames(), IsEmpty());
    EXPECT_TRUE(privacyButtonShown());
    EXPECT_THAT(framesOfWrite("isAdShowing", "true"), IsEmpty());
    EXPECT_FALSE(store().getBool("isAdShowing"));
}

TEST_F(MainAdTest, AdvertisementComesInATenthOfASecondAfterTheAnswer) {
    promotionArrived(mainFeed("off", "off"), false, 2);
    makePanel();
    ASSERT_TRUE(runUntil([&] { return answered(kMainFeedPath, 1); }));
    wait(1.0f);

    const auto answers = eventsOf("http");
    ASSERT_EQ(answers.size(), 1u);
    // A tenth of a second is 3 frames, so an answer traced in frame 50 has to start the animation
    // in frame 53. The single request asserted above makes answers[0] the main feed's.
    EXPECT_THAT(framesOfAnimation("adIncoming"), ElementsAre(answers[0].frame + 3));
}

struct AdTapCase {
    const char* name;
    const char* target;
    std::vector<std::string> urls;
};

class MainAdAdvertisement : public MainAdTest, public ::testing::WithParamInterface<AdTapCase> {};

TEST_P(MainAdAdvertisement, LeavesOnATapAndOpensItsAppUnlessTheCrossWasTapped) {
    const AdTapCase& c = GetParam();
    promotionArrived(mainFeed("off", "off"), false, 2);
    makePanel();
    ASSERT_TRUE(runUntil([&] { return !framesOfAnimation("adIncoming").empty(); }));
    wait(1.0f);
    ASSERT_TRUE(store().getBool("isAdShowing"));
    trace.clear();

    tap(node(c.target));
    wait(0.2f);
    // Nothing may open within the first 6 frames after the tap. The app's link is expected during
    // the 15 that follow.
    EXPECT_THAT(openedUrls(), IsEmpty());
    wait(0.5f);

    EXPECT_EQ(openedUrls(), c.urls);
    EXPECT_THAT(animationNames(), ElementsAre("adOutGoing"));
    EXPECT_FALSE(store().getBool("isAdShowing"));
    EXPECT_TRUE(store().getBool("touchState"));
}

INSTANTIATE_TEST_SUITE_P(Targets, MainAdAdvertisement,
                         ::testing::Values(AdTapCase{"Picture", "ad", {"market://details?id=com.new.Ad"}},
                                           AdTapCase{"Cross", "ad/cross", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainAdTest, BackKeySendsTheAdvertisementAwayFirst) {
    promotionArrived(mainFeed("off", "off"), false, 2);
    makePanel();
    ASSERT_TRUE(runUntil([&] { return !framesOfAnimation("adIncoming").empty(); }));
    wait(1.0f);
    trace.clear();

    backKey();
    wait(0.6f);

    EXPECT_THAT(animationNames(), ElementsAre("adOutGoing"));
    EXPECT_FALSE(store().getBool("isAdShowing"));
    EXPECT_THAT(openedUrls(), IsEmpty());
}

TEST_F(MainAdTest, ThumbnailStripStartsOnTheLowerLeftCellAndOpensTheAppItCounts) {
    promotionArrived(mainFeed("on", "on"), false, 2);
    makePanel();
    const eng::Sprite* thumb = sprite("newImg");
    ASSERT_NE(thumb, nullptr);
    ASSERT_TRUE(runUntil([&] { return answered(kMainFeedPath, 1); }));

    EXPECT_TRUE(thumb->isVisible());
    EXPECT_EQ(thumb->getOpacity(), 255);
    // The rectangle is x, y, width, height, and y = 150 is the lower row of the sheet.
    EXPECT_EQ(thumb->getTextureRect(), (eng::Rect{0, 150, 150, 150}));
    // Tapped right after the answer, before the strip moves on, so the app expected is the one for
    // the starting cell.
    tap(thumb);
    EXPECT_THAT(openedUrls(), ElementsAre("market://details?id=com.new.One"));
    std::vector<eng::Rect> cells;
    // Each step is 21 frames and has to find the next cell. The four steps show upper right, lower
    // left, lower right and upper left, so each cell comes up once.
    for (int step = 0; step < 4; ++step) {
        wait(0.7f);
        cells.push_back(thumb->getTextureRect());
    }
    EXPECT_THAT(cells, ElementsAre(eng::Rect{150, 0, 150, 150}, eng::Rect{0, 150, 150, 150},
                                   eng::Rect{150, 150, 150, 150}, eng::Rect{0, 0, 150, 150}));
    EXPECT_EQ(node("newImg/newAppImages")->getPosition(), (eng::Vec2{75.9f, 85.76f}));
}

TEST_F(MainAdTest, ThumbnailIsNotATargetWhileThePrivacyWindowCountsAsOpen) {
    promotionArrived(mainFeed("on", "on"), true, 3);
    makePanel();
    const eng::Sprite* thumb = sprite("newImg");
    // Waits for the exit panel as well as the thumbnail. The thumbnail is then visible, so a tap
    // that opens nothing is down to the privacy window and not to a hidden target.
    ASSERT_TRUE(runUntil([&] { return thumb->isVisible() && panel->findDescendant("yes") != nullptr; }));

    tap(thumb);
    wait(0.6f);

    EXPECT_THAT(openedUrls(), IsEmpty());
}

struct PrivacyCase {
    const char* name;
    const char* target;
    // Frames after the tap at which the menu takes touches again.
    std::int64_t releasedAfter;
    std::vector<std::string> logLines;
    bool opensThePrivacyPage;
};

class MainAdPrivacyWindow : public MainAdTest, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(MainAdPrivacyWindow, ClosesByItsButtonsAndItsLink) {
    const PrivacyCase& c = GetParam();
    makePanel();
    tap(node("privacyBtn"));
    EXPECT_TRUE(store().getBool("isAdShowing"));
    EXPECT_FALSE(privacyButtonShown());
    wait(0.6f);
    trace.clear();

    tap(node(c.target));
    // tap() runs two frames, one for the finger down and one for up, so this goes back to the
    // frame count before the touch.
    const std::int64_t tappedAt = test.frameNumber() - 2;
    wait(0.6f);

    EXPECT_THAT(animationNames(), ElementsAre("policyOutGoing"));
    EXPECT_TRUE(privacyButtonShown());
    // The buttons release the menu after 15 frames, half a second, and the link after 6. With
    // tappedAt at 40 that means frame 55 or 46, and one write only.
    EXPECT_THAT(framesOfWrite("isAdShowing", "false"), ElementsAre(tappedAt + c.releasedAfter));
    EXPECT_EQ(openedUrls(), c.opensThePrivacyPage ? std::vector{promo::privacyPageUrl()} : std::vector<std::string>{});
    for (const std::string& line : c.logLines) EXPECT_THAT(events("log"), Contains("game: " + line));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, MainAdPrivacyWindow,
    ::testing::Values(PrivacyCase{"Cross", "modal/cross", 15, {}, false}, PrivacyCase{"Ok", "modal/btnOk", 15, {}, false},
                      PrivacyCase{"Link", "modal/link", 6, {"me clicked"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrivacyPage, HasAHostEvenWhenTheBuildNamesNone) {
    const std::string page = promo::privacyPageUrl();
    EXPECT_TRUE(page.starts_with("https://")) << page;
    EXPECT_TRUE(page.ends_with("/privacy/")) << page;
    EXPECT_GT(page.size(), std::string("https:///privacy/").size()) << page;
}

TEST_F(MainAdTest, PrivacyLinkSitsSixFurtherRightThanInItsFile) {
    makePanel();
    // A second, untouched copy of the scene gives the link's original position, so the test holds
    // if the file is laid out anew.
    const auto file = eng::SceneReader::createNode("mainAd.csb");
    ASSERT_NE(file, nullptr);
    EXPECT_FLOAT_EQ(node("modal/link")->getPositionX(),
                    file->getChildByName("modal")->getChildByName("link")->getPositionX() + 6.0f);
}

struct ExitCloseCase {
    const char* name;
    bool isOnMain;
    bool overlayUp;
    bool hidesTheBanner;
};

class MainAdExitPanelByBackKey : public MainAdTest, public ::testing::WithParamInterface<ExitCloseCase> {};

TEST_P(MainAdExitPanelByBackKey, ClosesAndHidesTheBannerOnlyOnALaterEntryOrUnderTheOverlay) {
    const ExitCloseCase& c = GetParam();
    store().setBool("isOnMain", c.isOnMain);
    makePanel();
    backKey();
    wait(0.6f);
    // Raised only once the exit panel is open, so it bears on the closing press alone. Clearing
    // the trace then drops the "hideAd" sent on opening, and the count below belongs to closing.
    store().setBool("isOnLoading", c.overlayUp);
    trace.clear();

    backKey();
    wait(0.6f);

    EXPECT_THAT(animationNames(), ElementsAre("exitOut"));
    EXPECT_EQ(javaMessages().size(), c.hidesTheBanner ? 1u : 0u);
    EXPECT_FALSE(store().getBool("isAdShowing"));
}

INSTANTIATE_TEST_SUITE_P(Entries, MainAdExitPanelByBackKey,
                         ::testing::Values(ExitCloseCase{"FirstEntry", false, false, false},
                                           ExitCloseCase{"LaterEntry", true, false, true},
                                           ExitCloseCase{"UnderTheOverlay", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainAdTest, OpenExitPanelHidesTheBannerAndBlocksTheMenuUntilNo) {
    makePanel();
    trace.clear();
    // No lock has to be waited out, since without a ready exit picture it ends in the frame it
    // began.
    backKey();
    EXPECT_THAT(javaMessages(), ElementsAre("hideAd"));
    EXPECT_TRUE(store().getBool("isAdShowing"));
    wait(0.6f);

    tap(panel->findDescendant("no"));
    const std::int64_t tappedAt = test.frameNumber() - 2;
    wait(0.6f);

    // One message comes from opening and one from "no". Closing by the back key on a first entry
    // sends none, so the two ways out differ.
    EXPECT_THAT(javaMessages(), ElementsAre("hideAd", "hideAd"));
    EXPECT_THAT(framesOfWrite("isAdShowing", "false"), ElementsAre(tappedAt + 15));
    EXPECT_THAT(animationNames(), ElementsAre("exitIn", "policyOutGoing", "exitOut"));
}

TEST_F(MainAdTest, ExitTileOpensTheAppItsRowNamesAndYesEndsTheApp) {
    promotionArrived("NULL", true, 1);
    makePanel();
    ASSERT_TRUE(runUntil([&] { return panel->findDescendant("exitAd_1") != nullptr; }));
    const auto* tile = dynamic_cast<const eng::Sprite*>(panel->findDescendant("exitAd_1"));
    // The privacy window counts as open at first, so the second press opens the panel.
    backKey();
    backKey();
    wait(0.6f);
    // Which row the tile shows depends on timing, so it is read just before the tap and either is
    // accepted: y = 0 means the second app of the exit feed, the other row the fourth.
    const bool upperRow = tile->getTextureRect().origin.y == 0.0f;
    trace.clear();

    tap(tile);
    wait(0.6f);
    EXPECT_THAT(openedUrls(), ElementsAre(upperRow ? "market://details?id=com.exit.Two" : "market://details?id=com.exit.Four"));
    backKey();
    wait(0.6f);
    tap(panel->findDescendant("yes"));

    EXPECT_TRUE(test.engine().director().hasEnded());
}

}  // namespace
}  // namespace promo_test
