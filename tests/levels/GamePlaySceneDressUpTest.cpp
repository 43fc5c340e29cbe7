/*
 * Drives the dress-up level on a headless engine and checks what it does from the event trace, the
 * node tree and the store. The fixture builds the level; enterPlay waits out the intro and clears
 * the trace, after which a test presses a category, touches a picture and lets frames run.
 * Expectations are text pieces matched against the trace, and delays are differences between the
 * frames of two pieces. Clearing the trace is therefore part of a test's logic: it decides which
 * event counts as the first. A second fixture adds an offscreen screen for the photo tests.
 */
#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"

#include "core/PhotoFile.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/MenuScreens.hpp"
#include "support/DrawnScreen.hpp"
#include "support/LevelHarness.hpp"
#include "support/LevelPlaythroughs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using eng::Vec2;
using Level = GamePlaySceneDressUp;

// These constants are fragments of trace lines, not whole lines, so a match ignores whatever other
// fields the event carries.
const char* kSelection = R"("path":"sounds/selection.mp3")";
const char* kCameraSound = R"("path":"sounds/camera.mp3")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";
// Where the flying copies of the pieces must lie again once a flight is over.
const Vec2 kFlightStart{195, 365};

std::string sound(const std::string& path) { return R"("path":")" + path + R"(")"; }
// The loop flag is part of the text, so a breath played once and a looped breath are different
// pieces. For "ani1" and false the piece ends in "name":"ani1","loop":false.
std::string girlPlays(const std::string& animation, bool loop) {
    return R"("ev":"anim","node":"girl","name":")" + animation + R"(","loop":)" + (loop ? "true" : "false");
}

// What one category is expected to do. The button number is both the index of its button in the
// bar and the category of its pictures in the grid.
struct Kind {
    const char* name;
    int button;
    const char* voice;
    const char* effect;
    const char* joy;
    // Seconds from the touch on the picture to the joy animation, not from the landing; the
    // necklace lands after 0.5 but is enjoyed after 1.0.
    float joyDelay;
    // Whether the breathing that follows the joy is looped. After the earrings it is expected
    // once, unlooped.
    bool breathesOn;
    // The worn sprites below the girl and the folder each takes its picture from.
    std::vector<std::pair<const char*, const char*>> worn;
};

// Built on the first call and shared by the tests, which go through it in this order. Each row's
// button equals its index.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"earrings", 0, "sounds/dressUp/speaking/2.mp3", "sounds/dressUp/2.mp3", "ani1", 0.5f, false,
         {{"earings", "dressUp/earRings/"}}},
        {"dress", 1, "sounds/dressUp/speaking/2.mp3", "sounds/dressUp/2.mp3", "ani2", 0.5f, true,
         {{"upperDress", "dressUp/upperDress/"}, {"dressdown", "dressUp/lowerDress/"}}},
        {"hair clip", 2, "sounds/dressUp/speaking/1.mp3", "sounds/dressUp/1.mp3", "ani3", 0.5f, true,
         {{"hairCatcher", "dressUp/catchers/"}}},
        {"necklace", 3, "sounds/dressUp/speaking/4.mp3", "sounds/dressUp/4.mp3", "ani4", 1.0f, true,
         {{"neckLess", "dressUp/neckLess/"}}},
        // The right foot's pictures go on the viewer's left shoe.
        {"shoes", 4, "sounds/dressUp/speaking/3.mp3", "sounds/dressUp/3.mp3", "ani5", 0.5f, true,
         {{"leftshoes", "dressUp/shoesRight/"}, {"Rightshoes", "dressUp/shoesLeft/"}}},
    };
    return table;
}

// Frames of the 30 a second that a wait of so many seconds takes, give or take the one it ends in.
void expectSeconds(std::int64_t frames, float seconds, const std::string& what) {
    // The tolerance lets the count be off by one frame either way: 0.5 seconds is 15 frames, so 14
    // to 16 pass and 17 fails.
    EXPECT_NEAR(static_cast<double>(frames), seconds * 30.0, 1.01) << what;
}

// Level 3 on the headless engine, from its entry on.
class DressUpLevel : public ::testing::Test {
protected:
    // The intro has played and the bar of categories rests in place.
    void enterPlay() {
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(play.waitFor({R"("name":"moveIn")"}));
        // The event marks the start of the bar's movement, so a second more lets it arrive before
        // a button is touched.
        play.seconds(1.0f);
        // From here counts and first frames refer to play alone, without the sounds and the
        // breathing of the intro.
        trace.clear();
    }
    void pressCategory(int c) { play.tap("dressUpBtns/btn" + std::to_string(c)); }
    // Categories count from 0 but pictures from 1: 1 to 4 are the first page, 5 to 8 the second.
    eng::Sprite* picture(int c, int n) { return testing_support::playthroughs::gridPicture(play, c, n); }
    // The picture is dereferenced at once, so c and n must name one that exists.
    void tapPicture(int c, int n) { test.tap(menus_test::MenuEngine::centreOf(*picture(c, n))); }
    // Opens the category, turns to the page of picture n if it is not open, and touches it.
    void choose(int c, int n) {
        pressCategory(c);
        // One touch is enough, because there are two pages and either arrow leads to the other
        // one.
        if (!picture(c, n)->isVisible()) play.tap("up");
        tapPicture(c, n);
    }
    // The grid's visible pictures as (category, number).
    std::vector<std::pair<int, int>> shownPictures() {
        // Looks through the whole grid and not just the open category, so comparing the result
        // with a page also proves that no picture of another category is left showing.
        std::vector<std::pair<int, int>> shown;
        for (int c = 0; c < Level::kCategories; ++c)
            for (int n = 1; n <= Level::kPictures; ++n)
                if (picture(c, n)->isVisible()) shown.emplace_back(c, n);
        return shown;
    }
    // Same order as shownPictures gives, so the two compare directly: page(2, 5) is (2,5), (2,6),
    // (2,7), (2,8).
    static std::vector<std::pair<int, int>> page(int c, int first) {
        return {{c, first}, {c, first + 1}, {c, first + 2}, {c, first + 3}};
    }
    bool gridShows() { return play.find("itemsGrid")->isVisible(); }
    // The picture file a worn sprite of the girl shows.
    std::string wears(const std::string& sprite) {
        // A missing node, a node that is no sprite and a sprite without a texture all give an
        // empty string, which fails the caller's comparison instead of crashing the test.
        auto* worn = dynamic_cast<eng::Sprite*>(play.find("girl/" + sprite));
        return worn && worn->getTexture() ? worn->getTexture()->path() : std::string();
    }
    // The first match since the trace was last cleared, or -1 if there is none. Clear the trace
    // just before the action to be timed, or an older event of the same kind is taken.
    std::int64_t frameOf(const std::string& piece) {
        const std::vector<std::int64_t> frames = trace.framesOf({piece});
        return frames.empty() ? -1 : frames.front();
    }
    std::size_t count(std::initializer_list<std::string> pieces) const { return trace.matching(pieces).size(); }

    // Must stay the first member: the three below are initialised from it, and members are
    // initialised in the order of their declaration.
    testing_support::LevelHarness play{&Level::createScene};
    menus_test::MenuEngine& test = play.engine();
    testing_support::TraceRecorder& trace = play.trace();
    // Can be null if the harness holds no such level, which enterPlay checks before anything else.
    Level* level = play.level<Level>();
};

TEST_F(DressUpLevel, TheIntroStartsTheMusicTheVoiceTheBreathAndTheBar) {
    ASSERT_TRUE(play.waitFor({R"("name":"moveIn","loop":false)"}));
    // The temporary string behind c_str() lives until the end of the whole expression, so the
    // pointer stays valid during the call.
    EXPECT_TRUE(trace.inOrder({R"("op":"play","path":"sounds/bg.mp3")", R"("op":"play","path":"bg.mp3")",
                               R"("ev":"screen","name":"GamePlaySceneDressUp")", R"("ev":"effects-stop")",
                               R"("path":"sounds/makeup/speaking/start.mp3")", girlPlays("breathing", true).c_str(),
                               R"("node":"dressUpBtns","name":"moveIn","loop":false)"}));
    EXPECT_TRUE(trace.matching({R"("ev":"screen","name":"exitMenu")"}).empty()) << "no exit dialog here";
    EXPECT_FALSE(gridShows());
    EXPECT_TRUE(shownPictures().empty());
    // These are the copies that fly to the girl; they stay hidden until a picture is chosen.
    for (const char* copy : {"selecEarRings", "selecDress", "selecCatcher", "selecNeckLess", "selecShoes"})
        EXPECT_FALSE(play.find(copy)->isVisible()) << copy;
    EXPECT_TRUE(level->cameraButton->isVisible());
}

TEST_F(DressUpLevel, EveryKindIsPutOnWithItsVoicesItsJoyAndThenItsBreath) {
    enterPlay();
    // Indexed by the button. The open page carries over from one kind to the next, so these
    // numbers make the page turn before each choice.
    const int numbers[] = {5, 2, 7, 4, 8};  // both pages in turn
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const int n = numbers[kind.button];
        pressCategory(kind.button);
        ASSERT_TRUE(gridShows());
        if (!picture(kind.button, n)->isVisible()) play.tap("up");
        // The category button and the arrow play the selection sound too. Without clearing here,
        // the time of the choice would be taken from one of them.
        trace.clear();
        tapPicture(kind.button, n);
        EXPECT_FALSE(gridShows()) << "the grid closes at the choice";
        EXPECT_TRUE(shownPictures().empty());
        const std::string breath = girlPlays("breathing", kind.breathesOn);
        // The longest chain is the necklace's, 1.0 second to the joy and 3.0 to the breath, 120
        // frames in all, so a limit of 200 leaves room.
        ASSERT_TRUE(play.waitFor({breath}, 200));
        const std::int64_t chosen = frameOf(kSelection);
        expectSeconds(frameOf(sound(kind.voice)) - chosen, 0.5f, "the landing");
        // Two missing sounds would both give -1 and pass as equal, but the check above has already
        // failed in that case.
        EXPECT_EQ(frameOf(sound(kind.effect)), frameOf(sound(kind.voice)));
        expectSeconds(frameOf(girlPlays(kind.joy, false)) - chosen, kind.joyDelay, "the joy");
        expectSeconds(frameOf(breath) - frameOf(girlPlays(kind.joy, false)), 3.0f, "the breath after it");
        for (const auto& [sprite, folder] : kind.worn) {
            // For the shoes with n = 8, leftshoes must show a path ending in
            // dressUp/shoesRight/8.png and Rightshoes one ending in dressUp/shoesLeft/8.png.
            EXPECT_TRUE(wears(sprite).ends_with(folder + std::to_string(n) + ".png")) << sprite << ": " << wears(sprite);
            EXPECT_TRUE(play.find(std::string("girl/") + sprite)->isVisible()) << sprite;
        }
    }
    for (const char* copy : {"selecEarRings", "selecDress", "selecCatcher", "selecNeckLess", "selecShoes"}) {
        EXPECT_FALSE(play.find(copy)->isVisible()) << copy;
        EXPECT_EQ(play.find(copy)->getPosition(), kFlightStart) << copy << " waits for its next flight";
    }
}

TEST_F(DressUpLevel, FreePlayNeverEndsByItself) {
    enterPlay();
    for (const Kind& kind : kinds()) {
        choose(kind.button, 1);
        // Outlasts the half-second flight; a category pressed before the landing would be refused
        // and the next kind never put on.
        play.seconds(1.0f);
    }
    // Far longer than the last joy and its breath, so an ending set off by wearing one piece of
    // every kind would have shown by now.
    play.seconds(20.0f);
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneDressUp");
    EXPECT_TRUE(trace.matching({R"("ev":"screen","name":"LevelUp")"}).empty());
    EXPECT_TRUE(trace.matching({R"("node":"levelUpMenu")"}).empty());
    EXPECT_EQ(level->homeButton->getScale(), 1.0f);
    EXPECT_EQ(level->nextButton->getScale(), 1.0f);
    EXPECT_TRUE(level->soundMenu->isVisible());
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
}

TEST_F(DressUpLevel, ACategoryPressedWhileAPieceFliesIsRefused) {
    enterPlay();
    pressCategory(1);
    tapPicture(1, 2);
    trace.clear();
    pressCategory(3);  // two frames into the half-second flight
    EXPECT_FALSE(gridShows());
    // A refused press is silent as well: the selection sound belongs to a press that was accepted.
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    play.seconds(0.5f);
    pressCategory(3);
    EXPECT_EQ(shownPictures(), page(3, 1)) << "taken once the piece has landed";
}

// Each row: the arrows touched one after another from the first page, and the page shown last.
struct PageTurns {
    const char* name;
    std::vector<const char*> arrows;
    int firstShown;
};

// The parameter interface adds GetParam to the fixture, so the helpers above can be used
// unchanged.
class DressUpPages : public DressUpLevel, public ::testing::WithParamInterface<PageTurns> {};

TEST_P(DressUpPages, BothArrowsGoToTheOtherPage) {
    enterPlay();
    pressCategory(2);
    ASSERT_EQ(shownPictures(), page(2, 1));
    for (const char* arrow : GetParam().arrows) play.tap(arrow);
    EXPECT_EQ(shownPictures(), page(2, GetParam().firstShown));
    // The one extra sound is the category press, since enterPlay cleared the trace before it.
    // Three arrows give four sounds.
    EXPECT_EQ(count({kSelection}), GetParam().arrows.size() + 1);
    // Both arrows stay on either page, as the pages go round in a circle and have no end.
    EXPECT_TRUE(play.find("up")->isVisible());
    EXPECT_TRUE(play.find("down")->isVisible());
}

// The last row goes 1, 5, 1, 5 by first picture. The names become part of the test names, so they
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Arrows, DressUpPages,
                         ::testing::Values(PageTurns{"UpFromTheFirst", {"up"}, 5},
                                           PageTurns{"DownFromTheFirst", {"down"}, 5},
                                           PageTurns{"UpFromTheSecond", {"up", "up"}, 1},
                                           PageTurns{"DownFromTheSecond", {"up", "down"}, 1},
                                           PageTurns{"ThreeTurns", {"down", "down", "up"}, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page belongs to the grid as a whole and not to a category, so a new category opens where the
// last one was left.
TEST_F(DressUpLevel, SwitchingTheCategoryKeepsThePage) {
    enterPlay();
    pressCategory(1);
    play.tap("up");
    ASSERT_EQ(shownPictures(), page(1, 5));
    pressCategory(4);
    EXPECT_EQ(shownPictures(), page(4, 5));
    pressCategory(0);
    EXPECT_EQ(shownPictures(), page(0, 5));
}

TEST_F(DressUpLevel, TheSamePictureAgainRepeatsTheFlightTheVoicesAndTheJoy) {
    enterPlay();
    for (int round = 0; round < 2; ++round) {
        // The first round has to turn to the second page; in the second round the grid reopens
        // there and the picture is touched directly.
        choose(3, 6);
        EXPECT_TRUE(play.find("selecNeckLess")->isVisible()) << "flying, round " << round;
        // Covers the necklace's whole chain of 1.0 + 3.0 seconds, so the second round starts with
        // the girl breathing again.
        play.seconds(4.5f);
    }
    EXPECT_EQ(count({sound("sounds/dressUp/speaking/4.mp3")}), 2u);
    EXPECT_EQ(count({sound("sounds/dressUp/4.mp3")}), 2u);
    EXPECT_EQ(count({girlPlays("ani4", false)}), 2u);
    EXPECT_TRUE(wears("neckLess").ends_with("dressUp/neckLess/6.png"));
}

TEST_F(DressUpLevel, ATouchOnThePictureDuringTheFlightChoosesOnce) {
    enterPlay();
    pressCategory(0);
    // Taken before the first touch, which closes the grid and hides the picture. The second touch
    // then lands on the same point while the piece flies.
    const Vec2 where = menus_test::MenuEngine::centreOf(*picture(0, 3));
    test.tap(where);
    test.tap(where);
    // Past the landing and the joy, both due at 0.5 seconds, so a second choice would have been
    // heard by now.
    play.seconds(1.0f);
    EXPECT_EQ(count({sound("sounds/dressUp/speaking/2.mp3")}), 1u);
    EXPECT_EQ(count({girlPlays("ani1", false)}), 1u);
}

// A quick second choice: the first one's breath must not cut the second one's joy short.
TEST_F(DressUpLevel, ANewChoiceTakesTheGirlOverFromTheOneBefore) {
    enterPlay();
    choose(1, 4);
    // Just after the dress has landed and its joy has begun, so its breath is still pending, due
    // 3.5 seconds after the choice.
    play.seconds(0.6f);
    choose(2, 7);
    ASSERT_TRUE(play.waitFor({girlPlays("breathing", true)}, 200));
    const std::vector<std::int64_t> breaths = trace.framesOf({girlPlays("breathing", true)});
    ASSERT_EQ(breaths.size(), 1u) << "only the last choice brings the breath back";
    // The wait above ends at the first breath, whichever choice it came from, so this distance
    // tells them apart. The dress's breath would come about 2.4 seconds into the hair clip's joy
    // instead of 3.
    expectSeconds(breaths.front() - frameOf(girlPlays("ani3", false)), 3.0f, "after the hair clip's joy");
}

TEST_F(DressUpLevel, LeavingMidFlightLeavesNoVoiceBehind) {
    enterPlay();
    pressCategory(4);
    tapPicture(4, 2);
    trace.clear();
    test.tap(menus_test::MenuEngine::centreOf(*level->homeButton));
    // The landing was due half a second after the choice, so a full second proves that it was
    // dropped along with the level and not just late.
    play.seconds(1.0f);
    EXPECT_TRUE(trace.matching({sound("sounds/dressUp/speaking/3.mp3")}).empty());
    EXPECT_TRUE(trace.matching({girlPlays("ani5", false)}).empty());
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneSelection");
}

TEST_F(DressUpLevel, TapsEverywhereFastLeaveTheLevelPlayable) {
    enterPlay();
    // Everywhere but the bottom row, where home and next would leave.
    for (int i = 0; i < 240; ++i) {
        // Steps of 97 and 61 scatter the points over x 40 to 919 and y 110 to 629. For i = 10 the
        // point is (130, 200): 970 % 880 and 610 % 520 are both 90.
        const Vec2 point{static_cast<float>(40 + (i * 97) % 880), static_cast<float>(110 + (i * 61) % 520)};
        test.touch(eng::Engine::TouchPhase::Began, point);
        test.frame();
        // No frame runs between this lift and the next touch, so the level gets them back to back.
        test.touch(eng::Engine::TouchPhase::Ended, point);
    }
    // Longer than the longest chain of 4 seconds, so nothing started by the taps is still running
    // when the last choice is made.
    play.seconds(5.0f);
    ASSERT_EQ(test.runningScene()->traceName(), "GamePlaySceneDressUp");
    trace.clear();
    choose(0, 8);
    play.seconds(1.0f);
    EXPECT_EQ(count({sound("sounds/dressUp/speaking/2.mp3")}), 1u);
    EXPECT_TRUE(trace.matching({R"("loop":true,"id")"}).empty()) << "no looped sound left playing";
}

// Going out of the level: home stores 3, next opens level 4.
struct Exit {
    const char* name;
    bool home;
    const char* scene;
};

// Ends on a different scene for each row, while the way into play is shared with the other tests.
class DressUpExit : public DressUpLevel, public ::testing::WithParamInterface<Exit> {};

TEST_P(DressUpExit, LeavesForItsScene) {
    enterPlay();
    choose(1, 1);
    play.seconds(1.0f);
    // A marker that neither exit would write: next must leave the 7 alone, and home must replace
    // it with 3.
    test.store().setInt("HandPointerPosition", 7);
    trace.clear();
    test.tap(menus_test::MenuEngine::centreOf(GetParam().home ? *level->homeButton : *level->nextButton));
    test.frames(20);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().scene);
    EXPECT_EQ(test.store().getInt("HandPointerPosition", -1), GetParam().home ? 3 : 7);
    // The order matters to the ear: effects stopped after the click would cut off the click
    // itself.
    EXPECT_TRUE(trace.inOrder({R"("ev":"effects-stop")", kSelection, R"("ev":"scene")"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, DressUpExit,
                         ::testing::Values(Exit{"Home", true, "GamePlaySceneSelection"},
                                           Exit{"Next", false, "GamePlayScenePizza"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressUpLevel, TheBackKeyClosesAnOpenGridAndOtherwiseKeepsTheGirlAsSheIs) {
    enterPlay();
    pressCategory(2);
    play.tap("up");
    test.engine().queueBackKey();
    // The key is only queued above, so frames have to run before its effect can be checked.
    test.frames(2);
    EXPECT_FALSE(gridShows());
    EXPECT_FALSE(play.find("up")->isVisible());
    EXPECT_TRUE(shownPictures().empty());
    pressCategory(2);
    EXPECT_EQ(shownPictures(), page(2, 5)) << "the page it was on";
    tapPicture(2, 6);
    trace.clear();
    test.engine().queueBackKey();  // mid-flight, the grid already closed
    play.seconds(1.0f);
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneDressUp");
    EXPECT_EQ(count({sound("sounds/dressUp/speaking/1.mp3")}), 1u) << "the clip still lands";
    EXPECT_TRUE(wears("hairCatcher").ends_with("dressUp/catchers/6.png"));
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
}

// The level drawn on an offscreen screen, so that photos are taken.
class DrawnDressUpLevel : private testing_support::DrawnScreen, public DressUpLevel {
protected:
    // The screen is the first base, so it is made before the harness builds the level and
    // destroyed after it. Swapping the bases would reverse that.
    DrawnDressUpLevel() : DrawnScreen(960, 640) {}
    // The engine belongs to the fixture's harness, so it can be joined to the screen only once
    // both bases are built.
    void SetUp() override { drawWith(test.engine()); }
    // Taps the camera and runs the frames up to a photo's answer.
    void tapCamera() {
        test.tap(menus_test::MenuEngine::centreOf(*level->cameraButton));
        test.frames(eng::Engine::kCaptureAnswerFrames - 1);
    }
    // Looks at the level's direct children alone and knows the preview by its texture's file name.
    bool previewShows() {
        for (const eng::Node* child : level->getChildren())
            if (auto* sprite = dynamic_cast<const eng::Sprite*>(child);
                sprite && sprite->getTexture() && sprite->getTexture()->path().ends_with(kGalleryImageName))
                return true;
        return false;
    }
};

TEST_F(DrawnDressUpLevel, TheCameraWaitsForAChoiceAndEachPhotoDisarmsIt) {
    enterPlay();
    tapCamera();
    EXPECT_TRUE(trace.matching({kCameraSound}).empty()) << "nothing chosen yet";
    EXPECT_TRUE(trace.matching({R"("ev":"capture")"}).empty());

    choose(3, 2);
    play.seconds(1.0f);
    trace.clear();
    tapCamera();
    // Touches are switched off before the shutter sound and back on after the capture, so nothing
    // can be pressed while the picture is being taken.
    EXPECT_TRUE(trace.inOrder({R"("key":"touchState","value":false)", kCameraSound,
                               R"("path":"sounds/completion.mp3")", R"("ev":"capture")",
                               R"("key":"touchState","value":true)"}));
    ASSERT_EQ(count({R"("ev":"capture")", R"("ok":true)"}), 1u);
    for (const eng::Node* shown : std::initializer_list<const eng::Node*>{
             level->cameraButton, level->homeButton, level->nextButton, level->soundMenu, play.find("dressUpBtns")})
        EXPECT_TRUE(shown->isVisible()) << "back after the photo";
    EXPECT_FALSE(level->photoFrame->isVisible());
    EXPECT_TRUE(previewShows());

    trace.clear();
    tapCamera();
    EXPECT_TRUE(trace.matching({kCameraSound}).empty()) << "disarmed by the photo";
    choose(0, 1);
    play.seconds(1.0f);
    tapCamera();
    // Counts both taps since the trace was cleared, the disarmed one and this one, so exactly one
    // sound is right.
    EXPECT_EQ(count({kCameraSound}), 1u) << "armed again by the next choice";
}

TEST_F(DrawnDressUpLevel, APhotoWithTheGridOpenClosesAllOfTheGridAfterwards) {
    enterPlay();
    choose(4, 3);
    play.seconds(1.0f);
    pressCategory(1);
    // The second page is opened so that more than the grid's first state has to be put away: both
    // arrows and a page that was turned to.
    play.tap("up");
    ASSERT_TRUE(gridShows());
    tapCamera();
    ASSERT_EQ(count({R"("ev":"capture")", R"("ok":true)"}), 1u);
    EXPECT_FALSE(gridShows());
    EXPECT_FALSE(play.find("up")->isVisible());
    EXPECT_FALSE(play.find("down")->isVisible());
    EXPECT_TRUE(shownPictures().empty());
}

TEST_F(DrawnDressUpLevel, ThePhotoGivesTheBannerSqueezeBackAfterwards) {
    enterPlay();
    test.store().setBool("scaleY", true);
    test.store().setInt("adData", 64);
    // The two stored values take effect through this call, which works out the level's scale from
    // them.
    level->setSceneScale(level);
    const float squeezed = level->getScaleY();
    // Guards the test itself: without a real squeeze the comparison at the end would hold at 1.0
    // and prove nothing.
    ASSERT_LT(squeezed, 1.0f);
    choose(0, 4);
    play.seconds(1.0f);
    tapCamera();
    ASSERT_EQ(count({R"("ev":"capture")", R"("ok":true)"}), 1u);
    EXPECT_FLOAT_EQ(level->getScaleY(), squeezed);
    EXPECT_FLOAT_EQ(level->getScaleX(), 1.0f);
}

}  // namespace
