// The chains of the screens outside the levels stop with their screen: a screen left in the
// middle of one does nothing more, whatever was still to come.
#include "MenuScreens.hpp"

#include "menus/GamePlaySceneSelection.hpp"
#include "menus/GamePlaySceneSnapShot.hpp"
#include "menus/LevelUp.hpp"
#include "menus/MainMenu.hpp"
#include "menus/Policy.hpp"
#include "menus/Splash.hpp"
#include "promo/Promotion.hpp"
#include "promo/exitMenu.hpp"
#include "promo/mainAd.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the suite. The pointer that open returns is not owned: the scene or the host layer
// keeps the screen, and a null one stops the test at its first assertion.
struct LeftScreen {
    const char* name;
    // Puts the screen on the running scene (over a plain host layer where it needs one).
    std::function<eng::Node*(eng::Scene& scene, eng::Layer& host)> open;
    // How long the screen runs before it is left, in the middle of its chains.
    int frames;
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the row and does not dump
// the bytes of the struct.
void PrintTo(const LeftScreen& screen, std::ostream* stream) { *stream << screen.name; }

// The recorder is declared before the engine, so it is built first and destroyed last and hears
// the engine's whole life. The destructor's body runs before either member goes, so the promotion
// is destroyed while its engine still exists.
class ScreenLeftMidChain : public ::testing::TestWithParam<LeftScreen> {
protected:
    ~ScreenLeftMidChain() override { Promotion::destroyInstance(); }

    testing_support::TraceRecorder trace;
    menus_test::MenuEngine test;
};

TEST_P(ScreenLeftMidChain, DoesNothingMoreOnceItIsGone) {
    eng::Layer* host = test.scene().add(eng::Layer::create());
    eng::Node* screen = GetParam().open(test.scene(), *host);
    ASSERT_NE(screen, nullptr);
    test.frames(GetParam().frames);
    // The parent owned the screen, so the pointer must not be used after this. One more frame runs
    // before the trace is cleared, so lines written by the leaving itself do not count.
    screen->removeFromParent();
    test.frame();
    trace.clear();

    // Long enough for what was still due: the splash is left at frame 60, and its main menu would
    // come 180 frames after its start, 120 frames into this wait.
    test.frames(300);

    for (const char* kind : {"effect", "music", "scene", "screen", "anim", "java", "url"})
        EXPECT_TRUE(trace.matching({std::string(R"("ev":")") + kind + '"'}).empty()) << kind;
    // These two are looked up by their key, since the event kinds above do not name them.
    EXPECT_TRUE(trace.matching({R"("key":"touchState")"}).empty());
    EXPECT_TRUE(trace.matching({R"("key":"HandPointerPosition")"}).empty());
}

// A failed create gives null here and reaches the test's assertion, and nothing is added to the
// scene.
template <class Screen>
eng::Node* onScene(eng::Scene& scene, std::unique_ptr<Screen> screen) {
    return screen ? scene.add(std::move(screen)) : nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLeftMidChain,
    ::testing::Values(
        LeftScreen{"PolicyBeforeTheSplash", [](eng::Scene& s, eng::Layer&) { return onScene(s, Policy::create()); }, 3},
        LeftScreen{"SplashBeforeTheMainMenu", [](eng::Scene& s, eng::Layer&) { return onScene(s, Splash::create()); },
                   60},
        LeftScreen{"MainMenuDuringItsWelcome", [](eng::Scene& s, eng::Layer&) { return onScene(s, MainMenu::create()); },
                   20},
        LeftScreen{"SelectionAsItComesIn",
                   [](eng::Scene& s, eng::Layer&) { return onScene(s, GamePlaySceneSelection::create()); }, 10},
        LeftScreen{"SnapShotAsItComesIn",
                   [](eng::Scene& s, eng::Layer&) { return onScene(s, GamePlaySceneSnapShot::create()); }, 10},
        LeftScreen{"LevelUpDuringItsReward",
                   [](eng::Scene&, eng::Layer& host) {
                       LevelUp* popup = host.add(LevelUp::createLevelUp(nullptr, &host, 4), 20);
                       // The popup joins the host first and is shown after that, so the chain
                       // starts on a node that is already in the tree.
                       popup->showLevel();
                       return static_cast<eng::Node*>(popup);
                   },
                   12},
        LeftScreen{"ExitDialogWhileLocked",
                   [](eng::Scene&, eng::Layer& host) -> eng::Node* {
                       // The dialog's own tests count ninety frames of scene touch off. Thirty
                       // frames fall inside that lock, and the 300 watched afterwards run past the
                       // point where it would have ended.
                       return host.add(exitMenu::createExitMenu(nullptr, &host), 30);
                   },
                   30},
        LeftScreen{"MoreAppsPanelWhileLocked",
                   [](eng::Scene&, eng::Layer& host) -> eng::Node* {
                       return host.add(mainAd::createmainAd(nullptr, &host), 30);
                   },
                   30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
