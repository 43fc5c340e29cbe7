/*
 * Plays level 4, the pizza kitchen, on a headless engine and checks the trace it leaves, the nodes
 * on the screen and the scene it goes to. A table gives the steps in play order. The fixture waits
 * for a step's pulse, or for the hand at the oven, then clears the trace and taps the target, so
 * what is read afterwards starts at that tap. GoogleTest builds a fresh fixture for each test, so
 * a test of a later step first plays the steps before it. The camera test adds an offscreen
 * screen, because a photo needs a drawn picture.
 */
#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"

#include "core/PhotoFile.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/LevelUp.hpp"
#include "menus/MenuScreens.hpp"
#include "support/DrawnScreen.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::Vec2;

const char* kSelection = R"("path":"sounds/selection.mp3")";
const char* kOvenButton = R"("path":"sounds/pizza/button-machine.mp3")";
const char* kReward = R"("path":"sounds/completion.mp3")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";

// The node is fixed to the kitchen, so the girls' animations are spelled out in the tests that
// need them. For cut1 and false the piece ends in "name":"cut1","loop":false.
std::string played(const std::string& animation, bool loop) {
    return R"("ev":"anim")" + std::string(R"(,"node":")") + "pizzaMaking" + R"(","name":")" + animation +
           R"(","loop":)" + (loop ? "true" : "false");
}
std::string kitchenOnce(const std::string& animation) { return played(animation, false); }
std::string kitchenLooped(const std::string& animation) { return played(animation, true); }
// Stops after the path, so it matches the sound whether it is looped or played once.
std::string sound(const std::string& path) { return R"("path":")" + path + R"(")"; }

struct Step {
    const char* name;
    const char* target;  // its node's path in the kitchen
    const char* pulse;  // looped while the step waits for its tap; none for the oven
    const char* start;  // the animation the tap starts
    bool ovenPress;     // pressed with the oven's button sound, not the selection sound
    // What the chain plays after the start animation, in this order.
    std::vector<std::string> chain;
    float secondsToLast;  // from the tap to the last of the chain
    // Voices are counted and not listed in the chain, because the file is picked at random and its
    // place is not checked.
    int expressions;          // random expression voices heard in the chain
};

// Rows stand in play order, which playUpTo and the full run depend on. The knife has three rows on
// one node, told apart by pulse and start animation. The spoon's path leads through bowl2, because
// it hangs on that bowl.
const std::vector<Step>& steps() {
    static const std::vector<Step> table = {
        {"cut1", "knife", "knifeAni1", "cut1", false,
         {sound("sounds/pizza/knife-sound.mp3"), R"("ev":"effects-stop")", kReward, kitchenOnce("onionCome"),
          kitchenLooped("knifeAni2")},
         5.8f, 1},
        {"cut2", "knife", "knifeAni2", "cut2", false,
         {sound("sounds/pizza/knife-sound.mp3"), R"("ev":"effects-stop")", kReward, kitchenOnce("potatoCome"),
          kitchenLooped("knifeAni3")},
         5.13333f, 1},
        {"cut3", "knife", "knifeAni3", "cut3", false,
         {sound("sounds/pizza/knife-sound.mp3"), R"("ev":"effects-stop")", kReward, kitchenOnce("cuttingDone"),
          kitchenOnce("itemsCome"), kitchenLooped("floorAni"), sound("sounds/pizza/speaking/add-flour.mp3")},
         7.0f, 1},
        {"flour", "flour", "floorAni", "floorMve", false,
         {sound("sounds/pizza/salt-pouring.mp3"), R"("ev":"effects-stop")", kReward, kitchenLooped("oilAni"),
          sound("sounds/pizza/speaking/put-oil.mp3")},
         4.2326f, 1},
        {"oil", "oil", "oilAni", "oilMove", false,
         {sound("sounds/pizza/cream-pour.mp3"), R"("ev":"effects-stop")", kReward, kitchenLooped("saltAni")}, 4.23266f,
         1},
        {"salt", "salt", "saltAni", "saltMove", false,
         {sound("sounds/pizza/salt-pouring.mp3"), R"("ev":"effects-stop")", kReward, kitchenLooped("bowlAni1")},
         4.2333f, 0},
        {"bowl1", "bowl1", "bowlAni1", "cheeseDrop", false,
         {sound("sounds/pizza/cream-pour.mp3"), kReward, kitchenOnce("itemsGo"), kitchenLooped("spoonAni"),
          sound("sounds/pizza/speaking/mix-ingrediabts.mp3")},
         4.166f, 0},
        {"spoon", "bowl2/spoon", "spoonAni", "spoonMove", false,
         {sound("sounds/pizza/cream-pour.mp3"), kReward, kitchenLooped("bowlAni2")}, 4.83333f, 0},
        {"bowl2", "bowl2", "bowlAni2", "putFour", false,
         {sound("sounds/pizza/flourPur.mp3"), kReward, kitchenOnce("rollerCome"), kitchenLooped("rollerAni"),
          sound("sounds/pizza/speaking/make-pizza-shape.mp3")},
         4.166f, 0},
        {"roller", "roller", "rollerAni", "rollerMove", false,
         {sound("sounds/pizza/speaking/make-it-round.mp3"), kReward, kitchenOnce("knifeScreencome"),
          kitchenOnce("bowlCome3"), kitchenLooped("biwlAni3"), sound("sounds/pizza/speaking/vegetables-cutted.mp3")},
         6.1333f, 0},
        {"bowl3", "bowl3", "biwlAni3", "utVegetables", false,
         {sound("sounds/pizza/flourPur.mp3"), kReward, kitchenOnce("ovenCome")}, 2.666f, 0},
        {"ovenStart", "oven", nullptr, "ovenOn", true,
         {sound("sounds/pizza/Microwave Sounds.mp3")}, 0.1666f, 1},
        {"ovenTakeOut", "oven", nullptr, "pizaBaked", true,
         {kReward, sound("sounds/pizza/speaking/yummy-pizza-done.mp3"), sound("sounds/star-particles-2.mp3"),
          R"("name":"ToyRewardGiven","loop":false)"},
         5.0f, 1},
    };
    return table;
}

// Level 4 on the headless engine, from its entry on.
class PizzaLevel : public ::testing::Test {
protected:
    // Runs frames until a line with every piece is traced (now or before); false when it never comes.
    bool runUntil(std::initializer_list<std::string> pieces, int maxFrames = 600) {
        // A line that is already in the trace ends the wait at once, without running a frame.
        // Since tapWhenArmed clears the trace, that reaches back no further than the last tap.
        return !trace.matching(pieces).empty() || play.waitFor(pieces, maxFrames);
    }
    // Where the step's target can be tapped: its box's middle on the screen.
    static Vec2 middleOf(const eng::Node* node) { return menus_test::MenuEngine::centreOf(*node); }
    // Waits until the step is armed (its pulse plays, or the hand shows at the oven) and taps it.
    void tapWhenArmed(const Step& step) {
        if (step.pulse) {
            ASSERT_TRUE(runUntil({kitchenLooped(step.pulse)})) << step.name;
        } else {
            // An oven step has no pulse to wait for, so the hand's visibility is polled instead,
            // for up to 400 frames or about 13 seconds.
            for (int i = 0; i < 400 && !level->handPointer->isVisible(); ++i) test.frame();
            ASSERT_TRUE(level->handPointer->isVisible()) << step.name;
        }
        const eng::Node* target = play.find(step.target);
        ASSERT_NE(target, nullptr) << step.name;
        // Cleared after the wait, so the trace begins with the tap. The next step's pulse must
        // then be traced after this tap, and an older one cannot pass for it.
        trace.clear();
        test.tap(middleOf(target));
    }
    // Plays the steps before the one named, each tapped as soon as it is armed.
    void playUpTo(const char* name) {
        // Ends with the tap on the step before. Its chain has yet to run, so callers wait for the
        // named step's pulse themselves.
        for (const Step& step : steps()) {
            if (std::string(step.name) == name) return;
            tapWhenArmed(step);
        }
    }
    // Gives the first frame that has the piece, or -1 when it was not traced, which compares as
    // earlier than a real frame.
    std::int64_t frameOf(const std::string& piece) {
        const std::vector<std::int64_t> frames = trace.framesOf({piece});
        return frames.empty() ? -1 : frames.front();
    }

    // Has to stay the first member: the references and the level pointer below are initialised
    // from it, in the order of declaration.
    testing_support::LevelHarness play{&GamePlayScenePizza::createScene};
    menus_test::MenuEngine& test = play.engine();
    testing_support::TraceRecorder& trace = play.trace();
    GamePlayScenePizza* level = play.level<GamePlayScenePizza>();
};

// Frames of the 30 a second that a wait of so many seconds takes, give or take the one it ends in.
void expectSeconds(std::int64_t frames, float seconds, const char* what) {
    // Allows one frame and a little for rounding. 5.8 s is 174 frames, so 173 to 175 pass; 4.2326
    // s is 126.978 frames, so 126 and 127 pass.
    EXPECT_NEAR(static_cast<double>(frames), seconds * 30.0, 1.01) << what;
}

TEST_F(PizzaLevel, IntroBringsTheGirlsAndTheKnifeAndArmsTheFirstCut) {
    ASSERT_TRUE(runUntil({kitchenLooped("knifeAni1")}));
    EXPECT_TRUE(trace.inOrder({R"("ev":"screen","name":"GamePlayScenePizza")", R"("ev":"effects-stop")",
                               R"("path":"sounds/pizza/speaking/start.mp3")", R"("name":"curtainsAni","loop":true)",
                               R"("name":"girlsCome","loop":false)", R"("node":"girl1","name":"ani1","loop":false)",
                               R"("node":"girl2","name":"breathing","loop":true)", R"("name":"knifeCome","loop":false)",
                               R"("name":"knifeAni1","loop":true)",
                               R"("path":"sounds/pizza/speaking/vegetables-cutted.mp3")"}));
    // Both waits run from the voice line: 1.2 s is 36 frames and 2.2 s is 66, so the pulse starts
    // 30 frames after the knife begins to come in.
    const std::int64_t start = frameOf("sounds/pizza/speaking/start.mp3");
    expectSeconds(frameOf(kitchenOnce("knifeCome")) - start, 1.2f, "the knife comes");
    expectSeconds(frameOf(kitchenLooped("knifeAni1")) - start, 2.2f, "the knife is armed");
    EXPECT_FALSE(level->handPointer->isVisible());
}

TEST_F(PizzaLevel, GirlsTakeTurnsForEver) {
    ASSERT_TRUE(runUntil({R"("ev":"anim","node":"girl1","name":"ani1")"}));
    const std::int64_t first = frameOf(R"("node":"girl1","name":"ani1")");
    // A turn lasts 6.6666 s, or 200 frames. Girl 2 follows 200 frames after girl 1's first turn
    // and girl 1 comes again at 400, so 420 frames hold one turn of girl 2 and two of girl 1.
    test.frames(420);
    const std::vector<std::int64_t> girl2 = trace.framesOf({R"("node":"girl2","name":"ani1")"});
    const std::vector<std::int64_t> girl1Breath = trace.framesOf({R"("node":"girl1","name":"breathing","loop":true)"});
    ASSERT_EQ(girl2.size(), 1u);
    ASSERT_EQ(girl1Breath.size(), 1u);
    expectSeconds(girl2.front() - first, 6.6666f, "girl 2's turn");
    // Girl 1 goes back to breathing on the very frame on which girl 2 starts, so the two change
    // over together.
    EXPECT_EQ(girl1Breath.front(), girl2.front());
    EXPECT_EQ(trace.framesOf({R"("node":"girl1","name":"ani1")"}).size(), 2u) << "girl 1's turn again";
}

TEST_F(PizzaLevel, FullPlaythroughRunsEveryStepInOrderAndEndsInThePopupForLevel4) {
    const std::regex expression(R"("path":"sounds/expressions/[0-8]\.mp3")");
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.name);
        tapWhenArmed(step);
        // A failed ASSERT in tapWhenArmed leaves just that helper, so the test has to end itself
        // here.
        if (HasFatalFailure()) return;
        const std::int64_t tapped = frameOf(kitchenOnce(step.start));
        ASSERT_GE(tapped, 0);
        EXPECT_TRUE(trace.inOrder({step.ovenPress ? kOvenButton : kSelection, kitchenOnce(step.start).c_str()}));
        const std::string& next = step.chain.back();
        ASSERT_TRUE(runUntil({next}));
        std::vector<const char*> order;
        for (const std::string& piece : step.chain) order.push_back(piece.c_str());
        // Presence is checked first, because frameOf gives -1 for a missing piece and -1 would
        // pass the order check below as an early frame.
        EXPECT_TRUE(std::all_of(order.begin(), order.end(), [&](const char* piece) {
            return !trace.matching({piece}).empty();
        }));
        // Compares first appearances, and two pieces on the same frame pass, since a sound and an
        // animation may start together.
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_LE(frameOf(order[i - 1]), frameOf(order[i])) << order[i - 1] << " before " << order[i];
        int heard = 0;
        for (const std::string& line : trace.lines()) heard += std::regex_search(line, expression) ? 1 : 0;
        EXPECT_EQ(heard, step.expressions) << "random expression voices";
        expectSeconds(frameOf(next) - tapped, step.secondsToLast, "the chain's waits");
    }
    // The popup is found by its type among the level's children. The last row's chain ends with
    // the popup's animation, so it is there by now.
    LevelUp* popup = nullptr;
    for (eng::Node* child : level->getChildren())
        if (auto* found = dynamic_cast<LevelUp*>(child)) popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber, 4);
    EXPECT_EQ(popup->getLocalZOrder(), 20);
    // The two buttons are put away by their scale and the sound menu by its visibility, so they
    // are checked in different ways.
    EXPECT_EQ(level->homeButton->getScale(), 0.0f);
    EXPECT_EQ(level->nextButton->getScale(), 0.0f);
    EXPECT_FALSE(level->soundMenu->isVisible());
    // The trace goes back to the last tap, so this covers the time from the take-out to the popup.
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty()) << "the level itself writes no position";
}

TEST_F(PizzaLevel, ATapOnAnUnarmedItemOnlyMovesTheSparkle) {
    ASSERT_TRUE(runUntil({kitchenLooped("knifeAni1")}));
    test.frames(30);
    const Vec2 board{470, 160};
    trace.clear();
    test.tap(board);
    test.frames(30);
    EXPECT_EQ(level->touchSparkle->getPosition(), board);
    // The closing quote matters: without it the piece would match effects-stop lines too.
    EXPECT_TRUE(trace.matching({R"("ev":"effect")"}).empty());
    // Names the kitchen's node, because the girls go on with their own animations whatever is
    // tapped.
    EXPECT_TRUE(trace.matching({R"("ev":"anim","node":"pizzaMaking")"}).empty());
    test.tap(middleOf(play.find("knife")));
    EXPECT_EQ(trace.matching({kitchenOnce("cut1")}).size(), 1u) << "the knife is still armed";
}

TEST_F(PizzaLevel, TheKnifeReactsExactlyThreeTimesEachAfterItWasArmedAgain) {
    ASSERT_TRUE(runUntil({kitchenLooped("knifeAni1")}));
    const Vec2 knife = middleOf(play.find("knife"));
    // Tapping where the knife waits, again and again, until the flour is armed.
    for (int i = 0; i < 80 && trace.matching({kitchenLooped("floorAni")}).empty(); ++i) {
        // 80 rounds of 8 frames make 640. The three cuts take 5.8, 5.13333 and 7.0 s, together 538
        // frames, so there is time for all of them and for the flour to be armed.
        test.tap(knife);
        test.frames(8);
    }
    for (const char* cut : {"cut1", "cut2", "cut3"})
        EXPECT_EQ(trace.framesOf({kitchenOnce(cut)}).size(), 1u) << cut;
    // A new cut must come after its own pulse. A tap made during the cut before is dropped and not
    // kept for later.
    EXPECT_LT(frameOf(kitchenLooped("knifeAni2")), frameOf(kitchenOnce("cut2")));
    EXPECT_LT(frameOf(kitchenLooped("knifeAni3")), frameOf(kitchenOnce("cut3")));
    // The trace is not cleared in this test, so three press sounds stand for the whole run of
    // taps.
    EXPECT_EQ(trace.matching({kSelection}).size(), 3u) << "no other tap on the knife was taken";
}

TEST_F(PizzaLevel, BowlOneTappedTwiceDropsTheCheeseOnce) {
    playUpTo("bowl1");
    ASSERT_TRUE(runUntil({kitchenLooped("bowlAni1")}));
    const Vec2 bowl = middleOf(play.find("bowl1"));
    trace.clear();
    test.tap(bowl);
    // No frames are asked for between the two taps, so the first tap itself has to disarm the
    // bowl, without waiting for the animation.
    test.tap(bowl);
    test.frames(20);
    EXPECT_EQ(trace.matching({kitchenOnce("cheeseDrop")}).size(), 1u);
    EXPECT_EQ(trace.matching({kSelection}).size(), 1u);
}

TEST_F(PizzaLevel, TheSpoonIsHitWhereverTheBowlHoldingItStands) {
    playUpTo("spoon");
    ASSERT_TRUE(runUntil({kitchenLooped("spoonAni")}));
    const Vec2 spoonBefore = middleOf(play.find("bowl2/spoon"));
    eng::Node* bowl = play.find("bowl2");
    // Moves just the bowl. The spoon hangs on it and goes along, so the tap has to be tested
    // against where the spoon stands now and not against a place kept from before.
    bowl->setPosition(bowl->getPosition() + Vec2{-250, 120});
    test.frames(2);
    const Vec2 spoonAfter = middleOf(play.find("bowl2/spoon"));
    // Without a clear shift the old and new places could overlap, and the missed tap below would
    // prove nothing. The limit of 200 leaves some slack in the 250 points moved.
    ASSERT_GT(spoonBefore.x - spoonAfter.x, 200.0f) << "the spoon moved with its bowl";
    trace.clear();
    test.tap(spoonBefore);
    test.frames(5);
    // The miss must not use up the arming either, or the tap on the new place would start nothing.
    EXPECT_TRUE(trace.matching({kitchenOnce("spoonMove")}).empty()) << "nothing where the spoon was";
    test.tap(spoonAfter);
    test.frames(5);
    EXPECT_EQ(trace.matching({kitchenOnce("spoonMove")}).size(), 1u);
}

TEST_F(PizzaLevel, TheHandShowsOnlyBeforeTheTwoOvenTaps) {
    for (const Step& step : steps()) {
        if (step.pulse) {
            ASSERT_TRUE(runUntil({kitchenLooped(step.pulse)})) << step.name;
            EXPECT_FALSE(level->handPointer->isVisible()) << step.name;
        }
        if (!step.pulse) {
            tapWhenArmed(step);
            // The position can still be read after the tap has hidden the hand. The x is fixed,
            // while y may be up to 3 points off because of the bobbing.
            EXPECT_NEAR(level->handPointer->getPosition().x, 869.0f, 0.01f) << "over the oven";
            EXPECT_NEAR(level->handPointer->getPosition().y, 366.0f, 3.0f) << "bobbing over the oven";
            EXPECT_FALSE(level->handPointer->isVisible()) << "hidden by the tap on " << step.name;
            // Compared as a std::string, because == between two char pointers would compare
            // addresses.
            if (step.start == std::string("ovenOn")) {
                // The take-out is not armed by the same tap.
                EXPECT_TRUE(trace.matching({kitchenOnce("pizaBaked")}).empty());
            }
            continue;
        }
        tapWhenArmed(step);
    }
}

// The level drawn on an offscreen screen, so that photos are taken.
class DrawnPizzaLevel : private testing_support::DrawnScreen, public PizzaLevel {
protected:
    DrawnPizzaLevel() : DrawnScreen(960, 640) {}
    // GoogleTest calls this after the fixture is constructed, so test already refers to a running
    // engine.
    void SetUp() override { drawWith(test.engine()); }
};

TEST_F(DrawnPizzaLevel, TheCameraTakesAPhotoOnlyWhileItShows) {
    ASSERT_TRUE(runUntil({kitchenLooped("knifeAni1")}));
    const Vec2 camera{55, 280};
    trace.clear();
    test.tap(camera);
    EXPECT_TRUE(trace.matching({R"("path":"sounds/camera.mp3")"}).empty()) << "hidden from the start";

    // Shown by the test itself, as the level keeps it hidden here. The same tap that did nothing
    // before must now take a photo.
    level->cameraButton->setVisible(true);
    test.tap(camera);
    // The photo's result does not come with the tap, so the checks wait for a number of frames
    // taken from the engine's own constant.
    test.frames(eng::Engine::kCaptureAnswerFrames - 1);
    EXPECT_TRUE(trace.inOrder({R"("path":"sounds/camera.mp3")", R"("ev":"capture")"}));
    ASSERT_EQ(trace.matching({R"("ev":"capture")", R"("ok":true)"}).size(), 1u);
    const std::initializer_list<const eng::Node*> buttons = {level->cameraButton, level->homeButton, level->nextButton,
                                                             level->soundMenu, level->touchSparkle};
    for (const eng::Node* shown : buttons)
        EXPECT_TRUE(shown->isVisible()) << "back after the photo";
    EXPECT_FALSE(level->photoFrame->isVisible());
    // The preview is known by its texture's file. Just the end of the path is compared, so the
    // folder in front does not matter, and sprites without a texture are passed over before path()
    // is called.
    bool previewed = false;
    for (const eng::Node* child : level->getChildren())
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(child);
            sprite && sprite->getTexture() && sprite->getTexture()->path().ends_with(kGalleryImageName))
            previewed = true;
    EXPECT_TRUE(previewed);
}

// Going out of the level from any point: home stores the level's position, next opens level 5.
struct Exit {
    const char* name;
    Vec2 button;
    const char* scene;
    bool writesPosition;
};

class PizzaLevelExit : public PizzaLevel, public ::testing::WithParamInterface<Exit> {};

TEST_P(PizzaLevelExit, LeavesMidStepWithoutThePopup) {
    // The flour is the fourth row, so the buttons are tried in the middle of the level, while an
    // item waits for its tap.
    playUpTo("flour");
    ASSERT_TRUE(runUntil({kitchenLooped("floorAni")}));
    // Drops the press sounds of the steps played so far, so the selection sound looked for below
    // must come from the button.
    trace.clear();
    test.tap(GetParam().button);
    test.frames(30);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().scene);
    EXPECT_TRUE(trace.matching({R"("name":"ToyRewardGiven","loop":false)"}).empty());
    // Touches go off first, then the effects stop, then the button's sound plays. The other way
    // round, the stop would cut that sound off.
    EXPECT_TRUE(trace.inOrder({R"("key":"touchState","value":false)", R"("ev":"effects-stop")", kSelection}));
    if (GetParam().writesPosition) {
        EXPECT_EQ(trace.matching({kPositionWrite, R"("value":4)"}).size(), 1u);
    } else {
        EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    }
}

// The last field must agree with the button: home writes 4 once, next writes no position. The name
// becomes the end of the test's name, so it has to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Buttons, PizzaLevelExit,
                         ::testing::Values(Exit{"Home", {55, 550}, "GamePlaySceneSelection", true},
                                           Exit{"Next", {55, 410}, "GamePlaySceneNuggets", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
