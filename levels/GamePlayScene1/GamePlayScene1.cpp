/*
 * Plays a party level as five tasks in a fixed order: answering the phone, writing in the planner,
 * packing the bag, spraying perfume and combing hair. setUpLevel finds the nodes and timelines,
 * then registers the taps, drags and rub; onEnterTransitionDidFinish runs the opening that arms
 * the first task. From there the chain that ends a task arms the next one, through a flag for taps
 * or through the drag or rub object itself. A chain that fails to arm its successor therefore
 * stops the level's progress.
 */
#include "levels/GamePlayScene1/GamePlayScene1.hpp"

#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/particles/ParticleSystem.hpp"

#include <cstdint>
#include <string>

using namespace eng;

namespace {

constexpr const char* kCheerSound = "sounds/expressions/2.mp3";
// Parking the bar on this frame ends the pulse of the button whose task has begun.
constexpr int kBarRestFrame = 55;
constexpr float kTaskStartSeconds = 1.3f;
// How long a girl's "ani5" runs before she breathes again. The perfume and comb chains spell the
// same time out themselves, as 3.3333 and as 1.0 + 2.3333, so a change here doesn't reach them.
constexpr float kCheerSeconds = 3.3333f;
constexpr Vec2 kCombHome{84.89f, 170.86f};
constexpr Vec2 kBagHint{462, 323};
// The opacity, out of 255, at which the combed hair counts as done; finishCombing fills in the
// rest.
constexpr std::uint8_t kHairAlmostDone = 240;

// The scene files named here are looked up again by the same names in setUpLevel, so the two have
// to change together.
LevelPlan partyPlan() {
    return {.screenName = "GamePlayScene1",
            .interstitial = LevelPlan::Interstitial::InSetUp,
            .sceneFiles = {{"party.csb", 0}, {"indication.csb", 1}},
            .home = {{770, 550}, 1},
            .soundButton = {840, 550},
            .next = LevelPlan::Spot{{910, 550}, 1},
            .camera = LevelPlan::Spot{{700, 550}, 4},
            .exitDialog = LevelPlan::ExitDialog{30, 10.0f}};
}

// Joins "hair" and 1 to "hair1". Hair strands, items and the animation names count from 1, but the
// task buttons count from 0.
std::string numbered(const char* name, int number) { return name + std::to_string(number); }

}  // namespace

GamePlayScene1::GamePlayScene1() : GamePlayLevel(partyPlan()) {}

std::unique_ptr<Scene> GamePlayScene1::createScene() { return sceneWithLevel<GamePlayScene1>(); }

std::unique_ptr<GamePlayScene1> GamePlayScene1::create(PhysicsWorld* world) {
    return createLevel<GamePlayScene1>(world);
}

// --- set-up -------------------------------------------------------------------------------

void GamePlayScene1::setUpLevel() {
    // Both lists run parallel to items: index 0 is the node "item1", with its home at (643.49,
    // 250.88) and its rest frame 670.
    itemHomePoints = {Vec2{643.49f, 250.88f}, Vec2{859.66f, 110.49f}, Vec2{666.64f, 65.57f}, Vec2{757.1f, 159.76f}};
    itemRestFrames = {670, 770, 870, 970};
    roomRoot = sceneRoot("party.csb");
    indicationNode = sceneRoot("indication.csb");
    indicationTimeline = attachTimeline(indicationNode, "indication.csb");
    // Without the room no taps, drags or rub are registered.
    if (!roomRoot) return;
    hairParticle = dynamic_cast<ParticleSystem*>(roomChild("hairParticle"));
    shineStar = dynamic_cast<ParticleSystem*>(roomChild("shineStar"));
    nodes::stop(hairParticle);
    nodes::stop(shineStar);
    // Has to come first, because the three calls after it hand on the node pointers it finds. The
    // steps use itemDrags_ and combing_ only once tapped, so those may be filled after setSteps.
    lookUpRoom();
    setSteps();
    setItemDrags();
    setCombing();
}

void GamePlayScene1::lookUpRoom() {
    roomTimeline = attachTimeline(roomRoot, "party.csb");
    girl1 = roomChild("girl1");
    girl2 = roomChild("girl2");
    girl1Timeline = attachTimeline(girl1, "party_girl1.csb");
    // Both girls play the same timeline file, so "ani5" and "breathing" are valid names for
    // either.
    girl2Timeline = attachTimeline(girl2, "party_girl1.csb");
    Node* hairRoot = girl2;
    // Steps down one bone at a time. A missing bone makes hairRoot null for the rest of the loop,
    // and every strand is then null too.
    for (const char* bone : {"MainBone", "BodyBone", "faceBone", "HairBone", "hairBone1"})
        hairRoot = hairRoot ? hairRoot->getChildByName(bone) : nullptr;
    for (std::size_t i = 0; i < messyHair.size(); ++i) {
        messyHair[i] = hairRoot ? hairRoot->getChildByName(numbered("hair", static_cast<int>(i) + 1)) : nullptr;
        nodes::show(messyHair[i], true);
    }
    curtains = roomChild("curtains");
    curtainsTimeline = attachTimeline(curtains, "party_Curtains.csb");
    tv = roomChild("tv");
    tvTimeline = attachTimeline(tv, "party_tv.csb");
    mobile = roomChild("mobile");
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = roomChild(numbered("item", static_cast<int>(i) + 1).c_str());
    comb = roomChild("comb");
    perfume = roomChild("perfume");
    pen = roomChild("pen");
    bag = roomChild("bag");
    headDummy = roomChild("headDummy");
    taskBar = roomChild("btns");
    taskBarTimeline = attachTimeline(taskBar, "party_Btns.csb");
    // The index is the task's: 0 phone, 1 planner, 2 bag, 3 perfume, 4 comb. The bar's animations
    // are one ahead, so "btnAni1" belongs to button 0.
    for (std::size_t i = 0; i < taskButtons.size(); ++i) {
        taskButtons[i] = taskBar ? taskBar->getChildByName(numbered("btn", static_cast<int>(i))) : nullptr;
        taskButtonIcons[i] = taskButtons[i] ? taskButtons[i]->getChildByName("item") : nullptr;
        nodes::show(taskButtonIcons[i], true);
    }
}

// --- entry --------------------------------------------------------------------------------

void GamePlayScene1::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    // The waits add up to 1.0 + 2.0 + 3.333 + 1.2 = 7.533 seconds before the phone button is
    // armed.
    runChain(wait(1.0f), sound("sounds/level1/speaking/start.mp3"), loop(curtainsTimeline, "curtainsAni"),
             loop(tvTimeline, "tvAni"), loop(girl2Timeline, "breathing"), wait(2.0f), loop(girl1Timeline, "ani5"),
             sound("sounds/level1/speaking/when-see-tv.mp3"), wait(3.333f), loop(girl1Timeline, "breathing"),
             play(taskBarTimeline, "moveIn"), wait(1.2f), armTask(phoneButtonEnabled, "btnAni1"));
}

// --- tasks 1 and 2: the phone, the planner and the pen; task 3's button; task 4 ------------

void GamePlayScene1::setSteps() {
    // Each entry ties a flag and a node to what a tap on it starts. The order of play comes from
    // the flags armed at the end of the chains, not from the order of the entries.
    setTapSteps({
        {&phoneButtonEnabled, taskButtons[0], [this] {
             beginTask(0, "mobileZoomInCome");
             runChain(wait(kTaskStartSeconds), showHand({786, 223}), arm(phoneTapEnabled));
         }},
        {&phoneTapEnabled, mobile,
         [this] {
             hideHandNow();
             nodes::play(roomTimeline, "calling", true);
             // The ringing is a loop, so it needs the stopSounds() that follows the 4.3333
             // seconds. The reward comes last and arms the planner's button.
             runChain(loopSound("sounds/level1/ringMobile.mp3"), wait(4.3333f), room("comeToHome"), stopSounds(),
                      wait(2.5f), room("callEnd"), wait(1.0f), taskReward(0, bookButtonEnabled, "btnAni2"));
         },
         "sounds/level1/press-button.mp3"},
        {&bookButtonEnabled, taskButtons[1], [this] {
             beginTask(1, "bookCome");
             runChain(wait(kTaskStartSeconds), room("penAni1", true), arm(penFirstTapEnabled));
         }},
        {&penFirstTapEnabled, pen, [this] {
             nodes::play(roomTimeline, "penWrite1");
             // The pen is one node with two flags, so its two taps can do different things. The
             // second is armed after 0.5 + 2.5 seconds, when the first stretch of writing is over.
             runChain(wait(0.5f), loopSound("sounds/level1/pen.mp3"), wait(2.5f), room("penAni2", true),
                      arm(penSecondTapEnabled), stopSounds());
         }},
        {&penSecondTapEnabled, pen, [this] {
             nodes::play(roomTimeline, "penWrite2");
             runChain(wait(0.5f), loopSound("sounds/level1/pen.mp3"), wait(2.5f), room("penDone"), stopSounds(),
                      wait(1.0f), taskReward(1, bagButtonEnabled, "btnAni3"));
         }},
        {&bagButtonEnabled, taskButtons[2], [this] {
             beginTask(2, "bagCome");
             // Opening the bag arms only the first drag; packItem arms the others one after
             // another.
             runChain(wait(kTaskStartSeconds), arm(*itemDrags_[0], roomTimeline, "itemAni1"));
         }},
        // The perfume itself is the target: its button on the shelf only pulses.
        {&perfumeEnabled, perfume, [this] {
             // Does by hand what beginTask does elsewhere, because "perfumeMove" starts inside the
             // chain after the spray sound. stopAllEffect() has to come before the spoken praise,
             // or it would cut that off as well. Here girl2 cheers, and the rub is armed instead
             // of a tap flag.
             parkTaskBar();
             nodes::show(taskButtonIcons[3], false);
             runChain(loopSound("sounds/level1/spray.mp3"), room("perfumeMove"), wait(5.3333f), call([this] {
                          nodes::show(taskButtonIcons[3], true);
                          stopAllEffect();
                      }),
                      sound("sounds/level1/speaking/perfume.mp3"), sound("sounds/completion.mp3"), burst(shineStar),
                      wait(0.1f), play(girl2Timeline, "ani5"), sound(kCheerSound), wait(3.3333f),
                      loop(girl2Timeline, "breathing"), arm(*combing_, taskBarTimeline, "btnAni5"));
         }},
    });
}

// --- task 3: the bag ----------------------------------------------------------------------

void GamePlayScene1::setItemDrags() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // The hooks run long after this loop has ended, so they hold i by value. For i = 2,
        // picking up "item3" freezes the room at frame 870 and the repeated hint is "itemAni3".
        DragToTarget::Hooks hooks{
            .pickedUp = [this, i] {
                nodes::pauseAt(roomTimeline, itemRestFrames[i]);
                pointHandAt(kBagHint);
            },
            .dropped = [this, i] { packItem(i); },
            .missed = [this] { hideHandNow(); },
            .hintAgain = [this, i] { nodes::play(roomTimeline, numbered("itemAni", i + 1), true); },
        };
        // Built in place in the member, because packItem later arms this same object.
        itemDrags_[i].emplace(*this, items[i], bag, itemHomePoints[i], std::move(hooks));
        addDrag(*itemDrags_[i]);
    }
}

void GamePlayScene1::packItem(int index) {
    hideHandNow();
    const int k = index + 1;
    // k is both this item's number and the index of the next drag. Index 0 plays "itemMve1" and
    // arms itemDrags_[1] with "itemAni2"; for the last item k equals the size, and the choice
    // below keeps itemDrags_[k] from being read past the end.
    const bool lastItem = k == static_cast<int>(items.size());
    runChain(burst(explosion), sound("sounds/level1/join-pieces.mp3"), room(numbered("itemMve", k).c_str()),
             sound("sounds/cleaning/dust-bin-items.mp3"), wait(1.5f),
             lastItem ? bagDone() : arm(*itemDrags_[k], roomTimeline, numbered("itemAni", k + 1)));
}

// Only builds the ending; packItem puts it at the tail of its chain. It doesn't use taskReward
// because the zoom to the girl has to fit between the cheer and the arming of the perfume.
GamePlayLevel::Part GamePlayScene1::bagDone() {
    return sequence(room("bagDone"), wait(1.0f), call([this] { nodes::show(taskButtonIcons[2], true); }),
                    sound("sounds/completion.mp3"), burst(explosion), play(girl1Timeline, "ani5"), sound(kCheerSound),
                    wait(kCheerSeconds), loop(girl1Timeline, "breathing"), room("girlZoomIn"), wait(1.2f),
                    armTask(perfumeEnabled, "btnAni4"));
}

// --- task 5: the comb ---------------------------------------------------------------------

void GamePlayScene1::setCombing() {
    // Progress is the opacity of headDummy, which rises by 1 a step: from 100 it would take 140
    // steps to reach kHairAlmostDone.
    RubToClean::Hooks hooks{
        .pickedUp = [this] {
            parkTaskBar();
            nodes::show(taskButtonIcons[4], false);
            nodes::show(comb, true);
            nodes::play(indicationTimeline, "indication3", true);
        },
        .counted = [this](int) {
            hideHandNow();
            nodes::pauseAt(indicationTimeline, 0);
            // Strokes are counted many times over, so the flag keeps the looped sound from being
            // started again on each one.
            if (!combSoundOn) {
                combSoundOn = true;
                playEffect("sounds/level1/comb-sound.mp3", true);
            }
            // Restarted only when it has run out; a reset on every stroke would keep throwing the
            // emitter back to its beginning.
            if (hairParticle && !hairParticle->isActive()) hairParticle->resetSystem();
        },
        .isClean = [this] { return headDummy->getOpacity() >= kHairAlmostDone; },
        .cleaned = [this] { finishCombing(); },
        .released = [this] { releaseComb(); },
    };
    // One step per move event, so the progress follows the strokes, not the time.
    combing_.emplace(comb, taskButtons[4], headDummy, RubToClean::Over::ToolMeetsArea,
                     std::vector<RubToClean::Fade>{{headDummy, 1}}, std::move(hooks));
    addRub(*combing_);
}

void GamePlayScene1::finishCombing() {
    // Comes before the completion sounds, since it would silence them too.
    stopAllEffect();
    combSoundOn = false;
    headDummy->setOpacity(255);
    // The messy strands go only now that the combed hair is fully opaque.
    for (Node* strand : messyHair) nodes::show(strand, false);
    nodes::stop(hairParticle);
    playEffect("sounds/completion.mp3", false);
    nodes::restart(shineStar);
    // The comb's move is started from a call, so the chain doesn't wait for it. The wait of 0.3
    // seconds matches the move's length and has to change with it, or the comb vanishes on the
    // way.
    runChain(sound("sounds/level1/speaking/hair-style.mp3"), sound("sounds/star-particles-2.mp3"),
             call([this] { comb->runAction(MoveTo::create(0.3f, kCombHome)); }), wait(0.3f), call([this] {
                 nodes::show(comb, false);
                 nodes::show(taskButtonIcons[4], true);
             }),
             wait(0.8f), pauseAt(taskBarTimeline, 0), play(girl2Timeline, "ani5"), wait(1.0f), sound(kCheerSound),
             wait(2.3333f), loop(girl2Timeline, "breathing"), pauseAt(taskBarTimeline, 0), wait(1.0f), complete());
}

void GamePlayScene1::releaseComb() {
    // The flag below has to be cleared along with the sound; left set, it would keep the next
    // strokes silent.
    stopAllEffect();
    combSoundOn = false;
    nodes::stop(hairParticle);
    nodes::pauseAt(indicationTimeline, 0);
    // The progress stays: the button pulses again and the next stroke goes on from here. A new
    // press stops the comb's way home, so it never hides while held.
    comb->runAction(sequence(MoveTo::create(0.3f, kCombHome), CallFunc::create([this] {
                                 nodes::show(taskButtonIcons[4], true);
                                 nodes::show(comb, false);
                                 nodes::play(taskBarTimeline, "btnAni5", true);
                             })));
}

// --- shared pieces ------------------------------------------------------------------------

void GamePlayScene1::beginTask(int button, const char* roomAnimation) {
    // The button's icon stays hidden while its task runs, and taskReward or bagDone brings it
    // back. The room animation is only started here, which is why callers wait kTaskStartSeconds
    // before they accept input.
    parkTaskBar();
    nodes::show(taskButtonIcons[button], false);
    nodes::play(roomTimeline, roomAnimation);
}

void GamePlayScene1::parkTaskBar() { nodes::pauseAt(taskBarTimeline, kBarRestFrame); }

// Returns a part to be placed at the end of a task's chain. nextEnabled is set only after the
// cheer, long after this call has returned, so it has to refer to a member and not to a local.
GamePlayLevel::Part GamePlayScene1::taskReward(int icon, bool& nextEnabled, const char* barAnimation) {
    return sequence(call([this, icon] { nodes::show(taskButtonIcons[icon], true); }), burst(explosion),
                    sound("sounds/completion.mp3"), randomExpression(), play(girl1Timeline, "ani5"), sound(kCheerSound),
                    wait(kCheerSeconds), loop(girl1Timeline, "breathing"), armTask(nextEnabled, barAnimation));
}
