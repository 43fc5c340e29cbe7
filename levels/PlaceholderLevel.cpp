/*
 * Builds a level from its plan alone: init adds the strip and the buttons, onEnter the exit
 * dialog, and a touch on home or next leaves the level.
 */
#include "levels/PlaceholderLevel.hpp"

#include "engine/scene/Sprite.hpp"

PlaceholderLevel::PlaceholderLevel(Plan plan) : plan_(plan) { setScreenName(plan_.screenName); }

bool PlaceholderLevel::init(eng::PhysicsWorld* world) {
    if (!beginSetUp()) return false;
    setPhyWorld(world);
    addLevelListeners();
    addBlackStrip(*this);
    // onEnter tests the same flag the other way round, so the interstitial is requested in one of
    // the two places and not in both.
    if (!plan_.interstitialOnEnter) loadInterAd(this, nullptr);
    homeButton = addSprite("home.png", plan_.homePosition, 1);
    addSoundButton(plan_.soundPosition, this);
    if (plan_.nextPosition) nextButton = addSprite("next.png", *plan_.nextPosition, 1);
    return true;
}

void PlaceholderLevel::onEnter() {
    GamePlayLevel::onEnter();
    if (plan_.interstitialOnEnter) loadInterAd(this, nullptr);
    if (plan_.exitDialogZOrder) addExitDialog(*plan_.exitDialogZOrder, plan_.exitDialogGlobalZOrder);
}

bool PlaceholderLevel::onTouchBegan(eng::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const eng::Vec2 point = levelPoint(touch);
    if (hits(homeButton, point)) goHome(plan_.handPointerPosition);
    // A plan without a nextLevel leaves the next button without effect.
    if (plan_.nextLevel && hits(nextButton, point)) goNext(plan_.nextLevel);
    return true;
}
