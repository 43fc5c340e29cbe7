/*
 * Runs a cleaning level as one fixed string of steps, each of which arms the next from the end of
 * its own chain. Set-up looks up the room's nodes, then builds the tap steps, the drags and the
 * rubs around them; none of these is armed until the entry chain arms the first item's drag. From
 * there control passes through binDone, dustDone, waterDone, shelfDone, the cleaner's tap,
 * mirrorDone, fridgeDone and the two bag taps to complete(). The main timeline is shared by the
 * steps, so picking something up parks it at a fixed frame and letting go starts a pulse again.
 */
#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"

#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/particles/ParticleSystem.hpp"

#include <string>

using namespace eng;

namespace {

// Both points have y 328, so the girl moves level: 449 units in 0.7 s. The negative x of the
// second puts her left of the room's origin.
constexpr Vec2 kGirlIn{125, 328};
constexpr Vec2 kGirlOut{-324, 328};
constexpr float kGirlWalkSeconds = 0.7f;
// Time left for "ani1" before the next part of a chain; the entry, the cheers after a step and the
// ending share it.
constexpr float kGirlCheerSeconds = 3.5f;
// Used both for a released tool's way back to its rest and for a finished tool's slide away.
constexpr float kToolSeconds = 0.2f;
constexpr Vec2 kBagHand{565, 267};
// A dirt below this opacity is clean: from 255, the 236th counted move clears it.
constexpr int kCleanBelow = 21;

constexpr const char* kScrubbing = "sounds/cleaning/dust-clean.mp3";
constexpr const char* kWiping = "sounds/cleaning/water-clean.mp3";
// Spoken for the brush after the bin and again for the sponge after the cleaner.
constexpr const char* kRubVoice = "sounds/cleaning/speaking/dust-clean.mp3";
constexpr const char* kCompletion = "sounds/completion.mp3";
constexpr const char* kEggPlaced = "sounds/cleaning/flower-join.mp3";

// The two names in sceneFiles are the ones setUpLevel asks sceneRoot for, so a renamed scene file
// has to change in both places.
LevelPlan cleaningPlan() {
    return {.screenName = "GamePlaySceneCleaning",
            .homeStores = LevelPlan::HomeStores::First,
            .interstitial = LevelPlan::Interstitial::OnEntry,
            .sceneFiles = {{"cleaning.csb", 0}, {"indication.csb", 1}},
            .home = {{250, 550}, 1},
            .soundButton = {320, 550},
            .next = LevelPlan::Spot{{390, 550}, 1},
            .camera = LevelPlan::Spot{{1, 1}, 4},
            .photoFrame = {{1, 1}, 4},
            .exitDialog = LevelPlan::ExitDialog{30, 10.0f}};
}

// Names in the scene count from 1 while the arrays count from 0: numbered("itemMove", 2) gives
// "itemMove2", which belongs to items[1].
std::string numbered(const char* name, int number) { return name + std::to_string(number); }

}  // namespace

GamePlaySceneCleaning::GamePlaySceneCleaning() : GamePlayLevel(cleaningPlan()) {}

std::unique_ptr<Scene> GamePlaySceneCleaning::createScene() { return sceneWithLevel<GamePlaySceneCleaning>(); }

std::unique_ptr<GamePlaySceneCleaning> GamePlaySceneCleaning::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneCleaning>(world);
}

// --- set-up -------------------------------------------------------------------------------

void GamePlaySceneCleaning::setUpLevel() {
    // The homes and held frames come first because setDrags reads them while it builds each drag;
    // filled in later, they would leave the drags with zero points and frames.
    itemHome = {Vec2{369.1f, 74.76f}, Vec2{306, 244}, Vec2{427.45f, 166.76f}, Vec2{612.35f, 84.67f}};
    itemFrame = {70, 170, 270, 370};
    potHome = {Vec2{754.91f, 193.81f}, Vec2{876.27f, 151.05f}, Vec2{455.22f, 241.93f}, Vec2{65.07f, 181.1f}};
    potFrame = {720, 820, 920, 1020};
    mainNode = sceneRoot("cleaning.csb");
    indicationNode = sceneRoot("indication.csb");
    indicationTimeline = attachTimeline(indicationNode, "indication.csb");
    // Without the room every piece is still made, with nothing to touch, so no chain misses one.
    if (mainNode) lookUpRoom();
    // The tap steps may be built before the rubs: their actions look into spongeOverMirror_ when
    // the cleaner is tapped, and by then setScrubs has filled it.
    setSteps();
    setDrags(itemDrags_, items, basket, itemHome, itemFrame, "indication9", "itemMove", "itemAni",
             [this] { return binDone(); });
    setDrags(potDrags_, pots, dummy, potHome, potFrame, "indication6", "potMove", "potAni",
             [this] { return shelfDone(); });
    // Comes after lookUpRoom because each Scrub row copies the node and particle pointers as they
    // stand at this moment.
    setScrubs();
}

void GamePlaySceneCleaning::lookUpRoom() {
    const auto child = [this](const std::string& name) { return mainNode->getChildByName(name); };
    mainTimeline = attachTimeline(mainNode, "cleaning.csb");
    // A node of another type under this name gives null here, and the scrub hooks test for a null
    // particle before they move or restart it.
    bubbles = dynamic_cast<ParticleSystem*>(child("bubbles"));
    dustParticle = dynamic_cast<ParticleSystem*>(child("dustParticle"));
    // Both emitters are kept still from the start; a scrub's first counted move sets its own one
    // going.
    nodes::stop(bubbles);
    nodes::stop(dustParticle);
    girl = child("girl");
    girlTimeline = attachTimeline(girl, "cleaning_girl.csb");
    curtains = child("curtains");
    curtainsTimeline = attachTimeline(curtains, "pizza_Curtains.csb");
    dummy = child("dummy");
    dummy2 = child("dummy2");
    for (int i = 0; i < 4; ++i) {
        items[i] = child(numbered("item", i + 1));
        // The pots go by "itm1" to "itm4" in the scene, one letter away from the bin's "item1" to
        // "item4".
        pots[i] = child(numbered("itm", i + 1));
    }
    basket = child("basket");
    sponge = child("sponge");
    brush = child("brush");
    dust1 = child("dust1");
    Node* mirror = child("mirror");
    // This dirt hangs under the mirror, so its position is relative to the mirror and not to the
    // room. That is why the mirror's rub takes its particle spot from dummy2.
    dust2 = mirror ? mirror->getChildByName("dust2") : nullptr;
    dust3 = child("dust3");
    water = child("water");
    cleaner = child("cleaner");
    bag = child("bag");
}

// --- entry --------------------------------------------------------------------------------

void GamePlaySceneCleaning::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    // The girl's leaving isn't waited for, so the basket comes in while she walks off. The first
    // item is armed 1.2 s later, once the basket has had time to arrive.
    runChain(wait(1.5f), loop(curtainsTimeline, "curtainsAni"), girlComes(), play(girlTimeline, "ani1"),
             sound("sounds/cleaning/speaking/start.mp3"), wait(kGirlCheerSeconds), girlGoes(),
             play(mainTimeline, "basketcome"), wait(1.2f), arm(*itemDrags_[0], mainTimeline, "itemAni1"),
             // It plays on until the effects are next stopped.
             loopSound("sounds/cleaning/dirty-items-in-bin.mp3"));
}

// --- the cleaner and the egg bag ----------------------------------------------------------

void GamePlaySceneCleaning::setSteps() {
    // The bag stands here twice with a flag for each tap. The second flag is armed at the end of
    // the first tap's chain, so one quick double tap can't do both steps.
    setTapSteps({
        {&cleanerReady, cleaner, [this] {
             // The shower sound loops, so the chain has to stop it itself after 4.3333 s. The
             // sponge is looped in before its rub is armed a second later.
             runChain(loopSound("sounds/cleaning/hand-shower.mp3"), play(mainTimeline, "cleanerMove"),
                      wait(4.3333f), stopSounds(), wait(1.0f), reward(), wait(0.5f), loop(mainTimeline, "spongeCome1"),
                      wait(1.0f), arm(*spongeOverMirror_, mainTimeline, "spongeAni1"), sound(kRubVoice));
         }},
        {&bagTap1Ready, bag, [this] {
             hideHandNow();
             runChain(play(mainTimeline, "eggMove1"), wait(1.0f), sound(kEggPlaced), burst(explosion),
                      randomExpression(), wait(1.0f), showHand(kBagHand), arm(bagTap2Ready));
         }},
        {&bagTap2Ready, bag, [this] {
             // The last step: the girl stays in view this time, goes over to a looped "breathing"
             // after her cheer, and complete() closes the level a second later.
             hideHandNow();
             runChain(play(mainTimeline, "eggMove2"), wait(1.0f), sound(kEggPlaced), burst(explosion),
                      randomExpression(), wait(1.0f), play(mainTimeline, "end"), girlComes(),
                      play(girlTimeline, "ani1"), randomExpression(), wait(kGirlCheerSeconds),
                      loop(girlTimeline, "breathing"), wait(1.0f), complete());
         }},
    });
}

// --- the dirty things into the bin, the pots onto the shelf -------------------------------

void GamePlaySceneCleaning::setDrags(Drags& drags, const std::array<Node*, 4>& things, Node* target,
                                     const std::array<Vec2, 4>& homes, const std::array<int, 4>& frames,
                                     const char* hint, const char* moveName, const char* pulseName,
                                     std::function<Part()> afterLast) {
    // For i = 1, k is 2: the second thing is held at frames[1], its drop plays move 2, and then
    // drags[2], the third thing, is armed with pulse 3. So k names the current thing but indexes
    // the next drag.
    for (int i = 0; i < 4; ++i) {
        const int k = i + 1;
        DragToTarget::Hooks hooks{
            .pickedUp = [this, hint, frame = frames[i]] {
                nodes::play(indicationTimeline, hint);
                // Parking the timeline stops the pulse, which would otherwise go on playing on the
                // thing while it is dragged.
                nodes::pauseAt(mainTimeline, frame);
            },
            .dropped = [this, &drags, k, moveName, pulseName, afterLast] {
                // The drop chooses its follow-up when it happens. At k = 4 there is no drags[4],
                // so afterLast() supplies the rest of the chain in its place. The array is held by
                // reference, which works because it is a member of the scene.
                nodes::pauseAt(indicationTimeline, 0);
                hideHandNow();
                runChain(burst(explosion), sound("sounds/level1/join-pieces.mp3"),
                         play(mainTimeline, numbered(moveName, k)), sound("sounds/cleaning/dust-bin-items.mp3"),
                         wait(1.5f),
                         k == 4 ? afterLast() : arm(*drags[k], mainTimeline, numbered(pulseName, k + 1)));
            },
            .missed = [this] {
                nodes::pauseAt(indicationTimeline, 0);
                hideHandNow();
            },
            .hintAgain = [this, thing = things[i], k, pulseName] {
                // Home by now: the way home's last step would add the pulse's first move to its own.
                if (thing) thing->stopAllActions();
                // Pulses the thing that was just missed, by its own number k, since that step is
                // still open.
                nodes::play(mainTimeline, numbered(pulseName, k), true);
            },
        };
        drags[i].emplace(*this, things[i], target, homes[i], std::move(hooks), DragTiming{0.2f, 0.2f});
        addDrag(*drags[i]);
    }
}

// Builds a part and runs nothing by itself; the fourth item's drop puts it at the end of its own
// chain.
GamePlayLevel::Part GamePlaySceneCleaning::binDone() {
    return sequence(play(mainTimeline, "basketGo"), wait(1.0f), reward(), play(mainTimeline, "brushCome1"),
                    wait(1.2f), arm(*brushOverDust_, mainTimeline, "brushAni1"), sound(kRubVoice));
}

// Hands over from the pots to a tap step, so a plain flag is armed here rather than a drag or a
// rub.
GamePlayLevel::Part GamePlaySceneCleaning::shelfDone() {
    return sequence(reward(), play(mainTimeline, "mirrorCome"), wait(1.2f),
                    arm(cleanerReady, mainTimeline, "cleanerAni"));
}

// --- the brush and the sponge -------------------------------------------------------------

void GamePlaySceneCleaning::setScrubs() {
    // The values follow the order of Scrub's fields. For the dust and the puddle the area rubbed
    // is the dirt itself.
    setScrub(brushOverDust_, {brush, dust1, dust1, 570, dustParticle, dust1, "indication4", kScrubbing,
                              {552.43f, 275.58f}, "brushAni1"},
             [this] { return dustDone(); });
    setScrub(brushOverWater_, {brush, water, water, 670, bubbles, water, "indication5", kScrubbing,
                               {203.18f, 300.36f}, "brushAni2"},
             [this] { return waterDone(); });
    // Here the area and the dirt differ: the sponge has to meet the glass, dummy2, while dust2 is
    // what fades.
    setScrub(spongeOverMirror_, {sponge, dummy2, dust2, 1440, bubbles, dummy2, "indication8", kWiping,
                                 {680.62f, 141.51f}, "spongeAni1"},
             [this] { return mirrorDone(); });
    setScrub(spongeOverFridge_, {sponge, dust3, dust3, 1590, bubbles, dust3, "indication7", kWiping,
                                 {678.6f, 79.95f}, "spongeAni2"},
             [this] { return fridgeDone(); });
}

// Turns one row into a rub. The hooks copy the row, since the one passed in is a temporary that is
// gone once setScrubs returns.
void GamePlaySceneCleaning::setScrub(std::optional<RubToClean>& rub, const Scrub& scrub,
                                     std::function<Part()> afterClean) {
    const bool overTheSponge = scrub.tool == sponge;
    RubToClean::Hooks hooks{
        .pickedUp = [this, scrub, overTheSponge] {
            nodes::pauseAt(mainTimeline, scrub.heldFrame);
            // The bubbles serve three rubs, so they are moved to the current dirt at every
            // pick-up. The spot must share the particle's parent for the two positions to agree.
            if (scrub.particle && scrub.particleSpot) scrub.particle->setPosition(scrub.particleSpot->getPosition());
            // The sponge's foam shows over the mirror and the fridge.
            if (scrub.particle && overTheSponge) scrub.particle->setLocalZOrder(1);
            nodes::play(indicationTimeline, scrub.hint, true);
        },
        .counted = [this, scrub](int) {
            nodes::pauseAt(indicationTimeline, 0);
            // A stroke counts many moves; the flag starts one loop for the stroke instead of
            // another on top at each move.
            if (!scrubSoundOn) {
                scrubSoundOn = true;
                playEffect(scrub.sound, true);
            }
            // Resetting a running emitter would begin it afresh at each move, so it is restarted
            // when it has stopped.
            if (scrub.particle && !scrub.particle->isActive()) scrub.particle->resetSystem();
        },
        .isClean = [dirt = scrub.dirt] { return dirt && dirt->getOpacity() < kCleanBelow; },
        .cleaned = [this, scrub, afterClean] {
            // The loop and its flag go together: with the flag left true, the next rub would stay
            // silent.
            stopAllEffect();
            scrubSoundOn = false;
            // Removes the faint rest in one go, an opacity of 20 at most.
            scrub.dirt->setOpacity(0);
            nodes::stop(scrub.particle);
            nodes::restart(explosion);
            runChain(afterClean());
        },
        .released = [this, scrub] {
            stopAllEffect();
            scrubSoundOn = false;
            nodes::stop(scrub.particle);
            nodes::pauseAt(indicationTimeline, 0);
            // Picking the tool up again stops this, pulse and all: the room stays parked.
            scrub.tool->runAction(sequence(MoveTo::create(kToolSeconds, scrub.rest), CallFunc::create([this, scrub] {
                                               nodes::play(mainTimeline, scrub.pulse, true);
                                           })));
        },
    };
    // One step per move event that finds the tool over the dirt, whatever the time between them.
    rub.emplace(scrub.tool, scrub.tool, scrub.target, RubToClean::Over::ToolMeetsArea,
                std::vector<RubToClean::Fade>{{scrub.dirt, -1}}, std::move(hooks));
    addRub(*rub);
}

GamePlayLevel::Part GamePlaySceneCleaning::dustDone() {
    // The last wait of 0.7 s covers the girl's walk out, which girlCheers doesn't wait for. The
    // waits written here and in its parts come to 6.1 s before the puddle can be rubbed.
    return sequence(sound(kCompletion), sound("sounds/expressions/1.mp3"), toolLeaves(brush, {-137.05f, 284.59f}),
                    girlCheers(), wait(kGirlWalkSeconds), play(mainTimeline, "brushCome2"), wait(1.0f),
                    play(mainTimeline, "brushAni2"), arm(*brushOverWater_));
}

GamePlayLevel::Part GamePlaySceneCleaning::waterDone() {
    // The brush slides out to the far right and isn't used again; the first pot is armed once the
    // girl has gone.
    return sequence(sound(kCompletion), sound("sounds/cleaning/speaking/when-brush-cleaning-done.mp3"),
                    toolLeaves(brush, {1182.95f, 291.18f}), girlCheers(), wait(kGirlWalkSeconds),
                    arm(*potDrags_[0], mainTimeline, "potAni1"));
}

GamePlayLevel::Part GamePlaySceneCleaning::mirrorDone() {
    // No toolLeaves here, as the same sponge goes on to the fridge. Its z-order of 2 puts it above
    // the foam, which was raised to 1 at pick-up.
    return sequence(sound(kCompletion), play(mainTimeline, "cleaningDone"), wait(1.5f), girlCheers(), wait(0.9f),
                    play(mainTimeline, "fridgeCome"), wait(1.5f), arm(*spongeOverFridge_, mainTimeline, "spongeAni2"),
                    call([this] { sponge->setLocalZOrder(2); }));
}

GamePlayLevel::Part GamePlaySceneCleaning::fridgeDone() {
    // The hand serves as the hint for the bag, so the flag is armed without a pulse.
    return sequence(sound(kCompletion), toolLeaves(sponge, {651.03f, -122.89f}), wait(0.7f),
                    play(mainTimeline, "eggsCome"), wait(1.5f), showHand(kBagHand), arm(bagTap1Ready),
                    sound("sounds/cleaning/speaking/put-eggs-in-fridge.mp3"));
}

// --- shared pieces ------------------------------------------------------------------------

GamePlayLevel::Part GamePlaySceneCleaning::girlComes() {
    // The wait stands outside the null check, so the chain keeps its timing without a girl.
    return sequence(call([this] {
                        if (girl) girl->runAction(MoveTo::create(kGirlWalkSeconds, kGirlIn));
                    }),
                    wait(kGirlWalkSeconds));
}

GamePlayLevel::Part GamePlaySceneCleaning::girlGoes() {
    return call([this] {
        if (girl) girl->runAction(MoveTo::create(kGirlWalkSeconds, kGirlOut));
    });
}

GamePlayLevel::Part GamePlaySceneCleaning::girlCheers() {
    return sequence(girlComes(), play(girlTimeline, "ani1"), randomExpression(), wait(kGirlCheerSeconds), girlGoes());
}

GamePlayLevel::Part GamePlaySceneCleaning::toolLeaves(Node* tool, Vec2 to) {
    // The action runs on the tool by itself; the equal wait is what holds the chain until the
    // slide ends. The tool must exist.
    return sequence(call([tool, to] { tool->runAction(MoveTo::create(kToolSeconds, to)); }), wait(kToolSeconds));
}
