/*
 * Tests the exit dialog: which form it builds, when it answers the back key, what its buttons open
 * and how it treats the banner and scene touch. Without a stored exit picture the plain form is
 * built at once; with one the dialog waits for the exit feed and builds a form with advertising
 * tiles. The fixture's helpers follow that path, from stored picture to made, built and opened
 * dialog. Most tests then clear the trace and compare what the next action writes. The last ones
 * run the dialog in the host from a timed script, and one of them reads pixels from the shots.
 */
#include "HostRun.hpp"
#include "PromoScreenFixture.hpp"

#include "promo/exitMenu.hpp"

#include "engine/editor/SceneReader.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <set>

namespace promo_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The helpers build on each other: makeBuiltDialog() calls makeDialog(), and openDialog() expects
// a built form. A test that wants the picture form calls exitPictureArrived() before making the
// dialog.
class ExitMenuTest : public ::testing::Test, public PromoScreenFixture {
protected:
    // The screen becomes visible and makes its dialog, as the levels do.
    exitMenu* makeDialog() {
        auto created = exitMenu::createExitMenu(nullptr, screen);
        EXPECT_NE(created, nullptr);
        created->setGlobalZOrder(10.0f);
        // The screen takes ownership; the returned pointer is borrowed and is valid as long as the
        // dialog stays on the screen.
        exitMenu* dialog = screen->add(std::move(created), 30);
        test.frame();
        return dialog;
    }
    // What the splash's promotion leaves when the exit feed and its picture have arrived.
    void exitPictureArrived() {
        serve(kExitFeedPath, kExitFeed);
        // The main feed is refused, so the exit feed alone brings in content.
        server.route(kMainFeedPath, answer(404, ""));
        servePictures();
        fetchPromotion(1);
        ASSERT_TRUE(store().getBool("downloadExitImageComplete"));
    }
    // The dialog with its form built: at once without the exit picture, else once its feed answered.
    exitMenu* makeBuiltDialog() {
        exitMenu* dialog = makeDialog();
        // Both forms have a "yes" button, so its presence shows that a form is built, whichever it
        // is.
        EXPECT_TRUE(runUntil([&] { return dialog->findDescendant("yes") != nullptr; }));
        return dialog;
    }
    // Opens the dialog and waits until it has come into view.
    void openDialog() {
        backKey();
        wait(0.6f);
    }
    // Counts answers with an error status too: the case without a picture gets a 404 and still
    // expects one.
    std::size_t exitFeedAnswers() const { return events("http", url(kExitFeedPath)).size(); }
};

// exitPictureReady picks the setup; ratesAndAdvertises says whether the rate button and the two
// tiles must be there.
struct FormCase {
    const char* name;
    bool exitPictureReady;
    bool ratesAndAdvertises;
};

class ExitMenuForm : public ExitMenuTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ExitMenuForm, FollowsTheExitPictureAndAsksForTheFeedOnlyWhenItIsThere) {
    const FormCase& c = GetParam();
    if (c.exitPictureReady) {
        exitPictureArrived();
    } else {
        server.route(kExitFeedPath, answer(404, ""));
        server.route(kMainFeedPath, answer(404, ""));
    }

    exitMenu* dialog = makeBuiltDialog();
    ASSERT_TRUE(runUntil([&] { return exitFeedAnswers() > 0; }));
    // Waits on after the first answer, so that a second request would have time to show up in the
    // count.
    wait(1.0f);

    // Without the picture the one request is the promotion's; with it the promotion asks nothing.
    EXPECT_EQ(exitFeedAnswers(), 1u);
    // Compares two truth values, so the same loop proves presence in the picture form and absence
    // in the plain one.
    for (const char* name : {"rateus", "exitAd_0", "exitAd_1"})
        EXPECT_EQ(dialog->findDescendant(name) != nullptr, c.ratesAndAdvertises) << name;
    openDialog();
    EXPECT_EQ(framesOfAnimation("exitIn").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ExitPicture, ExitMenuForm,
                         ::testing::Values(FormCase{"Missing", false, false}, FormCase{"OnDisk", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitMenuTest, PlainFormRaisesItsPictureByEighty) {
    exitMenu* dialog = makeBuiltDialog();

    // A fresh copy of the scene file serves as the reference, so moving the picture in the file
    // does not break the test; the extra 80 is what is checked.
    const auto file = eng::SceneReader::createNode("exitMenu.csb");
    ASSERT_NE(file, nullptr);
    const eng::Node* inFile = file->findDescendant("Sprite_1");
    const eng::Node* shown = dialog->findDescendant("Sprite_1");
    ASSERT_NE(inFile, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->getPositionY(), inFile->getPositionY() + 80.0f);
    EXPECT_FLOAT_EQ(shown->getPositionX(), inFile->getPositionX());
}

TEST_F(ExitMenuTest, TilesShowTheExitPictureCutIntoCells) {
    exitPictureArrived();
    exitMenu* dialog = makeBuiltDialog();

    for (const char* name : {"exitAd_0", "exitAd_1"}) {
        const auto* tile = dynamic_cast<const eng::Sprite*>(dialog->findDescendant(name));
        ASSERT_NE(tile, nullptr) << name;
        ASSERT_NE(tile->getTexture(), nullptr) << name;
        // The texture is the whole picture, 400 wide, while the tile's size is one 200 by 200
        // cell. The tile therefore shows a part of a shared picture, not a picture of its own.
        EXPECT_EQ(tile->getTexture()->width(), 400) << name;
        EXPECT_EQ(tile->getContentSize(), (eng::Size{200, 200})) << name;
    }
}

// exitFeed is how the server treats the dialog's own request; formBuilt says whether a form can be
// expected from it.
struct LockCase {
    const char* name;
    bool exitPictureReady;
    Fault exitFeed;
    bool formBuilt;
};

class ExitMenuLock : public ExitMenuTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ExitMenuLock, SceneTouchComesBackAfterThreeSecondsAndTheFormUnlocksTheDialog) {
    const LockCase& c = GetParam();
    if (c.exitPictureReady) exitPictureArrived();
    // Comes after the setup, whose own fetch needs a working answer, so that the fault meets the
    // dialog's request.
    serve(kExitFeedPath, kExitFeed, c.exitFeed);

    makeDialog();
    if (c.formBuilt) {
        ASSERT_TRUE(runUntil([&] { return screen->findDescendant("no") != nullptr; }));
    }
    // Pressed as soon as the form exists, while scene touch is still off.
    backKey();
    wait(3.0f);
    // With a stalled feed there is no form and so no button to tap.
    if (const eng::Node* no = screen->findDescendant("no")) tap(no);
    wait(1.0f);

    // Three seconds at 30 frames each, the same with or without a form.
    EXPECT_EQ(sceneTouchOffFor(), 90);
    // Once a form is built the dialog answers before the lock is over.
    EXPECT_EQ(framesOfAnimation("exitIn").size(), c.formBuilt ? 1u : 0u);
    EXPECT_EQ(framesOfAnimation("exitOut").size(), c.formBuilt ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ExitMenuLock,
    ::testing::Values(LockCase{"PlainFormAtOnce", false, Fault::None, true},
                      LockCase{"PictureFormOnItsAnswer", true, Fault::None, true},
                      LockCase{"NoAnswerNoForm", true, Fault::Stall, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitMenuTest, BackKeyBeforeTheFeedAnswersDoesNothingEvenAfterTheLock) {
    exitPictureArrived();
    serve(kExitFeedPath, kExitFeed, Fault::Stall);
    makeDialog();

    // Half a second beyond the lock, so it is the missing form that keeps the dialog shut.
    wait(3.5f);
    backKey();
    wait(0.6f);

    EXPECT_THAT(framesOfAnimation("exitIn"), IsEmpty());
    // Opening would ask for the banner to be hidden, so the absent message shows that no part of
    // the opening ran.
    EXPECT_THAT(javaMessages(), ::testing::Not(::testing::Contains("hideAd")));
}

TEST_F(ExitMenuTest, TwoBackKeysOpenAndCloseTheDialogAroundTheBanner) {
    // The banner's height is known, so screens are squeezed below it.
    store().setBool("scaleY", true);
    store().setInt("adData", 64);
    makeBuiltDialog();
    // 0.9 matches a banner of 64 on a design height of 640: (640 - 64) / 640.
    EXPECT_FLOAT_EQ(screen->getScaleY(), 0.9f);
    // Lets the three-second lock run out before the trace is cleared; its write of touchState
    // would otherwise be mixed with those of the dialog.
    wait(3.0f);
    trace.clear();

    backKey();
    EXPECT_THAT(javaMessages(), ElementsAre("hideAd"));
    EXPECT_FLOAT_EQ(screen->getScaleY(), 1.0f);
    EXPECT_THAT(framesOfWrite("touchState", "false"), ::testing::SizeIs(1));
    // Follows the opening key directly, so closing must work while the dialog is still coming in.
    backKey();
    const std::int64_t closedAt = test.frameNumber() - 1;
    wait(1.0f);

    // Exact list: one hide on opening and two shows on closing.
    EXPECT_THAT(javaMessages(), ElementsAre("hideAd", "showAd", "showAd"));
    EXPECT_FLOAT_EQ(screen->getScaleY(), 0.9f);
    EXPECT_THAT(animations(), ElementsAre("exitMenu exitIn", "exitMenu exitOut"));
    // Scene touch returns half a second after the closing key, not at once.
    EXPECT_THAT(framesOfWrite("touchState", "true"), ElementsAre(closedAt + 15));
}

TEST_F(ExitMenuTest, IsAScreenInTheTraceEachTimeItOpens) {
    makeBuiltDialog();
    wait(3.0f);
    EXPECT_TRUE(trace.matching({R"("ev":"screen","name":"exitMenu")"}).empty()) << "hidden until the back key";
    backKey();
    const std::int64_t openedAt = test.frameNumber() - 1;
    backKey();
    // Lets the closing finish, so that the third key opens the dialog again.
    wait(1.0f);
    backKey();
    const std::int64_t openedAgainAt = test.frameNumber() - 1;
    EXPECT_EQ(trace.framesOf({R"("ev":"screen","name":"exitMenu")"}),
              (std::vector<std::int64_t>{openedAt, openedAgainAt}));
}

TEST_F(ExitMenuTest, ClosingUnderTheInterstitialOverlayHidesTheBannerAgain) {
    store().setBool("scaleY", true);
    store().setInt("adData", 64);
    makeBuiltDialog();
    openDialog();
    // Set once the dialog is open, so just the closing meets the overlay.
    store().setBool("isOnLoading", true);
    trace.clear();

    backKey();

    // The last message decides: the closing shows the banner as usual and then hides it, and the
    // screen keeps its full height.
    EXPECT_THAT(javaMessages(), ElementsAre("showAd", "showAd", "hideAd"));
    EXPECT_FLOAT_EQ(screen->getScaleY(), 1.0f);
}

TEST_F(ExitMenuTest, ADialogMadeUnderTheOverlayKeepsTheBannerHidden) {
    store().setBool("scaleY", true);
    store().setInt("adData", 64);
    // The flag is set before the dialog exists. No back key is pressed here, so the messages below
    // come from making the dialog.
    store().setBool("isOnLoading", true);
    trace.clear();

    makeBuiltDialog();

    EXPECT_THAT(javaMessages(), ElementsAre("showAd", "showAd", "hideAd"));
    EXPECT_FLOAT_EQ(screen->getScaleY(), 1.0f);
}

// urls lists the pages the button must open, in order; an empty list means that it opens none.
struct ButtonCase {
    const char* name;
    const char* button;
    std::vector<std::string> urls;
};

class ExitMenuButton : public ExitMenuTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ExitMenuButton, ClosesTheDialogAndOpensItsPage) {
    const ButtonCase& c = GetParam();
    exitPictureArrived();
    exitMenu* dialog = makeBuiltDialog();
    // Outlasts the lock, so the one touchState write expected after the tap belongs to the
    // closing.
    wait(3.0f);
    openDialog();
    trace.clear();

    tap(dialog->findDescendant(c.button));
    // frameNumber() is the next frame to run, so this is the frame before the last one that ran.
    const std::int64_t tappedAt = test.frameNumber() - 2;
    wait(1.0f);

    EXPECT_EQ(openedUrls(), c.urls);
    EXPECT_THAT(framesOfAnimation("exitOut"), ElementsAre(tappedAt));
    EXPECT_THAT(framesOfWrite("touchState", "true"), ElementsAre(tappedAt + 15));
    EXPECT_THAT(javaMessages(), ::testing::Contains("showAd"));
    EXPECT_FALSE(test.engine().director().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    PictureForm, ExitMenuButton,
    ::testing::Values(ButtonCase{"No", "no", {}},
                      ButtonCase{"RateUs", "rateus", {"market://details?id=com.Orlaby.PantryParade"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitMenuTest, EachTileOpensTheAppThatItsRowNames) {
    exitPictureArrived();
    exitMenu* dialog = makeBuiltDialog();
    const std::array<const eng::Sprite*, 2> tiles{dynamic_cast<const eng::Sprite*>(dialog->findDescendant("exitAd_0")),
                                                  dynamic_cast<const eng::Sprite*>(dialog->findDescendant("exitAd_1"))};
    ASSERT_NE(tiles[0], nullptr);
    ASSERT_NE(tiles[1], nullptr);
    // Indexed by picture row, then by tile. A tile at the lower row in the second column must open
    // com.exit.Four.
    const std::array<std::array<const char*, 2>, 2> idsByRow = {{{"com.exit.One", "com.exit.Two"},
                                                                 {"com.exit.Three", "com.exit.Four"}}};
    std::set<int> rowsSeen;
    // Opens the dialog often enough to meet both rows, and alternates the tiles so that each is
    // tapped twelve times.
    for (int opening = 0; opening < 24; ++opening) {
        openDialog();
        // Row 0 is the upper row of the picture; each tile shows the cell of its own column.
        const int row = tiles[0]->getTextureRect().origin.y == 0.0f ? 0 : 1;
        const int tile = opening % 2;
        EXPECT_EQ(tiles[1]->getTextureRect().origin.y, tiles[0]->getTextureRect().origin.y);
        EXPECT_EQ(tiles[tile]->getTextureRect().origin.x, 200.0f * tile);
        trace.clear();
        tap(tiles[tile]);
        // The tap closes the dialog; without this wait the next back key could arrive before it is
        // closed.
        wait(0.6f);
        EXPECT_THAT(openedUrls(), ElementsAre(std::string("market://details?id=") + idsByRow[row][tile]));
        rowsSeen.insert(row);
    }
    EXPECT_EQ(rowsSeen.size(), 2u);
}

TEST_F(ExitMenuTest, YesEndsTheAppAtOnce) {
    makeBuiltDialog();
    openDialog();
    trace.clear();

    tap(screen->findDescendant("yes"));

    EXPECT_TRUE(test.engine().director().hasEnded());
    // No closing animation is played, since the run ends with the tap itself.
    EXPECT_THAT(animations(), IsEmpty());
}

TEST_F(ExitMenuTest, ClosedDialogKeepsItsButtonsOutOfReach) {
    exitPictureArrived();
    exitMenu* dialog = makeBuiltDialog();
    openDialog();
    // The places are noted while the dialog is open and tapped after it has closed, so the test
    // does not rely on where the closed dialog keeps its buttons.
    std::vector<eng::Vec2> places;
    for (const char* name : {"yes", "no", "rateus", "exitAd_0", "exitAd_1"}) {
        const eng::Node* button = dialog->findDescendant(name);
        // Transforms the whole rectangle to world space before taking its centre, so scaling and
        // moved parents are taken into account.
        places.push_back(button->nodeToWorldTransform().apply(eng::Rect{{}, button->getContentSize()}).center());
    }
    backKey();
    wait(1.0f);
    trace.clear();

    for (eng::Vec2 place : places) tapAt(place);

    EXPECT_THAT(openedUrls(), IsEmpty());
    EXPECT_THAT(animations(), IsEmpty());
    EXPECT_FALSE(test.engine().director().hasEnded());
}

TEST_F(ExitMenuTest, ADialogThatIsGoneIgnoresItsFeedAnswerAndTheBackKey) {
    exitPictureArrived();
    serve(kExitFeedPath, kExitFeed);
    exitMenu* dialog = makeDialog();
    dialog->removeFromParent();

    // The answer must really arrive after the removal; otherwise the test would pass without the
    // late callback being tried.
    ASSERT_TRUE(runUntil([&] { return exitFeedAnswers() > 0; }));
    backKey();

    EXPECT_THAT(animations(), IsEmpty());
}

// Passed to runHost to fill the screen, with the same orders, 30 and 10, as in makeDialog().
void coverWithExitDialog(eng::Layer& screen) {
    screen.add(exitMenu::createExitMenu(nullptr, &screen), 30)->setGlobalZOrder(10.0f);
}

TEST(ExitMenuRun, YesEndsTheRunWithExitStatusZero) {
    testing_support::TraceRecorder trace;
    testing_support::TempFolder data;
    host::RunnerOptions options;
    options.noGl = options.noRender = true;
    // Just an upper limit: the tap at 1.5 s ends the run much earlier.
    options.seconds = 20.0;
    options.dataDir = data.str();

    EXPECT_EQ(runHost(options, "at 0.5 key back\nat 1.5 tap @yes\n", coverWithExitDialog), 0);

    // The tap at 1.5 s falls in frame 1.5 * 30 = 45, and the exit is written in that same frame.
    EXPECT_EQ(trace.framesOf({R"("ev":"exit")", R"("code":0)"}), std::vector<std::int64_t>{45});
}

// The colour of the screen's centre in a shot.
eng::Color4B centreOf(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {};
    // On a little-endian machine this format lays each pixel out in memory as red, green, blue,
    // alpha, the order in which the bytes are read below.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which can be more than width times four. For a 960 by 640 shot
    // this reads row 320, 480 * 4 = 1920 bytes in.
    const auto* pixel = static_cast<const std::uint8_t*>(picture->pixels) + (picture->h / 2) * picture->pitch +
                        (picture->w / 2) * 4;
    // Copies the bytes before the surface that holds them is freed.
    const eng::Color4B colour{pixel[0], pixel[1], pixel[2], pixel[3]};
    SDL_FreeSurface(picture);
    return colour;
}

// Leaves alpha out, as it does not matter for whether something was drawn.
bool isBlack(eng::Color4B c) { return c.r == 0 && c.g == 0 && c.b == 0; }

class ExitMenuDrawn : public ::testing::TestWithParam<bool> {};

TEST_P(ExitMenuDrawn, ShowsOnlyBetweenItsBackKeys) {
    const bool withPictures = GetParam();
    testing_support::TraceRecorder trace;
    testing_support::TempFolder data;
    loopback::LoopbackServer server;
    const std::string host = server.url("").substr(std::string("http://").size());
    if (withPictures) {
        server.route(kExitFeedPath, answer(200, withHost(kExitFeed, host)));
        const std::string picture = data.write("exitImage.png", fileContent(kSamplePictures + "exitImage.png"));
        // Writes the settings that a finished promotion fetch would leave, so the picture form is
        // available from the first frame.
        eng::KeyValueStore settings(data.file("settings.json"));
        settings.setBool("downloadExitImageComplete", true);
        settings.setString("exitImagePath", picture);
        settings.setString("rulesExitMetaResponce", withHost(kExitFeed, host));
        // The host opens the same file later, so the values have to be on disk before it starts.
        settings.flush();
    }
    host::RunnerOptions options;
    // noGl and noRender stay at their defaults here, unlike in the run above, because the shots
    // need drawn frames.
    options.dataDir = data.str();
    options.promoHost = host;
    // Each shot is taken a second after its back key, when the animation has ended; the first
    // comes before the dialog has been opened.
    const std::string script = "at 0.2 shot " + data.file("closed.png") + "\nat 0.5 key back\nat 1.5 shot " +
                               data.file("open.png") + "\nat 1.6 key back\nat 2.6 shot " +
                               data.file("closedAgain.png") + "\nat 2.7 quit\n";

    EXPECT_EQ(runHost(options, script, coverWithExitDialog), 0);

    // The screen behind is black, so another colour at the centre can come just from the dialog.
    EXPECT_TRUE(isBlack(centreOf(data.file("closed.png"))));
    EXPECT_FALSE(isBlack(centreOf(data.file("open.png"))));
    EXPECT_TRUE(isBlack(centreOf(data.file("closedAgain.png"))));
    // The picture form is its own scene file.
    const std::string form = withPictures ? R"("node":"exitMenuLand")" : R"("node":"exitMenu")";
    // The closing quote in the form's fragment keeps "exitMenu" from matching "exitMenuLand", so
    // the check tells the two forms apart.
    EXPECT_EQ(trace.matching({R"("ev":"anim")", form, R"("name":"exitIn")"}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Forms, ExitMenuDrawn, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "WithPictures" : "Plain"); });

}  // namespace
}  // namespace promo_test
