/*
 * Plays the juice-making level through its chain of stages: three cuts with the knife, the
 * juicer's steps, the choice of a glass and its decoration, up to the popup. The stages depend on
 * each other, so the fixture's helpers build on one another, and each waits for the animation that
 * marks the next stage as ready before it touches anything. The tests compare the order and
 * spacing of traced events and check that touches out of turn are ignored. Leaving through home
 * and next is tested separately.
 */
#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Menu.hpp"
#include "levels/KitchenScenario.hpp"
#include "menus/LevelUp.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Vec2;
using namespace kitchen_test;

// Left open after the folder's slash on purpose, so that whichever expression is played from there
// matches.
const char* kExpression = R"("path":"sounds/juiceMakingExp/)";

// These three name the node an animation runs on, since the level spreads its animations over the
// cutting board, the juicer and the bar.
std::string cutting(const std::string& name, bool loop = false) { return anim("cuttingBg", name, loop); }
std::string juicer(const std::string& name, bool loop = false) { return anim("juicerBg", name, loop); }
std::string bar(const std::string& name, bool loop = false) { return anim("juicemaking", name, loop); }

// The ingredient steps come first and running the machine is appended as the last one. The order
// is the rule under test: a step's item works only while its pulse is looping. The lambda fills
// the table once, on first use.
const std::vector<MachineStep>& juicerSteps() {
    static const std::vector<MachineStep> table = [] {
        std::vector<MachineStep> steps = ingredientSteps("juicerBg");
        steps.push_back({"item3", "itemAni3", "JuicerRun",
                         {looped("sounds/granderrun.mp3"), kStop, juicer("glassCome"), juicer("juiceDropinGlass"),
                          looped("sounds/milkpouring.mp3"), kStop, kExpression, bar("glassseleGridCome"),
                          bar("DonebtnAni", true)},
                         14.5f});
        return steps;
    }();
    return table;
}

// Level 7 on the game's assets, from its entry on.
class JuiceLevel : public KitchenScenario<GamePlaySceneJuiceMaking> {
protected:
    // The knife once it is armed for cut n: looped for the first, played once for the others.
    void cutWhenArmed(int n) {
        // The loop flag has to match as well: waiting for a looped "kniefAni1" would run out,
        // because the later arming animations play once.
        ASSERT_TRUE(runUntil({cutting("kniefAni" + std::to_string(n), n == 0)})) << n;
        play.seconds(0.2f);
        play.tap("cuttingBg/knief");
    }
    void cutsDone() {
        for (int n = 0; n < 3; ++n) {
            cutWhenArmed(n);
            // A fatal assertion leaves only the helper it stands in. Without this check the loop
            // would go on tapping a knife that was never armed.
            if (HasFatalFailure()) return;
        }
    }
    void juicerDone() {
        cutsDone();
        for (const MachineStep& step : juicerSteps()) {
            // Touching the item before its pulse would be ignored and the chain would stop there,
            // so each touch waits for its own signal.
            ASSERT_TRUE(runUntil({juicer(step.pulse, true)})) << step.item;
            play.tap(std::string("juicerBg/") + step.item);
        }
        // The looping done button is the last event of the juicer's run; from here a glass can be
        // chosen.
        ASSERT_TRUE(runUntil({bar("DonebtnAni", true)}));
    }
    void glassChosenAndDecorationArmed() {
        juicerDone();
        if (HasFatalFailure()) return;
        play.tap("glassgrid/btn1");
        // Longer than the glass's half-second flight, during which the done button is locked.
        play.seconds(0.7f);
        play.tap("donebtn");
        ASSERT_TRUE(runUntil({bar("decogridCome")}));
        // The event is the start of the grid's arrival, so this lets it come to rest before a test
        // touches a category.
        play.seconds(1.6f);
    }
    eng::Node* glassDone() { return play.find("donebtn"); }
};

TEST_F(JuiceLevel, EntryStartsTheGirlsAndBringsTheBoardThenArmsTheKnife) {
    ASSERT_TRUE(runUntil({cutting("kniefAni0", true)}));
    EXPECT_EQ(count(R"("node":"BackBg","name":"BackAni","loop":true)"), 1u);
    EXPECT_TRUE(inOrder({sound("sounds/juicemakingstart.mp3"), R"("node":"Girl1","name":"MainAni","loop":true)",
                         R"("node":"Girl2","name":"MainAni","loop":true)", cutting("itemCome0"),
                         sound("sounds/cutingfruitsstr.mp3"), cutting("kniefAni0", true)}));
    const std::int64_t start = frameOf("sounds/juicemakingstart.mp3");
    // Both times count from the opening sound, so the knife is armed 1.5 seconds after the board
    // starts to come.
    expectSeconds(frameOf(cutting("itemCome0")) - start, 3.0f, "the board comes");
    expectSeconds(frameOf(cutting("kniefAni0", true)) - start, 4.5f, "the knife is armed");
}

TEST_F(JuiceLevel, FullPlaythroughFromTheKnifeToThePopupForLevel7) {
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        cutWhenArmed(n);
        if (HasFatalFailure()) return;
        const std::string cut = std::to_string(n);
        const std::int64_t tapped = frameOf(cutting("KniefCutting" + cut));
        ASSERT_GE(tapped, 0);
        // The first two cuts arm the knife again, while the third hands over to the juicer, whose
        // first item starts to pulse.
        const std::string armed = n < 2 ? cutting("kniefAni" + std::to_string(n + 1)) : juicer("itemAni0", true);
        ASSERT_TRUE(runUntil({armed}));
        EXPECT_TRUE(inOrder({cutting("KniefCutting" + cut), looped("sounds/cutter-sound.mp3"), kStop, kExpression,
                             cutting("fruitout" + cut), armed}));
        expectSeconds(frameOf(kStop) - frameOf(looped("sounds/cutter-sound.mp3")), 3.3333f, "the cutting sound");
        // The last cut takes longer because the juicer's things have to arrive first: they start
        // at 9.3333 seconds and the first item is armed 1.5 seconds later, at 10.8333.
        expectSeconds(frameOf(armed) - tapped, n < 2 ? 8.3333f : 10.8333f, "the cut's waits");
        if (n == 2) expectSeconds(frameOf(juicer("itemComing")) - tapped, 9.3333f, "the juicer's things come");
    }
    for (const MachineStep& step : juicerSteps()) {
        playStep("juicerBg", step, "juicerBg");
        if (HasFatalFailure()) return;
    }

    trace.clear();
    play.tap("glassgrid/btn2");
    // The lock is set within the touch itself, so a second touch cannot slip in before the glass
    // has landed.
    EXPECT_TRUE(level->busy) << "while the glass flies";
    play.seconds(0.6f);
    // One choice changes three sprites, back, juice and front, which must come from the same
    // numbered folder, here 2 for btn2.
    EXPECT_TRUE(textureOf(play.find("juicerBg/glassBack")).ends_with("glass/2/back.png"));
    EXPECT_TRUE(textureOf(play.find("juicerBg/glassBack/juice")).ends_with("glass/2/juice.png"));
    EXPECT_TRUE(textureOf(play.find("juicerBg/glassBack/front")).ends_with("glass/2/front.png"));
    EXPECT_FALSE(play.find("glassmove")->isVisible());
    EXPECT_TRUE(glassDone()->isVisible());
    EXPECT_EQ(count(kExpression), 1u);
    play.tap("donebtn");
    ASSERT_TRUE(runUntil({bar("decogridCome")}));
    EXPECT_TRUE(inOrder({bar("glassseleGridRemove"), bar("decogridCome")}));
    expectSeconds(frameOf(bar("decogridCome")) - frameOf(bar("glassseleGridRemove")), 3.5f, "the decoration comes");

    play.seconds(1.6f);
    // Gives the categories 0 to 3 the items 5, 4, 3 and 2, so a mix-up of category and item would
    // show in the picture.
    for (int category = 0; category < 4; ++category) decorate(category, 5 - category);
    // The first three decorations hang on the glass, while the fourth sits beside it, directly on
    // the juicer's background.
    for (const char* target : {"juicerBg/glassBack/dressUpitem0", "juicerBg/glassBack/dressUpitem1",
                               "juicerBg/glassBack/dressUpitem2", "juicerBg/dressUpitem3"})
        EXPECT_TRUE(play.find(target)->isVisible()) << target;
    // Folder and file count from 1 where the test counts from 0: category 3 with item 2 is
    // Appleditem4/3.png.
    EXPECT_TRUE(textureOf(play.find("juicerBg/dressUpitem3")).ends_with("juiceMaking/Appleditem4/3.png"));
    EXPECT_EQ(count(R"("path":"sounds/deocrApply/)"), 4u);
    ASSERT_TRUE(play.find("decodonebtn")->isVisible());
    trace.clear();
    play.tap("decodonebtn");
    ASSERT_TRUE(runUntil({kPopup}));
    expectSeconds(frameOf(kPopup) - frameOf(bar("Removedecogrid")), 3.5f, "the popup after the burst");
    LevelUp* popup = nullptr;
    // The popup is looked up by its type among the level's direct children.
    for (eng::Node* child : level->getChildren())
        if (auto* found = dynamic_cast<LevelUp*>(child)) popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber, 7);
    // While the popup is up the level's own buttons are shrunk to nothing, so they cannot be used
    // beside it.
    EXPECT_EQ(level->homeButton->getScale(), 0.0f);
    EXPECT_EQ(level->nextButton->getScale(), 0.0f);
    EXPECT_FALSE(level->soundMenu->isVisible());
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty()) << "the level itself writes no position";
}

TEST_F(JuiceLevel, TheKnifeReactsExactlyThreeTimesEachAfterItWasArmedAgain) {
    ASSERT_TRUE(runUntil({cutting("kniefAni0", true)}));
    const Vec2 knife = play.centre("cuttingBg/knief");
    // Taps blindly at a fixed point through the whole cutting stage until the juicer takes over.
    // The limit of 200 rounds keeps a stuck level from hanging the test.
    for (int i = 0; i < 200 && trace.matching({juicer("itemAni0", true)}).empty(); ++i) {
        test.tap(knife);
        test.frames(6);
    }
    // Exactly one start per cut shows that the many taps between the armings were ignored.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(count(cutting("KniefCutting" + std::to_string(n))), 1u) << n;
    EXPECT_LT(frameOf(cutting("kniefAni1")), frameOf(cutting("KniefCutting1")));
    EXPECT_LT(frameOf(cutting("kniefAni2")), frameOf(cutting("KniefCutting2")));
    EXPECT_TRUE(trace.matching({cutting("KniefCutting3")}).empty());
}

TEST_F(JuiceLevel, JuicerItemsWorkOnlyInTheirOrder) {
    cutsDone();
    for (std::size_t armed = 0; armed < juicerSteps().size(); ++armed) {
        ASSERT_TRUE(runUntil({juicer(juicerSteps()[armed].pulse, true)}));
        // Drops the pulse that was just awaited, so that a juicer animation found below must come
        // from a wrong touch.
        trace.clear();
        for (std::size_t other = 0; other < juicerSteps().size(); ++other) {
            const Vec2 item = play.centre(std::string("juicerBg/") + juicerSteps()[other].item);
            // Off screen (waiting to come, or gone) a child cannot reach it.
            if (other == armed || item.x < 0 || item.x > 960) continue;
            test.tap(item);
            test.frames(3);
        }
        EXPECT_TRUE(trace.matching({R"("ev":"anim","node":"juicerBg")"}).empty()) << "armed " << armed;
        // The right item is touched last, which shows that the wrong touches have not used up or
        // disarmed the step.
        play.tap(std::string("juicerBg/") + juicerSteps()[armed].item);
        test.frames(2);
        EXPECT_EQ(count(juicer(juicerSteps()[armed].start)), 1u);
    }
}

TEST_F(JuiceLevel, TheGlassDoneButtonWorksOnlyOnceAGlassIsChosenAndTheJuicerHasEnded) {
    juicerDone();
    if (HasFatalFailure()) return;
    trace.clear();
    test.tap(play.centre("donebtn"));
    test.frames(5);
    EXPECT_TRUE(trace.matching({bar("glassseleGridRemove")}).empty()) << "no glass chosen yet";
    play.tap("glassgrid/btn0");
    // Follows the choice at once, with no wait, so the glass is still on its way.
    test.tap(play.centre("donebtn"));
    EXPECT_TRUE(trace.matching({bar("glassseleGridRemove")}).empty()) << "still flying: the lock";
    play.seconds(0.6f);
    // A choice is not final until the done button is pressed; a second glass simply replaces the
    // first.
    play.tap("glassgrid/btn3");
    play.seconds(0.6f);
    EXPECT_TRUE(textureOf(play.find("juicerBg/glassBack")).ends_with("glass/3/back.png")) << "chosen again";
    play.tap("donebtn");
    // The trace has not been cleared since before the early taps, so a count of one also covers
    // them.
    EXPECT_EQ(count(bar("glassseleGridRemove")), 1u);
    EXPECT_FALSE(glassDone()->isVisible());
    EXPECT_TRUE(textureOf(play.find("juicerBg/glassBack")).ends_with("glass/3/back.png")) << "the last one chosen";
}

TEST_F(JuiceLevel, TheGlassFliesFromTheFingerToTheGlassOnTheCounter) {
    juicerDone();
    if (HasFatalFailure()) return;
    const Vec2 finger = play.centre("glassgrid/btn1");
    test.tap(finger);
    eng::Node* moving = play.find("glassmove");
    ASSERT_TRUE(moving->isVisible());
    // The position is relative to the node's parent and has to be converted before it can be
    // compared with a touch, which is in world coordinates.
    const Vec2 start = moving->getParent()->convertToWorldSpace(moving->getPosition());
    EXPECT_LT((start - finger).x, 40.0f) << "near the finger";
    play.seconds(0.5f);
    const Vec2 counter = play.find("juicerBg/glassBack")->getPosition();
    EXPECT_NEAR(moving->getPosition().x, counter.x, 1.0f);
    EXPECT_NEAR(moving->getPosition().y, counter.y, 1.0f);
}

TEST_F(JuiceLevel, ADecorationCategoryLeavesTheTouchUnclaimedAndTheDoneButtonFollowsTheFirstCategory) {
    glassChosenAndDecorationArmed();
    if (HasFatalFailure()) return;
    play.tap("debtn2");
    EXPECT_TRUE(level->touchSparkle->isActive()) << "the lift never reached the level";
    play.seconds(0.6f);
    play.tap("grid/item20");
    play.seconds(1.0f);
    // Category 2 is already done above, so these three complete the set, in an order that ends
    // with category 0.
    for (int category : {3, 1, 0}) decorate(category, 2);
    EXPECT_TRUE(play.find("decodonebtn")->isVisible());
    // Decorating again is allowed after the button has appeared: another item of category 1 takes
    // the button away, and one of category 0 brings it back.
    decorate(1, 4);
    EXPECT_FALSE(play.find("decodonebtn")->isVisible());
    decorate(0, 1);
    EXPECT_TRUE(play.find("decodonebtn")->isVisible());
}

// While a chain runs every touch is refused, home and next included.
TEST_F(JuiceLevel, ATouchDuringAChainDoesNothing) {
    cutWhenArmed(0);
    // One second into a chain of more than eight, so the touches below fall well inside it.
    play.seconds(1.0f);
    trace.clear();
    // The first two points are the home and next buttons, the same ones the exit test uses; the
    // third is the knife.
    for (Vec2 point : {Vec2{900, 550}, Vec2{900, 410}, play.centre("cuttingBg/knief")}) {
        test.tap(point);
        test.frames(5);
    }
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneJuiceMaking");
    EXPECT_TRUE(trace.matching({sound("sounds/selection.mp3")}).empty());
    EXPECT_TRUE(trace.matching({R"("ev":"anim","node":"cuttingBg")"}).empty());
    EXPECT_TRUE(runUntil({cutting("kniefAni1")})) << "the chain goes on";
}

// Shares its name with a struct in the dress-up tests, which is allowed because both stand in
// unnamed namespaces.
struct Exit {
    const char* name;
    Vec2 button;
    const char* scene;
    // Whether leaving stores the level's number, 7, as the position; home does and next does not.
    bool writesPosition;
};

class JuiceLevelExit : public JuiceLevel, public ::testing::WithParamInterface<Exit> {};

TEST_P(JuiceLevelExit, LeavesBetweenStepsWithoutThePopup) {
    // Waits for the moment between two chains. Earlier the touch would be refused and the level
    // would not be left.
    ASSERT_TRUE(runUntil({cutting("kniefAni0", true)}));
    trace.clear();
    test.tap(GetParam().button);
    test.frames(30);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().scene);
    EXPECT_TRUE(trace.matching({kPopup}).empty());
    EXPECT_EQ(trace.matching({kPositionWrite, R"("value":7)"}).size(), GetParam().writesPosition ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, JuiceLevelExit,
                         ::testing::Values(Exit{"Home", {900, 550}, "GamePlaySceneSelection", true},
                                           Exit{"Next", {900, 410}, "GamePlaySceneCleaning", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
