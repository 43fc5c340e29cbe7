/*
 * Leads a party of eight dishes, then a dance, to a closing popup with home, replay and a photo.
 * The order of play lives in the chains, not in the registered tap steps: the entry chain arms the
 * first dish, each dish's chain arms the next one, and the last arms the music system. The popup's
 * buttons stand outside the steps and are tested by onOwnButtons. Two flags are shared across the
 * stages: photoPending refuses touches during a photo, and dancing tells onLeaving whether the
 * party music has to be put back.
 */
#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"

#include "core/Routes.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/input/Touch.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

using namespace eng;

namespace {

// The header sizes dishes and dishEnabled with a plain 8, so a change here needs the same change
// there.
constexpr int kDishCount = 8;
constexpr const char* kEat = "sounds/eating/eat.mp3";
constexpr const char* kDrink = "sounds/eating/drink.mp3";
constexpr const char* kDanceMusic = "sounds/eating/dance.mp3";
constexpr const char* kPartyMusic = "sounds/bg.mp3";
constexpr Vec2 kMusicSystemHint{218, 319};

// The dishes in their order: where the hand points, who eats it, what is heard, how long she eats.
struct Dish {
    Vec2 hand;
    // eatDish tests for 1 only; any other value would pick the second girl.
    int eater;  // 1 or 2
    const char* sound;
    // The wait between the start of "eat" and the return to "breathing": 3 seconds for food, 3.5
    // for a drink.
    float eatingSeconds;
};
// Row i belongs to the node "food" and the animation "eat" numbered i + 1: row 0 goes with "food1"
// and "eat1". Reordering the rows therefore changes which dish each row describes.
constexpr Dish kDishes[kDishCount] = {
    {{383, 218}, 1, kEat, 3.0f},   {{459, 198}, 2, kEat, 3.0f},   {{654, 239}, 1, kEat, 3.0f},
    {{177, 189}, 2, kEat, 3.0f},   {{569, 326}, 1, kEat, 3.0f},   {{677, 365}, 2, kEat, 3.0f},
    {{828, 351}, 1, kDrink, 3.5f}, {{897, 283}, 2, kDrink, 3.5f},
};

// Neither a next button nor a photo frame is named here; takePhoto accordingly asks for frameShows
// = false.
LevelPlan partyPlan() {
    return {.screenName = "GamePlaySceneEating",
            .interstitial = LevelPlan::Interstitial::OnEntry,
            .sceneFiles = {{"eating.csb", 0}},
            .home = {{40, 550}, 1},
            .soundButton = {110, 550},
            .camera = LevelPlan::Spot{{55, 280}, 1},
            .exitDialog = LevelPlan::ExitDialog{30, 10.0f}};
}

// The scene counts from 1 and the arrays from 0, so callers pass index + 1: numbered("food", 3)
// gives "food3" for dishes[2].
std::string numbered(const char* name, int number) { return name + std::to_string(number); }

}  // namespace

GamePlaySceneEating::GamePlaySceneEating() : GamePlayLevel(partyPlan()) {}

std::unique_ptr<Scene> GamePlaySceneEating::createScene() { return sceneWithLevel<GamePlaySceneEating>(); }

std::unique_ptr<GamePlaySceneEating> GamePlaySceneEating::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneEating>(world);
}

// --- set-up -------------------------------------------------------------------------------

void GamePlaySceneEating::setUpLevel() {
    // Without the root the method ends before setSteps, so no dish or music step is registered.
    partyRoot = sceneRoot("eating.csb");
    if (!partyRoot) return;
    musicNotes = {dynamic_cast<ParticleSystem*>(partyRoot->getChildByName("musicParticle1")),
                  dynamic_cast<ParticleSystem*>(partyRoot->getChildByName("musicaParticle2"))};
    // The notes stay off until startDance restarts them.
    for (ParticleSystem* notes : musicNotes) nodes::stop(notes);
    // Has to run before setSteps, which takes the nodes in dishes and musicSystem as they are at
    // that moment.
    lookUpParty();
    setSteps();
}

void GamePlaySceneEating::lookUpParty() {
    girl1 = partyRoot->getChildByName("girl1");
    girl2 = partyRoot->getChildByName("girl2");
    girl1Timeline = attachTimeline(girl1, "eating_girl1.csb");
    girl2Timeline = attachTimeline(girl2, "eating_girl2.csb");
    // The second and third guests use the same file on different nodes. The index here is the one
    // guest() takes, so guest(2, ...) moves "girl2Sitting_0".
    guestTimelines = {attachTimeline(partyRoot->getChildByName("girl1Sitting"), "eating_girl1_sitting.csb"),
                      attachTimeline(partyRoot->getChildByName("girl2Sitting"), "eating_girl2_sitting.csb"),
                      attachTimeline(partyRoot->getChildByName("girl2Sitting_0"), "eating_girl2_sitting.csb")};
    partyTimeline = attachTimeline(partyRoot, "eating.csb");
    for (int i = 0; i < kDishCount; ++i) dishes[i] = partyRoot->getChildByName(numbered("food", i + 1));
    musicSystem = partyRoot->getChildByName("musicSystem");
}

// --- entry --------------------------------------------------------------------------------

void GamePlaySceneEating::onEnter() {
    GamePlayLevel::onEnter();
    addClosingPopup();
}

// Builds the popup on entry and holds it at frame 0; bringClosingPopup later only has to play its
// timeline.
void GamePlaySceneEating::addClosingPopup() {
    auto popup = SceneReader::createNode("levelUpMenu.csb");
    // If the popup can't be created its pointers stay null, and onOwnButtons then finds no button
    // to hit.
    if (!popup) return;
    popup->setPosition(480, 320);
    popup->setAnchorPoint({0.5f, 0.5f});
    // The local pointer is empty after the move; from here on the popup is reached through
    // closingPopup.
    closingPopup = add(std::move(popup), 5);
    closingTimeline = attachTimeline(closingPopup, "levelUpMenu.csb");
    nodes::pauseAt(closingTimeline, 0);
    popupHome = closingPopup->getChildByName("home");
    popupReplay = closingPopup->getChildByName("replay");
    popupCapture = closingPopup->getChildByName("capture");
    popupNext = closingPopup->getChildByName("next_btn");
    Node* board = closingPopup->getChildByName("popup");
    popupText = board ? dynamic_cast<Sprite*>(board->getChildByName("Text")) : nullptr;
    hearts = {dynamic_cast<ParticleSystem*>(closingPopup->getChildByName("heart0")),
              dynamic_cast<ParticleSystem*>(closingPopup->getChildByName("heart1"))};
    for (ParticleSystem* heart : hearts) nodes::stop(heart);
    // onOwnButtons has no case for the next button, so it is not offered.
    nodes::show(popupNext, false);
    if (popupText) popupText->setTexture("LevelUpReward/text2.png");
    nodes::show(popupCapture, true);
}

void GamePlaySceneEating::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    // The waits before the first dish is armed add up to 2.5 seconds. Only dishEnabled[0] is
    // raised here; eatDish raises the others one by one.
    runChain(wait(1.5f), sound("sounds/eating/speaking/start.mp3"), loop(girl2Timeline, "breathing"),
             loop(girl1Timeline, "breathing"), wait(1.0f), loop(partyTimeline, "indication10"),
             showHand(kDishes[0].hand), arm(dishEnabled[0]));
}

// --- touches ------------------------------------------------------------------------------

bool GamePlaySceneEating::onTouchBegan(Touch& touch) {
    // While the photo is taken nothing may change the picture, home included.
    return !photoPending && GamePlayLevel::onTouchBegan(touch);
}

// Returns true when a popup button has taken the tap, false when the point belongs to none of
// them.
bool GamePlaySceneEating::onOwnButtons(Vec2 point) {
    // The buttons exist from onEnter on, so a hit counts only while the button is visible too.
    const auto shownAndHit = [point](Node* button) { return button && button->isVisible() && hits(button, point); };
    if (shownAndHit(popupHome)) {
        leave(&routes::levelSelection, homePosition(), TouchOnLeaving::AsItIs);
        return true;
    }
    if (shownAndHit(popupReplay)) {
        // Replay builds a new scene of this same level, so no flag or dish has to be reset by
        // hand.
        leave(&GamePlaySceneEating::createScene, std::nullopt, TouchOnLeaving::AsItIs);
        return true;
    }
    if (shownAndHit(popupCapture)) {
        takePhoto();
        return true;
    }
    return false;
}

void GamePlaySceneEating::onLeaving() {
    // Left mid-dance: the game's own music plays on in the screens after this one.
    if (dancing) playbackGroundMusic(kPartyMusic);
    // Cleared so that a second call would not start the party music again.
    dancing = false;
}

// --- the dishes ---------------------------------------------------------------------------

void GamePlaySceneEating::setSteps() {
    std::vector<TapStep> steps;
    // The index is captured by value because the tap comes long after the loop has ended. The step
    // holds the address of its flag, which is how arm(dishEnabled[i]) in a chain opens it.
    for (int i = 0; i < kDishCount; ++i) steps.push_back({&dishEnabled[i], dishes[i], [this, i] { eatDish(i); }});
    steps.push_back({&musicEnabled, musicSystem, [this] { startDance(); }});
    setTapSteps(std::move(steps));
}

void GamePlaySceneEating::eatDish(int index) {
    const Dish& dish = kDishes[index];
    Timeline* eater = dish.eater == 1 ? girl1Timeline : girl2Timeline;
    hideHandNow();
    nodes::play(partyTimeline, numbered("eat", index + 1));
    // For index 7, 7 + 1 equals 8 and afterLastDish is taken. Only the chosen branch below is
    // evaluated, which keeps kDishes[8], past the end of the table, from being read.
    const bool last = index + 1 == kDishCount;
    Part next = last ? afterLastDish()
                     : Part(sequence(wait(1.0f), showHand(kDishes[index + 1].hand), arm(dishEnabled[index + 1])));
    // Index 6 traced: "eat7" plays at once, 0.5 seconds later the first girl drinks for 3.5
    // seconds and breathes again. After the reward and a 1 second wait the hand goes to {897, 283}
    // and dishEnabled[7] is armed.
    runChain(wait(0.5f), sound(dish.sound), play(eater, "eat"), wait(dish.eatingSeconds), play(eater, "breathing"),
             reward(), randomExpression(), std::move(next));
}

// Only builds the part; it runs when eatDish's chain reaches it. The 6.6666 second wait gives
// "ani1" its time before both girls return to "breathing".
GamePlayLevel::Part GamePlaySceneEating::afterLastDish() {
    return sequence(wait(2.5f), play(partyTimeline, "musicSystem"), wait(1.0f), bothGirls("ani1", false),
                    wait(6.6666f), bothGirls("breathing", true), showHand(kMusicSystemHint), arm(musicEnabled));
}

// No wait stands between the two plays, so the girls move together.
GamePlayLevel::Part GamePlaySceneEating::bothGirls(const char* animation, bool loop) {
    return sequence(play(girl1Timeline, animation, loop), play(girl2Timeline, animation, loop));
}

// --- the dance ----------------------------------------------------------------------------

void GamePlaySceneEating::startDance() {
    for (ParticleSystem* notes : musicNotes) nodes::restart(notes);
    playbackGroundMusic(kDanceMusic);
    // Stays true through the silent stretches of the dance as well, so leaving during one of them
    // still brings the party music back.
    dancing = true;
    hideHandNow();
    nodes::play(partyTimeline, "sit1");
    // The tune plays for 4 seconds, is silent for 0.6666 + 2.0, plays again for 1.5 + 3.2 and
    // stops once more. The party music returns 0.63333 seconds after that, and only then is
    // dancing cleared.
    runChain(wait(4.0f), danceMusic(false),
             wait(0.6666f), guest(0, "breathing", true), guest(1, "breathing", true),
             wait(2.0f), danceMusic(true), play(partyTimeline, "chairsGo"),
             wait(1.5f), play(partyTimeline, "sit2"),
             wait(3.2f), danceMusic(false),
             wait(0.63333f), reward(), call([this] {
                 playbackGroundMusic(kPartyMusic);
                 dancing = false;
             }),
             guest(1, "breathing", true), guest(2, "ani1"),
             wait(3.333f), guest(2, "breathing", true), play(partyTimeline, "popUpCome"),
             wait(0.5f), sound("sounds/eating/congradulation.mp3"),
             wait(2.5f), play(partyTimeline, "popUpGo"),
             wait(2.5f), bringClosingPopup());
}

// The music and its notes together: on, the dance tune from its start; off, silence.
GamePlayLevel::Part GamePlaySceneEating::danceMusic(bool on) {
    // Wrapped in call because startDance builds its whole chain at once; done directly, the music
    // would switch during the building instead of at its turn.
    return call([this, on] {
        if (on) {
            for (ParticleSystem* notes : musicNotes) nodes::restart(notes);
            playbackGroundMusic(kDanceMusic);
        } else {
            stopbackGroundMusic();
            for (ParticleSystem* notes : musicNotes) nodes::stop(notes);
        }
    });
}

GamePlayLevel::Part GamePlaySceneEating::bringClosingPopup() {
    // The level's own home and sound buttons go before the popup arrives, since the popup has a
    // home button of its own.
    return sequence(call([this] {
                        nodes::show(homeButton, false);
                        hideSoundBtn();
                    }),
                    play(closingTimeline, "ToyRewardGiven"), wait(0.33f), burst(hearts[0]), wait(0.15f),
                    sound("sounds/congradulation.mp3"), burst(hearts[1]), wait(1.0f),
                    loop(closingTimeline, "TextAni"), call([this] { photoPending = false; }));
}

// --- the photo ----------------------------------------------------------------------------

void GamePlaySceneEating::takePhoto() {
    // Raised before the photo is requested, so that onTouchBegan already refuses touches during
    // the 0.5 second delay. After a photo that succeeds it stays raised.
    photoPending = true;
    GamePlayLevel::takePhoto({.outOfPicture = {closingPopup, popupCapture, popupHome, popupReplay, popupNext, homeButton},
                              .touchOffMeanwhile = true,
                              .frameShows = false,
                              .emptiesTextureCache = true,
                              .delaySeconds = 0.5f});
}

void GamePlaySceneEating::onScreenShot(bool succeeded, const std::string&) {
    if (succeeded)
        openSnapshot();
    else
        restoreAfterFailedPhoto();
}

// The child is never left on an empty screen: the popup comes back as it was.
void GamePlaySceneEating::restoreAfterFailedPhoto() {
    // Without this the popup would be back on screen while onTouchBegan went on refusing every
    // touch.
    photoPending = false;
    // homeButton and popupNext were taken out of the picture too but are not listed:
    // bringClosingPopup and addClosingPopup had hidden them before the photo.
    putBackAfterPhoto({closingPopup, popupCapture, popupHome, popupReplay});
}
