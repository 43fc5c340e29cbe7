/*
 * Checks the main menu through the engine's trace and through the menu's own nodes. The first test
 * runs the full launch and pins the order of events inside the entry frame and the frames of the
 * later animations. The others use a fixture that fades the menu in on a headless engine, then
 * drive it with queued touches and stored flags and compare trace lines and node state. Expected
 * times are exact frame numbers at 30 frames a second, so a changed delay or fade length fails
 * here. Promotion outlives a single test, so each test drops its instance at the end.
 */
#include "MenuScreens.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/MenuItem.hpp"
#include "host/GameHost.hpp"
#include "menus/MainMenu.hpp"
#include "promo/Promotion.hpp"
#include "promo/mainAd.hpp"
#include "support/HeadlessRun.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Frames = std::vector<std::int64_t>;
using testing_support::TraceRecorder;

// Fragments of trace lines, not whole lines: the frame number at the start of a line is left out,
// so one fragment finds the event whenever it happens.
const char* kSelection = R"("ev":"effect","path":"sounds/selection.mp3")";
const char* kWelcome = R"("ev":"effect","path":"sounds/welcome.mp3")";
const char* kMenuMusic = R"("ev":"music","op":"play","path":"sounds/bg.mp3")";
const char* kPublisherApps = R"("ev":"url","url":"market://search?q=pub:Orlaby")";
const char* kSceneEvent = R"("ev":"scene")";

// anim("Girl0", "Breathing", true) gives
// "ev":"anim","node":"Girl0","name":"Breathing","loop":true, with the fields in the order in which
// the trace writes them.
std::string anim(const char* node, const char* name, bool loop) {
    return std::string(R"("ev":"anim","node":")") + node + R"(","name":")" + name + R"(","loop":)" +
           (loop ? "true" : "false");
}

// Whether each piece appears in a later line than the one before it.
bool inOrder(const std::vector<std::string>& lines, std::initializer_list<std::string> pieces) {
    auto line = lines.begin();
    for (const std::string& piece : pieces) {
        line = std::find_if(line, lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
        if (line == lines.end()) return false;
        // Steps past the match, so one line cannot serve two pieces and a piece listed twice needs
        // two separate lines.
        ++line;
    }
    return true;
}

std::vector<std::string> linesOfFrame(const TraceRecorder& trace, std::int64_t frame) {
    // The comma after the number ends it: a search for frame 19 does not pick up frame 192.
    return trace.matching({R"({"f":)" + std::to_string(frame) + ","});
}

// The launch reaches the main menu in frame 192 (the splash's six seconds after the policy's
// 0.4 s); its fade ends 15 frames later.
constexpr std::int64_t kMenuFrame = 192;
// At 30 frames a second 0.4 s is 12 frames and six seconds are 180, which makes 192; the fade's 15
// frames make 207. The welcome, the title and the loops are timed from here, not from the scene
// event.
constexpr std::int64_t kEntryFinished = kMenuFrame + 15;

TEST(MainMenuAfterTheSplash, BecomesVisibleInItsOrderThenWelcomesThenAnimates) {
    TraceRecorder trace;
    testing_support::TempFolder data;
    // 9.5 s is 285 frames, enough for the last expected event at 207 + 60 = 267.
    const host::RunnerOptions options = testing_support::headlessOptions(9.5, data);
    host::GameHost game(options, std::nullopt);
    ASSERT_EQ(game.run(), 0);

    // Stops the test when the arrival has moved, since the expectations below all count from this
    // frame.
    ASSERT_EQ(trace.framesOf({R"("ev":"scene","name":"MainMenu")"}), Frames{kMenuFrame});
    // The search stays inside one frame's lines, so it checks the order of the calls made while
    // the menu becomes visible, not just that they happen.
    EXPECT_TRUE(inOrder(linesOfFrame(trace, kMenuFrame),
                        {R"("ev":"screen","name":"MainMenu")", kMenuMusic,
                         R"("key":"HandPointerPosition","value":0)", R"("key":"bannerAllowed","value":true)",
                         R"("key":"isAdShowing","value":false)", R"("key":"isOnMain","value":true)",
                         R"(\"hideAd\")", R"("ev":"screen","name":"mainAd")"}));
    // The girls' timelines begin with their first step.
    EXPECT_EQ(trace.framesOf({anim("Girl0", "Breathing", true)}), Frames{kMenuFrame + 1});
    EXPECT_EQ(trace.framesOf({anim("Girl1", "Breathing", true)}), Frames{kMenuFrame + 1});
    // The welcome is due at 237, the title at 252 and the loops at 267.
    EXPECT_EQ(trace.framesOf({kWelcome}), Frames{kEntryFinished + 30});
    EXPECT_EQ(trace.framesOf({R"("name":"title_in","loop":false)"}), Frames{kEntryFinished + 45});
    const Frames loops{kEntryFinished + 60};
    EXPECT_EQ(trace.framesOf({R"("name":"ani1","loop":true)"}), loops);
    EXPECT_EQ(trace.framesOf({R"("name":"titleAni","loop":true)"}), loops);
    EXPECT_EQ(trace.framesOf({anim("Girl0", "MainAni", true)}), loops);
    EXPECT_EQ(trace.framesOf({anim("Girl1", "MainAni", true)}), loops);
    EXPECT_TRUE(trace.matching({R"("ev":"log","tag":"timeline")"}).empty()) << "every animation name is in its file";
    Promotion::destroyInstance();
}

// The menu entered through the usual fade on a headless engine; frames count from its scene
// event.
class MainMenuScreen : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the promotion goes while the
    // engine in test still exists.
    ~MainMenuScreen() override { Promotion::destroyInstance(); }

    // Hands its results over in members because ASSERT_NE can only be used in a function that
    // returns nothing. Call it once before touching menu, which is null until then.
    void enter() {
        test.engine().director().replaceSceneWithFade(MainMenu::createScene());
        test.frame();
        // frameNumber() is already the next frame to run, so the frame that brought the scene in
        // is one less.
        entered = test.frameNumber() - 1;
        menu = dynamic_cast<MainMenu*>(test.runningScene()->getChildren().front());
        ASSERT_NE(menu, nullptr);
    }
    // After the welcome and once the more-apps panel lets touches through.
    void enterAndSettle() {
        enter();
        // Five seconds, well past the last entry animation at 15 + 60 = 75 frames.
        test.frames(150);
    }
    Frames after(std::initializer_list<std::string> pieces) const {
        Frames frames = trace.framesOf(pieces);
        // Turns absolute frames into frames since entry, so the tests do not depend on when
        // enter() was called.
        for (auto& f : frames) f -= entered;
        return frames;
    }
    eng::Vec2 centreOf(const eng::Node* node) {
        // Records the failure but carries on, as a function with a result cannot use ASSERT; the
        // origin is returned so that a missing button is not dereferenced.
        EXPECT_NE(node, nullptr);
        return node ? menus_test::MenuEngine::centreOf(*node) : eng::Vec2{};
    }

    // Declared before the engine, so it is recording when the engine starts and is destroyed after
    // it.
    TraceRecorder trace;
    menus_test::MenuEngine test;
    // Borrowed from the running scene; the fixture never deletes it.
    MainMenu* menu = nullptr;
    std::int64_t entered = 0;
};

TEST_F(MainMenuScreen, SetUpBuildsTheEdgeBoxListenersAndHeldGirls) {
    enter();
    ASSERT_NE(menu->edgeBody, nullptr);
    EXPECT_EQ(menu->edgeBody->size(), eng::Size(960, 840));
    EXPECT_EQ(menu->edgeBody->borderWidth(), 3.0f);
    EXPECT_EQ(menu->edgeBody->material().density, eng::kDefaultPhysicsMaterial.density);
    // The edge box is the one body in the world at this point.
    EXPECT_EQ(test.runningScene()->getPhysicsWorld()->bodyCount(), 1u);
    EXPECT_TRUE(test.engine().events().isAccelerometerEnabled());
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(menu->girls[i], nullptr);
        EXPECT_EQ(menu->girls[i]->getName(), "Girl" + std::to_string(i));
        ASSERT_NE(menu->girlPoseTimelines[i], nullptr);
        // The pose timelines exist but are held at frame 0.
        EXPECT_FALSE(menu->girlPoseTimelines[i]->isPlaying());
        EXPECT_EQ(menu->girlPoseTimelines[i]->getCurrentFrame(), 0);
    }
    EXPECT_EQ(test.store().getBool("bannerAllowed"), true);
}

TEST_F(MainMenuScreen, BecomingVisiblePutsEveryPartInPlace) {
    enter();
    ASSERT_NE(menu->soundItem, nullptr);
    EXPECT_EQ(menu->soundItem->getPosition(), eng::Vec2(53.46f, 555.0f));
    ASSERT_NE(menu->heartTrail, nullptr);
    EXPECT_EQ(menu->heartTrail->getParent(), menu);
    // Trail, menu root and panel share one parent, so their orders compare directly: root 0,
    // hearts 6, panel 30.
    EXPECT_EQ(menu->heartTrail->getLocalZOrder(), 6);
    EXPECT_EQ(menu->heartTrail->getPosition(), eng::Vec2(480, 320));
    EXPECT_FALSE(menu->heartTrail->isActive());
    ASSERT_NE(menu->menuRoot, nullptr);
    EXPECT_EQ(menu->menuRoot->getParent(), menu);
    EXPECT_EQ(menu->menuRoot->getLocalZOrder(), 0);
    ASSERT_NE(menu->promoPanel, nullptr);
    EXPECT_EQ(menu->promoPanel->getParent(), menu);
    EXPECT_EQ(menu->promoPanel->getLocalZOrder(), 30);
    EXPECT_EQ(menu->getScaleY(), 1.0f);
}

TEST_F(MainMenuScreen, TheWelcomeComesEvenWithTheMusicOff) {
    test.store().setBool("soundState", false);
    enter();
    test.frames(80);
    EXPECT_TRUE(trace.matching({kMenuMusic}).empty());
    // The same 45 frames as in the full launch, where 237 - 192 = 45: muted music must not shift
    // or drop the welcome.
    EXPECT_EQ(after({kWelcome}), Frames{15 + 30});
}

TEST_F(MainMenuScreen, HeartsFollowTheFingerUntilItLifts) {
    enterAndSettle();
    test.touch(eng::Engine::TouchPhase::Began, {300, 200});
    // A queued touch is dispatched by the next frame, so each step needs its own frame before the
    // trail is checked.
    test.frame();
    EXPECT_TRUE(menu->heartTrail->isActive());
    EXPECT_EQ(menu->heartTrail->getPosition(), eng::Vec2(300, 200));
    test.touch(eng::Engine::TouchPhase::Moved, {340, 260});
    test.frame();
    EXPECT_EQ(menu->heartTrail->getPosition(), eng::Vec2(340, 260));
    // Ends the touch as Cancelled, not Ended, so the trail must also stop when the touch is taken
    // away.
    test.touch(eng::Engine::TouchPhase::Cancelled, {340, 260});
    test.frame();
    EXPECT_FALSE(menu->heartTrail->isActive());
}

TEST_F(MainMenuScreen, TheMoreButtonOpensThePublishersAppsEachTimeAndTheMenuStays) {
    enterAndSettle();
    // Forgets the sounds of the entry, so that the counts below cover the two taps alone.
    trace.clear();
    test.tap(centreOf(menu->moreButton));
    // The second tap shows that the button still works after the first.
    test.tap(centreOf(menu->moreButton));
    test.frames(30);
    EXPECT_EQ(trace.matching({kPublisherApps}).size(), 2u);
    EXPECT_TRUE(inOrder(trace.lines(), {R"("ev":"effects-stop")", kSelection, kPublisherApps,
                                        R"("ev":"effects-stop")", kSelection, kPublisherApps}));
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
    EXPECT_EQ(test.runningScene()->traceName(), "MainMenu");
}

TEST_F(MainMenuScreen, PlayGoesToTheLevelSelection) {
    enterAndSettle();
    trace.clear();
    test.addWitness();
    test.tap(centreOf(menu->playButton));
    // Scene touch is switched off before the new scene comes in, so a further tap during the
    // change finds it refused.
    EXPECT_TRUE(inOrder(trace.lines(), {R"("ev":"effects-stop")", kSelection, R"("key":"touchState","value":false)",
                                        R"("ev":"scene","name":"GamePlaySceneSelection")"}));
    test.frames(20);
    EXPECT_FALSE(test.witnessHears()) << "every input listener goes";
}

// A stored flag together with the value at which the menu must refuse touches. The value is needed
// because the two flags work in opposite directions.
struct Refusal {
    const char* name;
    const char* key;
    bool value;
};

class RefusedTouch : public MainMenuScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedTouch, DoesNothingNotEvenHearts) {
    enterAndSettle();
    // Set after the menu has settled, so the entry runs as usual and the flag is what the touch
    // meets.
    test.store().setBool(GetParam().key, GetParam().value);
    trace.clear();
    for (const eng::Node* button : {menu->moreButton, menu->playButton}) {
        test.touch(eng::Engine::TouchPhase::Began, centreOf(button));
        test.frame();
        // Checked while the finger is still down, the moment at which the trail would be active on
        // an accepted touch.
        EXPECT_FALSE(menu->heartTrail->isActive());
        EXPECT_EQ(menu->heartTrail->getParticleCount(), 0u);
        test.touch(eng::Engine::TouchPhase::Ended, centreOf(button));
        test.frame();
    }
    // Another second, so that a delayed sound, page or scene change would still be caught.
    test.frames(30);
    EXPECT_TRUE(trace.matching({R"("ev":"effect")"}).empty());
    EXPECT_TRUE(trace.matching({R"("ev":"url")"}).empty());
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
}

INSTANTIATE_TEST_SUITE_P(States, RefusedTouch,
                         ::testing::Values(Refusal{"WhileAnAdIsShowing", "isAdShowing", true},
                                           Refusal{"WhileSceneTouchIsOff", "touchState", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
