/*
 * Drives the cupcake level by touches and judges it by the trace it writes: animations, sounds,
 * stored values and the frames they came on. The level goes from the mixer items to the tin in the
 * fridge, then to the decoration grid and the popup, and a looped animation marks the moment the
 * next thing may be touched. The helpers wait for that loop before they act and build on one
 * another. Tests clear the trace before the touches they study, so that counts start there.
 */
#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Menu.hpp"
#include "levels/KitchenScenario.hpp"
#include "menus/LevelUp.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::Vec2;
using namespace kitchen_test;

// Where the tin rests on the mixer; a tin let go outside the fridge has to come back to this
// position.
constexpr Vec2 kTrayHome{719.34f, 138.62f};

std::string mixerOnce(const std::string& name) { return anim("juicerBg", name, false); }
std::string mixerLooped(const std::string& name) { return anim("juicerBg", name, true); }
std::string mainOnce(const std::string& name) { return anim("cupcakeMaking", name, false); }

const std::vector<MachineStep>& mixerSteps() {
    // Built on the first call and shared by the tests. The run of the mixer is appended after the
    // ingredients, and its list ends in the looped trayAni, so finishing the last step arms the
    // tin and not another item.
    static const std::vector<MachineStep> table = [] {
        std::vector<MachineStep> steps = ingredientSteps("juicerBg");
        steps.push_back({"item3", "itemAni3", "JuicerRun",
                         {looped("sounds/granderrun.mp3"), kStop, mixerOnce("glassCome"),
                          sound("sounds/put-in-bowlstr.mp3"), mixerOnce("juiceDropinGlass"),
                          looped("sounds/pouring-liquid.mp3"), kStop, oneOf("sounds/CupcakeDecorationExp/"),
                          mixerOnce("fridageCome"), sound("sounds/put-it-in-fridge.mp3"), mixerLooped("trayAni")},
                         18.5f});
        return steps;
    }();
    return table;
}

// Level 6 on the game's assets, from its entry on.
class CupcakeLevel : public KitchenScenario<GamePlaySceneCupCakeMaking> {
protected:
    // Clearing after the pulse and before the tap makes later counts start at this tap. A failed
    // ASSERT leaves just this helper, without tapping, so a caller that goes on has to ask
    // HasFatalFailure.
    void tapArmed(const MachineStep& step) {
        ASSERT_TRUE(runUntil({mixerLooped(step.pulse)})) << step.item;
        trace.clear();
        play.tap(std::string("juicerBg/") + step.item);
    }
    // Each tap waits for the pulse that the chain before it ends in, so the order of the table
    // matters. It stops at the first failure instead of waiting for steps that can no longer be
    // armed.
    void mixerDone() {
        for (const MachineStep& step : mixerSteps()) {
            tapArmed(step);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(runUntil({mixerLooped("trayAni")}));
    }
    // Dropping the tin on dummytray starts the fridge chain; the looping category buttons are its
    // last sign, and from then on the grid takes touches.
    void trayDoneAndGridArmed() {
        mixerDone();
        play.drag("juicerBg/tray", "juicerBg/dummytray", 10);
        ASSERT_TRUE(runUntil({anim("cupcakeMaking", "deocButtonAni", true)}));
    }
    eng::Node* doneButton() { return play.find("decodonebtn"); }
};

TEST_F(CupcakeLevel, EntryStartsTheGirlsAndBringsTheFruitThenArmsIt) {
    ASSERT_TRUE(runUntil({mixerLooped("itemAni0")}));
    EXPECT_EQ(count(R"("node":"BackBg","name":"BackAni","loop":true)"), 1u);
    EXPECT_TRUE(trace.inOrder({R"("path":"sounds/cupcakemakingstart.mp3")",
                               R"("node":"Girl1","name":"MainAni","loop":true)",
                               R"("node":"Girl2","name":"MainAni","loop":true)", mixerOnce("itemComing").c_str(),
                               R"("path":"sounds/add-fruirsstr.mp3")", mixerLooped("itemAni0").c_str()}));
    // Both times count from the opening voice: at 30 frames a second the fruit comes after 90
    // frames and is armed after 135, so its arrival has 45 frames to play.
    const std::int64_t start = frameOf("sounds/cupcakemakingstart.mp3");
    expectSeconds(frameOf(mixerOnce("itemComing")) - start, 3.0f, "the fruit comes");
    expectSeconds(frameOf(mixerLooped("itemAni0")) - start, 4.5f, "the fruit is armed");
}

TEST_F(CupcakeLevel, FullPlaythroughFromTheMixerToThePopupForLevel6) {
    for (const MachineStep& step : mixerSteps()) {
        playStep("juicerBg", step, "juicerBg");
        if (HasFatalFailure()) return;
        // The trace still holds the lines of the step just played, so this covers the tap itself
        // as well as its chain.
        EXPECT_TRUE(trace.matching({sound("sounds/selection.mp3")}).empty()) << "a mixer tap starts silently";
    }

    trace.clear();
    play.drag("juicerBg/tray", "juicerBg/dummytray", 10);
    ASSERT_TRUE(runUntil({anim("cupcakeMaking", "deocButtonAni", true)}));
    EXPECT_TRUE(trace.inOrder({mixerOnce("TryaEmpty").c_str(), mixerOnce("TrayDropinfridage").c_str(),
                               R"("path":"sounds/put-fruits1.mp3")", mixerOnce("TrayClockRun").c_str(),
                               R"("path":"sounds/clock-tick.mp3","loop":true)", kStop, mixerOnce("TrayBack").c_str(),
                               mainOnce("decogridCome").c_str(), R"("name":"deocButtonAni","loop":true)"}));
    // The drop is the zero point of the whole fridge chain. The clock runs from 2.0 s to 9.5 s,
    // and another 5 s pass between the tin's return and the armed grid.
    const std::int64_t dropped = frameOf(mixerOnce("TrayDropinfridage"));
    expectSeconds(frameOf(mixerOnce("TrayClockRun")) - dropped, 2.0f, "the clock");
    expectSeconds(frameOf(mixerOnce("TrayBack")) - dropped, 9.5f, "the tin comes back");
    expectSeconds(frameOf(R"("name":"deocButtonAni")") - dropped, 14.5f, "the grid is armed");

    // Items count from 0 and picture files from 1: category 1 gets item 2, which shows as
    // Appleditem2/3.png.
    for (int category = 0; category < 4; ++category) decorate(category, category + 1);
    eng::Node* cupcake = play.find("Dressupitem2");
    for (int category = 0; category < 4; ++category) {
        // Category 2 is the case, and its picture goes on the cupcake sprite itself; the other
        // three have child sprites of their own on top of it.
        eng::Node* target = category == 2 ? cupcake : play.find("Dressupitem2/Dressupitem" + std::to_string(category));
        EXPECT_TRUE(target->isVisible()) << category;
        EXPECT_TRUE(textureOf(target).ends_with("Appleditem" + std::to_string(category + 1) + "/" +
                                                std::to_string(category + 2) + ".png"))
            << textureOf(target);
    }
    // The front goes with the case: item 3 of category 2 gave 4.png, so the front is number 4 too.
    EXPECT_TRUE(textureOf(play.find("Dressupitem2/front")).ends_with("cupcakeMaking/front4.png"));
    ASSERT_TRUE(doneButton()->isVisible());

    trace.clear();
    play.tap("decodonebtn");
    ASSERT_TRUE(runUntil({kPopup}));
    const std::int64_t done = frameOf(mainOnce("Removedecogrid"));
    // Checked before the subtraction, because a negative frame means the line was not traced and
    // the 3.5 s would be measured from nowhere.
    ASSERT_GE(done, 0);
    expectSeconds(frameOf(kPopup) - done, 3.5f, "the popup after the burst");
    LevelUp* popup = nullptr;
    // The popup is looked up by type among the level's direct children, as the test holds no
    // pointer to it.
    for (eng::Node* child : level->getChildren())
        if (auto* found = dynamic_cast<LevelUp*>(child)) popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber, 6);
    EXPECT_EQ(popup->getLocalZOrder(), 20);
    // Home and next are shrunk to nothing at the end of the level, while the sound menu is hidden,
    // so the two need different checks.
    EXPECT_EQ(level->homeButton->getScale(), 0.0f);
    EXPECT_EQ(level->nextButton->getScale(), 0.0f);
    EXPECT_FALSE(level->soundMenu->isVisible());
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty()) << "the level itself writes no position";
}

// While a chain runs every touch is refused, home and next included, and not claimed: not even
// the finger's trail moves.
struct BusyTouch {
    const char* name;
    Vec2 point;
};

// Runs the same moment of the first chain against four points of the screen, two on buttons and
// two elsewhere.
class CupcakeBusy : public CupcakeLevel, public ::testing::WithParamInterface<BusyTouch> {};

TEST_P(CupcakeBusy, ATouchDuringAChainDoesNothing) {
    tapArmed(mixerSteps()[0]);
    // Far enough into the chain of the first item to be busy, and still before itemAni1 arms the
    // second one.
    play.seconds(1.5f);
    const Vec2 trail = level->touchSparkle->getPosition();
    trace.clear();
    test.tap(GetParam().point);
    test.frames(10);
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneCupCakeMaking");
    EXPECT_TRUE(trace.matching({R"("path":"sounds/selection.mp3")"}).empty());
    // The chain's own animations on juicerBg would fail this too, so the ten frames have to fall
    // in a stretch where the chain starts none.
    EXPECT_TRUE(trace.matching({R"("ev":"anim","node":"juicerBg")"}).empty());
    EXPECT_EQ(level->touchSparkle->getPosition(), trail);
    EXPECT_TRUE(runUntil({mixerLooped("itemAni1")})) << "the chain goes on";
}

// The Home and Next points are the ones that do leave the level in the tests further down, so a
// refusal here comes from the running chain and not from a touch beside the button.
INSTANTIATE_TEST_SUITE_P(Touches, CupcakeBusy,
                         ::testing::Values(BusyTouch{"Home", {900, 550}}, BusyTouch{"Next", {900, 410}},
                                           BusyTouch{"Mixer", {470, 290}}, BusyTouch{"Counter", {300, 100}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CupcakeLevel, MixerItemsWorkOnlyInTheirOrder) {
    for (std::size_t armed = 0; armed < mixerSteps().size(); ++armed) {
        ASSERT_TRUE(runUntil({mixerLooped(mixerSteps()[armed].pulse)}));
        trace.clear();
        // Taps the items already used as well as those still to come. The trace was cleared after
        // the pulse, so one animation on the mixer is enough to fail.
        for (std::size_t other = 0; other < mixerSteps().size(); ++other) {
            if (other == armed) continue;
            play.tap(std::string("juicerBg/") + mixerSteps()[other].item);
            test.frames(3);
        }
        EXPECT_TRUE(trace.matching({R"("ev":"anim","node":"juicerBg")"}).empty()) << "armed " << armed;
        play.tap(std::string("juicerBg/") + mixerSteps()[armed].item);
        test.frames(2);
        EXPECT_EQ(count(mixerOnce(mixerSteps()[armed].start)), 1u);
        // The chain is two frames old here, and the count of one still includes the first tap, so
        // a restart would show as two.
        play.tap(std::string("juicerBg/") + mixerSteps()[armed].item);
        test.frames(2);
        EXPECT_EQ(count(mixerOnce(mixerSteps()[armed].start)), 1u) << "a second tap starts nothing";
    }
}

TEST_F(CupcakeLevel, TheTinLetGoOutsideTheFridgeSlidesHomeAndCanBeTakenAgainHalfASecondLater) {
    mixerDone();
    if (HasFatalFailure()) return;
    eng::Node* tray = play.find("juicerBg/tray");
    trace.clear();
    // A bare point clear of the fridge, so that the lift and not a meeting with dummytray decides
    // what happens.
    play.drag("juicerBg/tray", Vec2{420, 420}, 6);
    EXPECT_EQ(count(mixerOnce("TryaEmpty")), 1u);
    EXPECT_TRUE(trace.matching({R"("path":"sounds/selection.mp3")"}).empty()) << "picked up silently";
    // Nine frames at 30 a second are the 0.3 s of the slide, so the tin has just arrived and is
    // still locked.
    test.frames(9);
    EXPECT_NEAR(tray->getPosition().x, kTrayHome.x, 0.01f) << "home in 0.3 s";
    EXPECT_NEAR(tray->getPosition().y, kTrayHome.y, 0.01f);
    play.tap("juicerBg/tray");
    EXPECT_EQ(count(mixerOnce("TryaEmpty")), 1u) << "locked for half a second";
    // The pulse starting again is the sign that the lock is over; the same tap that was refused a
    // moment ago now picks the tin up.
    ASSERT_TRUE(runUntil({mixerLooped("trayAni")}));
    play.tap("juicerBg/tray");
    EXPECT_EQ(count(mixerOnce("TryaEmpty")), 2u) << "taken again";
    EXPECT_TRUE(trace.matching({mixerOnce("TrayDropinfridage")}).empty());
}

TEST_F(CupcakeLevel, TheTinDropsIntoTheFridgeTheMomentItMeetsItBeforeTheFingerLifts) {
    mixerDone();
    if (HasFatalFailure()) return;
    const Vec2 from = play.centre("juicerBg/tray");
    const Vec2 to = play.centre("juicerBg/dummytray");
    play.touch(Engine::TouchPhase::Began, from);
    // Sent move by move instead of with drag, so that the state can be read before the lift. The
    // tenth move lands exactly on the middle of dummytray.
    for (int i = 1; i <= 10; ++i) play.touch(Engine::TouchPhase::Moved, from + (to - from) * (i / 10.0f));
    EXPECT_EQ(count(mixerOnce("TrayDropinfridage")), 1u);
    EXPECT_TRUE(level->busy);
    play.touch(Engine::TouchPhase::Ended, to);
    // One second is well past the 0.3 s slide home, so a tin wrongly sent back by the lift would
    // already be near x 719.
    test.frames(30);
    EXPECT_EQ(count(mixerOnce("TrayDropinfridage")), 1u);
    EXPECT_LT(play.find("juicerBg/tray")->getPosition().x, 300.0f) << "in the fridge, not sent home by the lift";
}

TEST_F(CupcakeLevel, ACategoryButtonLeavesTheTouchUnclaimedAndItsTrailBurning) {
    trayDoneAndGridArmed();
    if (HasFatalFailure()) return;
    play.tap("debtn1");
    // The button lets the press through, which starts the trail and moves it there, but keeps the
    // lift, which would have ended it.
    EXPECT_TRUE(level->touchSparkle->isActive()) << "the lift never reached the level";
    EXPECT_NEAR(level->touchSparkle->getPosition().x, play.centre("debtn1").x, 0.01f);
    play.tap("Dressupitem2");
    EXPECT_FALSE(level->touchSparkle->isActive()) << "an ordinary touch ends its trail";
}

TEST_F(CupcakeLevel, ACaseChangesTheCupcakeAndItsFrontUnlessAnotherCategoryIsChosenInFlight) {
    trayDoneAndGridArmed();
    if (HasFatalFailure()) return;
    decorate(2, 3);
    EXPECT_TRUE(textureOf(play.find("Dressupitem2")).ends_with("cupcakeMaking/Appleditem3/4.png"));
    EXPECT_TRUE(textureOf(play.find("Dressupitem2/front")).ends_with("cupcakeMaking/front4.png"));
    play.tap("debtn2");
    play.seconds(0.6f);
    // Item names hold the category and then the item from 0: item25 is item 5 of category 2 and
    // shows as 6.png.
    play.tap("grid/item25");
    // Opening another category before the piece lands parts the two pictures: the case still
    // becomes number 6, but the front keeps number 4 from the choice before.
    play.tap("debtn0");
    play.seconds(1.0f);
    EXPECT_TRUE(textureOf(play.find("Dressupitem2")).ends_with("cupcakeMaking/Appleditem3/6.png"));
    EXPECT_TRUE(textureOf(play.find("Dressupitem2/front")).ends_with("cupcakeMaking/front4.png"));
}

TEST_F(CupcakeLevel, TheDoneButtonHidesAfterALaterItemAndShowsAgainAfterOneOfTheFirstCategory) {
    trayDoneAndGridArmed();
    if (HasFatalFailure()) return;
    // Leaves the first category to the last, so that its item is the one that brings the button
    // up.
    for (int category : {3, 2, 1}) decorate(category, 0);
    EXPECT_FALSE(doneButton()->isVisible());
    decorate(0, 0);
    EXPECT_TRUE(doneButton()->isVisible());
    play.tap("debtn1");
    EXPECT_TRUE(doneButton()->isVisible()) << "opening a category leaves it";
    play.seconds(0.6f);
    // Item 2 of category 1; choosing it hides the button, although opening the category did not.
    play.tap("grid/item12");
    EXPECT_FALSE(doneButton()->isVisible());
    decorate(3, 1);
    EXPECT_FALSE(doneButton()->isVisible());
    decorate(0, 4);
    EXPECT_TRUE(doneButton()->isVisible());
}

TEST_F(CupcakeLevel, TheBackKeyMidChainOpensTheExitDialogAndClosingItResumesTheLevel) {
    tapArmed(mixerSteps()[0]);
    play.seconds(1.0f);
    test.engine().queueBackKey();
    test.frame();
    EXPECT_EQ(count(R"("name":"exitIn")"), 1u);
    // The second back key closes the dialog that the first one opened. The chain is then expected
    // to arm the next item as if nothing had happened.
    test.engine().queueBackKey();
    test.frame();
    ASSERT_TRUE(runUntil({mixerLooped("itemAni1")}));
    play.seconds(1.0f);
    trace.clear();
    play.tap("juicerBg/item1");
    EXPECT_EQ(count(mixerOnce("itemDrop1")), 1u) << "the level answers again";
}

TEST_F(CupcakeLevel, HomeBetweenStepsGoesToTheSelectionAndStoresTheLevel) {
    tapArmed(mixerSteps()[0]);
    ASSERT_TRUE(runUntil({mixerLooped("itemAni1")}));
    trace.clear();
    test.tap({900, 550});
    test.frames(30);
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneSelection");
    // Home locks the touches before it stops the sounds, and stores 6, the number of this level,
    // last.
    EXPECT_TRUE(trace.inOrder({R"("key":"touchState","value":false)", kStop, R"("path":"sounds/selection.mp3")",
                               R"("key":"HandPointerPosition","value":6)"}));
}

TEST_F(CupcakeLevel, NextOpensTheJuiceLevelWithoutStoringAPosition) {
    ASSERT_TRUE(runUntil({mixerLooped("itemAni0")}));
    trace.clear();
    test.tap({900, 410});
    test.frames(30);
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneJuiceMaking");
    // Next stops the sounds first and then locks the touches, the other way round from home, and
    // leaves the stored position alone.
    EXPECT_TRUE(trace.inOrder({kStop, R"("key":"touchState","value":false)", R"("path":"sounds/selection.mp3")"}));
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
}

}  // namespace
