// Each level's fixed playthrough, from the level's entry to its end, played the same way by the
// recorded-trace tests and by the whole-game scenario. Waits are for what the level shows (a
// pulse, a voice, the hand) or are counted from the level's own entry, never from frame 0.
#pragma once

#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"
#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"
#include "support/Player.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace testing_support::playthroughs {

inline std::string looped(const std::string& animation) { return R"("name":")" + animation + R"(","loop":true)"; }
inline std::string once(const std::string& animation) { return R"("name":")" + animation + R"(","loop":false)"; }

// The exit dialog keeps the scene's touches off for its first 3 s after the level's entry.
constexpr float kPastTheExitDialogsLock = 3.17f;

// Level 1, the party preparation: from the intro to the popup's arrival.
inline void playLevel1(Player& play) {
    const auto task = [&](const char* pulse, const char* button) {
        ASSERT_TRUE(play.waitFor({looped(pulse)})) << pulse;
        play.seconds(0.2f);
        play.tap(button);
        play.seconds(1.4f);
    };
    task("btnAni1", "btns/btn0");
    play.tap("mobile");
    task("btnAni2", "btns/btn1");
    play.tap("pen");
    ASSERT_TRUE(play.waitFor({looped("penAni2")}));
    play.tap("pen");
    task("btnAni3", "btns/btn2");
    for (const char* item : {"item1", "item2", "item3", "item4"}) {
        play.drag(item, "bag");
        play.seconds(1.6f);
    }
    ASSERT_TRUE(play.waitFor({looped("btnAni4")}));
    play.tap("perfume");
    ASSERT_TRUE(play.waitFor({looped("btnAni5")}));
    play.rub("btns/btn4", "headDummy", 240);
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// A good on the store's shelf: a child of the store's root. The trolley's goods share the shelf's
// names and come first in a search by name.
inline eng::Node* shelfGood(Player& play, int k) {
    eng::Node* store = play.find("Shopping");
    return store ? store->getChildByName("item" + std::to_string(k)) : nullptr;
}

// Level 2, the shopping: the twelve goods into the trolley, to the popup's arrival.
inline void playLevel2(Player& play) {
    const auto good = [&](int k) { return menus_test::MenuEngine::centreOf(*shelfGood(play, k)); };
    for (int k = 0; k < GamePlaySceneShopping::kGoods; ++k) {
        ASSERT_TRUE(play.waitFor({once("itemAni" + std::to_string(k))})) << k;
        play.seconds(0.2f);
        // The second good is let go beside the trolley first.
        if (k == 1) {
            play.drag(good(k), eng::Vec2{700, 500});
            play.seconds(0.8f);
        }
        play.drag(good(k), play.centre("dummytrollee"));
    }
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// Picture n of category c in the dress-up's grid: the level's sprite drawn from the n-th picture
// of the category's folder, shown or not.
inline eng::Sprite* gridPicture(Player& play, int c, int n) {
    static const char* const folders[] = {"dressUp/smallEarRings/", "dressUp/smallDress/", "dressUp/smallCatchers/",
                                          "dressUp/smallNeckLess/", "dressUp/smallShoes/"};
    const std::string file = folders[c] + std::to_string(n) + ".png";
    auto* level = play.level<GamePlayLevel>();
    if (!level) return nullptr;
    for (eng::Node* child : level->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite && sprite->getTexture() && sprite->getTexture()->path().ends_with(file)) return sprite;
    }
    return nullptr;
}

// Level 3, the dress-up: each kind of piece once, to her breathing again after the last; free
// play has no end of its own.
inline void playLevel3(Player& play) {
    ASSERT_TRUE(play.waitFor({once("moveIn")}));
    play.seconds(1.0f);
    // Each kind once, in the bar's order but the dress first; the pages turn where the piece needs it.
    for (const auto& [category, number] : {std::pair{1, 2}, std::pair{0, 1}, std::pair{2, 7}, std::pair{3, 4},
                                           std::pair{4, 3}}) {
        play.tap("dressUpBtns/btn" + std::to_string(category));
        eng::Sprite* picture = gridPicture(play, category, number);
        ASSERT_NE(picture, nullptr);
        if (!picture->isVisible()) play.tap("up");
        play.tap(menus_test::MenuEngine::centreOf(*picture));
        play.seconds(1.5f);
    }
    ASSERT_TRUE(play.waitFor({looped("breathing")}));
}

// Level 4, the pizza: the fixed taps, to the popup's arrival.
inline void playLevel4(Player& play) {
    const auto step = [&](const char* pulse, const char* item) {
        ASSERT_TRUE(play.waitFor({looped(pulse)})) << pulse;
        play.seconds(0.2f);
        play.tap(item);
    };
    step("knifeAni1", "knife");
    step("knifeAni2", "knife");
    step("knifeAni3", "knife");
    step("floorAni", "flour");
    step("oilAni", "oil");
    step("saltAni", "salt");
    step("bowlAni1", "bowl1");
    step("spoonAni", "bowl2/spoon");
    step("bowlAni2", "bowl2");
    step("rollerAni", "roller");
    step("biwlAni3", "bowl3");
    // The oven has no pulse: the hand shows at it once the chain has ended.
    ASSERT_TRUE(play.waitFor({once("ovenCome")}));
    play.seconds(3.7f);
    play.tap("oven");
    ASSERT_TRUE(play.waitFor({R"("path":"sounds/pizza/Microwave Sounds.mp3")"}));
    play.seconds(6.2f);
    play.tap("oven");
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// Level 5's taps: at the item's pulse, or where the hand points, a moment after what comes
// just before the hand.
inline void tapAtPulse(Player& play, const char* pulse, const char* item) {
    ASSERT_TRUE(play.waitFor({looped(pulse)})) << pulse;
    play.seconds(0.2f);
    play.tap(item);
}
inline void tapWherePointed(Player& play, const std::string& before, float seconds, const char* item) {
    ASSERT_TRUE(play.waitFor({before})) << before;
    play.seconds(seconds);
    play.tap(item);
}

// Level 5's first five taps: the chicken washed, cut and floured.
inline void playLevel5Opening(Player& play) {
    tapAtPulse(play, "indication10", "chicken");
    tapWherePointed(play, R"("path":"sounds/nuggets/speaking/wash-meat.mp3")", 0.2f, "tabDummy");
    tapWherePointed(play, R"("path":"sounds/completion.mp3")", 1.2f, "chicken");
    tapAtPulse(play, "knifeAni", "knife");
    tapAtPulse(play, "flourAni", "flour");
}

// Level 5, the nuggets: the fourteen taps, to the popup's arrival.
inline void playLevel5(Player& play) {
    ASSERT_NO_FATAL_FAILURE(playLevel5Opening(play));
    tapAtPulse(play, "saltAni1", "salt1");
    tapAtPulse(play, "saltAni2", "salt2");
    tapAtPulse(play, "inegarAni", "vinegar");
    tapAtPulse(play, "sauceAni", "sauce");
    tapWherePointed(play, once("fridgeCome"), 1.7f, "fridgeDummy");
    tapAtPulse(play, "indication11", "bowl");
    tapWherePointed(play, R"("path":"sounds/nuggets/speaking/fry-it.mp3")", 0.2f, "ovenBtn");
    tapWherePointed(play, R"("path":"sounds/nuggets/fry-sound.mp3")", 0.2f, "chimta");
    tapWherePointed(play, R"("path":"sounds/expressions/)", 0.7f, "ovenBtn");
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// Level 6, the cupcakes: the mixer, the tin into the fridge, the decoration, to the popup's arrival.
inline void playLevel6(Player& play) {
    for (int item = 0; item < 4; ++item) {
        ASSERT_TRUE(play.waitFor({looped("itemAni" + std::to_string(item))})) << item;
        play.seconds(0.2f);
        play.tap("juicerBg/item" + std::to_string(item));
    }
    ASSERT_TRUE(play.waitFor({looped("trayAni")}));
    play.drag("juicerBg/tray", eng::Vec2{420, 420}, 6);
    ASSERT_TRUE(play.waitFor({looped("trayAni")}));
    play.drag("juicerBg/tray", "juicerBg/dummytray", 10);
    ASSERT_TRUE(play.waitFor({looped("deocButtonAni")}));
    for (int category : {0, 1, 2, 3, 2, 0}) {
        play.tap("debtn" + std::to_string(category));
        play.seconds(0.6f);
        play.tap("grid/item" + std::to_string(category) + std::to_string(category + 1));
        play.seconds(1.0f);
    }
    play.tap("decodonebtn");
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// Level 7, the juice: three cuts, the juicer, a glass chosen twice and confirmed, the decoration,
// to the popup's arrival.
inline void playLevel7(Player& play) {
    for (const char* pulse : {R"("name":"kniefAni0","loop":true)", R"("name":"kniefAni1","loop":false)",
                              R"("name":"kniefAni2","loop":false)"}) {
        ASSERT_TRUE(play.waitFor({pulse})) << pulse;
        play.seconds(0.2f);
        play.tap("cuttingBg/knief");
    }
    for (int item = 0; item < 4; ++item) {
        ASSERT_TRUE(play.waitFor({looped("itemAni" + std::to_string(item))})) << item;
        play.seconds(0.2f);
        play.tap("juicerBg/item" + std::to_string(item));
    }
    ASSERT_TRUE(play.waitFor({looped("DonebtnAni")}));
    play.tap("glassgrid/btn2");
    play.seconds(0.7f);
    play.tap("glassgrid/btn3");
    play.seconds(0.7f);
    play.tap("donebtn");
    ASSERT_TRUE(play.waitFor({once("decogridCome")}));
    play.seconds(1.6f);
    for (int category : {0, 1, 2, 3, 2, 0}) {
        play.tap("debtn" + std::to_string(category));
        play.seconds(0.6f);
        play.tap("grid/item" + std::to_string(category) + std::to_string(5 - category));
        play.seconds(1.0f);
    }
    play.tap("decodonebtn");
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// Level 8, the cleaning: drags, rubs and taps, to the popup's arrival.
inline void playLevel8(Player& play) {
    const auto when = [&](const std::string& piece) {
        ASSERT_TRUE(play.waitFor({piece})) << piece;
        play.seconds(0.2f);
    };
    for (int k = 1; k <= 4; ++k) {
        when(looped("itemAni" + std::to_string(k)));
        play.drag("item" + std::to_string(k), "basket");
    }
    when(looped("brushAni1"));
    play.rub("brush", "dust1", 120);
    play.rub("brush", "dust1", 120);
    when(once("brushAni2"));
    play.rub("brush", "water", 240);
    for (int k = 1; k <= 4; ++k) {
        when(looped("potAni" + std::to_string(k)));
        play.drag("itm" + std::to_string(k), "dummy");
    }
    when(looped("cleanerAni"));
    play.tap("cleaner");
    when(looped("spongeAni1"));
    play.rub("sponge", "dummy2", 240);
    when(looped("spongeAni2"));
    play.rub("sponge", "dust3", 240);
    when(R"("path":"sounds/cleaning/speaking/put-eggs-in-fridge.mp3")");
    play.tap("bag");
    play.seconds(2.2f);
    play.tap("bag");
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// Level 9, the dish washing: the ten dishes and the sink, to the popup's arrival.
inline void playLevel9(Player& play) {
    const auto when = [&](const std::string& pulse) { ASSERT_TRUE(play.waitFor({looped(pulse)})) << pulse; };
    for (int i = 0; i < GamePlaySceneDishWashing::kDishes; ++i) {
        const std::string dish = "item" + std::to_string(i);
        when("soapHandAni");
        play.rub("soaphand", "dummy", 121);
        when("Nullindication");
        play.tap("dummynull");
        when("TowalAni");
        play.rub("towal", dish, 119);
        when("itemAni" + std::to_string(i));
        play.tap(dish);
    }
    when("sponageAni");
    play.rub("soap", "sinkbubble", 241);
    when("Nullindication");
    play.tap("dummynull");
    ASSERT_TRUE(play.waitFor({once("ToyRewardGiven")}));
}

// Level 10, the party: the eight dishes and the music system, to the closing popup's buttons.
inline void playLevel10(Player& play) {
    const auto whenPointedAt = [&](const std::string& target) {
        ASSERT_TRUE(play.waitUntil([&] { return play.find("hand-XS.png") != nullptr; })) << target;
        play.waitSinceEntry(kPastTheExitDialogsLock);
        play.tap(target);
    };
    for (int dish = 1; dish <= 8; ++dish) whenPointedAt("food" + std::to_string(dish));
    whenPointedAt("musicSystem");
    ASSERT_TRUE(play.waitFor({R"("name":"TextAni","loop":true)"}));
}

// The recorded trace runs on until the popup's sounds have ended.
inline void untilThePopupIsQuiet(Player& play) { play.seconds(3.0f); }

// The closing popup's home ends the recorded trace of the last level.
inline void homeFromTheClosingPopup(Player& play) {
    play.seconds(1.0f);
    play.tap("levelUpMenu/home");
    play.seconds(1.0f);
}

using Playthrough = void (*)(Player&);

// How the whole game goes on once it has played a level.
enum class Leaving { ThroughThePopup, ThroughItsOwnNext, AtTheGamesEnd };

struct LevelPlaythrough {
    const char* screenName;
    Playthrough play;
    // What the level's recorded trace holds after the playthrough; nothing for none.
    Playthrough recordedEnding;
    // The whole game plays the level this way (all of it, or its opening), then leaves it so.
    Playthrough inWholeGame;
    Leaving wholeGameLeaves = Leaving::ThroughThePopup;
    bool wholeGameTakesAPhoto = false;
};

inline const std::vector<LevelPlaythrough>& levelPlaythroughs() {
    static const std::vector<LevelPlaythrough> rows = {
        {"GamePlayScene1", &playLevel1, &untilThePopupIsQuiet, &playLevel1},
        {"GamePlaySceneShopping", &playLevel2, &untilThePopupIsQuiet, &playLevel2},
        // Free play has no end of its own: the recording ends with her breathing again after the
        // last piece, before next, so that it holds only this level's own trace.
        {"GamePlaySceneDressUp", &playLevel3, nullptr, &playLevel3, Leaving::ThroughItsOwnNext, true},
        {"GamePlayScenePizza", &playLevel4, &untilThePopupIsQuiet, &playLevel4},
        {"GamePlaySceneNuggets", &playLevel5, &untilThePopupIsQuiet, &playLevel5Opening, Leaving::ThroughItsOwnNext},
        {"GamePlaySceneCupCakeMaking", &playLevel6, &untilThePopupIsQuiet, &playLevel6},
        {"GamePlaySceneJuiceMaking", &playLevel7, &untilThePopupIsQuiet, &playLevel7},
        {"GamePlaySceneCleaning", &playLevel8, &untilThePopupIsQuiet, &playLevel8},
        {"GamePlaySceneDishWashing", &playLevel9, &untilThePopupIsQuiet, &playLevel9},
        {"GamePlaySceneEating", &playLevel10, &homeFromTheClosingPopup, &playLevel10, Leaving::AtTheGamesEnd},
    };
    return rows;
}

// The playthrough of the level of that screen; none for a level that has none yet.
inline const LevelPlaythrough* playthroughOf(std::string_view screenName) {
    for (const LevelPlaythrough& row : levelPlaythroughs())
        if (screenName == row.screenName) return &row;
    return nullptr;
}

}  // namespace testing_support::playthroughs
