// The committed assets as the game finds them: every scene and particle file loads and finds the
// files it names, and every file, child, bone path and animation that game code looks up is there.
#include "engine/editor/SceneReader.hpp"
#include "engine/particles/ParticleFile.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The macro has to expand to a string literal, since it is joined to "/assets" as adjacent
// literals. The directory walk and the engine both start from this folder, which is why a name
// made relative to it can be handed straight back to the engine.
const fs::path kAssets = PANTRY_SOURCE_DIR "/assets";

// Files that game code names, as it names them. Each screen adds the names it uses.
const char* const kNamedFiles[] = {
    "splashLandOrlaby.csb", "allPubSounds/orlaby.mp3",
    "particles/onPodium.plist", "particles/playHeart.plist", "particles/tinySound.plist",
    "Adloading/bg.png", "Adloading/strip.png", "Adloading/bar.png", "Shaders/Blur.fsh",
    "soundOn.png", "soundOff.png",
    "sounds/bg.mp3", "sounds/selection.mp3", "sounds/congradulation.mp3", "sounds/welcome.mp3",
    "sounds/ex_0.mp3", "sounds/ex_1.mp3", "sounds/ex_2.mp3", "sounds/ex_3.mp3",
    "exitMenu.csb", "exitMenuLand.csb", "mainAd.csb",
    "main.csb", "title.csb", "MainGirl1.csb", "MainGirl2.csb", "levelUpMenu.csb", "LevelUpReward/text2.png",
    "black.png", "home.png", "next.png", "replay.png", "sounds/camera.mp3", "particles/click_1.plist",
    "selection.csb", "selectionBtns.csb", "selection_clouds.csb",
    "pizzaMaking.csb", "pizza_girl1.csb", "pizza_girl2.csb", "pizza_Curtains.csb",
    "camera.png", "frame.png", "hand-XS.png", "particles/explosion.plist", "particles/tinyExp.plist",
    "sounds/pizza/speaking/start.mp3", "sounds/pizza/speaking/vegetables-cutted.mp3",
    "sounds/pizza/speaking/add-flour.mp3", "sounds/pizza/speaking/put-oil.mp3",
    "sounds/pizza/speaking/mix-ingrediabts.mp3", "sounds/pizza/speaking/make-pizza-shape.mp3",
    "sounds/pizza/speaking/make-it-round.mp3", "sounds/pizza/speaking/yummy-pizza-done.mp3",
    "sounds/pizza/knife-sound.mp3", "sounds/pizza/salt-pouring.mp3", "sounds/pizza/cream-pour.mp3",
    "sounds/pizza/flourPur.mp3", "sounds/pizza/button-machine.mp3", "sounds/pizza/Microwave Sounds.mp3",
    "sounds/completion.mp3", "sounds/star-particles-2.mp3",
    "sounds/expressions/0.mp3", "sounds/expressions/1.mp3", "sounds/expressions/2.mp3",
    "sounds/expressions/3.mp3", "sounds/expressions/4.mp3", "sounds/expressions/5.mp3",
    "sounds/expressions/6.mp3", "sounds/expressions/7.mp3", "sounds/expressions/8.mp3",
    "party.csb", "party_girl1.csb", "party_Curtains.csb", "party_tv.csb", "party_Btns.csb", "indication.csb",
    "sounds/level1/speaking/start.mp3", "sounds/level1/speaking/when-see-tv.mp3",
    "sounds/level1/speaking/perfume.mp3", "sounds/level1/speaking/hair-style.mp3",
    "sounds/level1/ringMobile.mp3", "sounds/level1/press-button.mp3", "sounds/level1/pen.mp3",
    "sounds/level1/join-pieces.mp3", "sounds/cleaning/dust-bin-items.mp3", "sounds/level1/spray.mp3",
    "sounds/level1/comb-sound.mp3",
    // The store.
    "Shopping.csb", "ShoppingBack.csb", "ShoppingGirl.csb", "HandAni2.csb", "particles/endScene.plist",
    "particles/moveParticle.plist", "Shopping/Popupitem/2.png", "Shopping/Popupitem/3.png",
    "Shopping/Popupitem/4.png", "Shopping/Popupitem/5.png", "Shopping/Popupitem/6.png", "Shopping/Popupitem/7.png",
    "Shopping/Popupitem/8.png", "Shopping/Popupitem/9.png", "Shopping/Popupitem/10.png", "Shopping/Popupitem/11.png",
    "Shopping/Popupitem/12.png", "Shopping/troliitems/1.png", "Shopping/troliitems/2.png",
    "Shopping/troliitems/3.png", "Shopping/troliitems/4.png", "Shopping/troliitems/5.png",
    "Shopping/troliitems/6.png", "Shopping/troliitems/7.png", "Shopping/troliitems/8.png",
    "Shopping/troliitems/9.png", "Shopping/troliitems/10.png", "Shopping/troliitems/11.png",
    "Shopping/troliitems/12.png", "sounds/shoppingstart.mp3", "sounds/put-fruits1.mp3", "sounds/shoppingExp/0.mp3",
    "sounds/shoppingExp/1.mp3", "sounds/shoppingExp/2.mp3", "sounds/shoppingExp/3.mp3", "sounds/shoppingExp/4.mp3",
    "sounds/shoppingExp/5.mp3", "sounds/shoppingApply/0.mp3", "sounds/shoppingApply/1.mp3",
    "sounds/shoppingApply/2.mp3", "sounds/shoppingApply/3.mp3",
    // Cleaning.
    "cleaning.csb", "cleaning_girl.csb", "sounds/cleaning/speaking/start.mp3",
    "sounds/cleaning/dirty-items-in-bin.mp3", "sounds/cleaning/speaking/dust-clean.mp3",
    "sounds/cleaning/dust-clean.mp3", "sounds/cleaning/speaking/when-brush-cleaning-done.mp3",
    "sounds/cleaning/hand-shower.mp3", "sounds/cleaning/water-clean.mp3",
    "sounds/cleaning/speaking/put-eggs-in-fridge.mp3", "sounds/cleaning/flower-join.mp3",
    // The nuggets kitchen.
    "nuggetsMaking.csb", "party_girl2.csb",
    "sounds/nuggets/speaking/start.mp3", "sounds/nuggets/speaking/wash-meat.mp3",
    "sounds/nuggets/speaking/cut-it-properly.mp3", "sounds/nuggets/speaking/fry-it.mp3",
    "sounds/nuggets/speaking/all-nuggets-done.mp3",
    "sounds/water-tab.mp3", "sounds/nuggets/put-items.mp3", "sounds/nuggets/fry-sound.mp3",
    // The dish washing.
    "dishwashing.csb", "dishwashingcrockery.csb", "dishwashingSoap.csb", "particles/endScene.plist",
    "particles/moveParticle.plist", "sounds/dishwashingstart.mp3", "sounds/add-soapstr.mp3", "sounds/spongerunb.mp3",
    "sounds/water-tab.mp3", "sounds/clean-carefullystr.mp3", "sounds/place-on-positionstr.mp3",
    "sounds/place-items.mp3", "sounds/dishwashingexp/0.mp3", "sounds/dishwashingexp/1.mp3",
    "sounds/dishwashingexp/2.mp3",
    // The party.
    "eating.csb", "eating_girl1.csb", "eating_girl2.csb", "eating_girl1_sitting.csb", "eating_girl2_sitting.csb",
    "sounds/eating/speaking/start.mp3", "sounds/eating/eat.mp3", "sounds/eating/drink.mp3",
    "sounds/eating/congradulation.mp3", "sounds/eating/dance.mp3",
    // The dressing room; its pieces' pictures are in kNumberedFiles.
    "dressUp.csb", "girl2forDressUp.csb", "dressUpGirlBtns.csb", "bg.mp3", "sounds/makeup/speaking/start.mp3",
    "sounds/dressUp/speaking/1.mp3", "sounds/dressUp/speaking/2.mp3", "sounds/dressUp/speaking/3.mp3",
    "sounds/dressUp/speaking/4.mp3", "sounds/dressUp/1.mp3", "sounds/dressUp/2.mp3", "sounds/dressUp/3.mp3",
    "sounds/dressUp/4.mp3",
    // Cupcakes; the decoration grid's pictures are in kNumberedFiles.
    "cupcakeMaking.csb", "cupcakemakingBack.csb", "cupcakemakingGirl1.csb", "cupcakemakingGirl2.csb",
    "cupcakemakingjuicer.csb", "particles/dressExp.plist",
    "sounds/cupcakemakingstart.mp3", "sounds/add-fruirsstr.mp3", "sounds/add-milkstr.mp3",
    "sounds/milkpouring.mp3", "sounds/sugerpouring.mp3", "sounds/2spoonsugerstar.mp3", "sounds/granderrun.mp3",
    "sounds/put-in-bowlstr.mp3", "sounds/pouring-liquid.mp3", "sounds/put-it-in-fridge.mp3",
    "sounds/clock-tick.mp3", "sounds/CupcakeDecorationExp/0.mp3", "sounds/CupcakeDecorationExp/1.mp3",
    "sounds/CupcakeDecorationExp/2.mp3", "sounds/CupcakeDecorationExp/3.mp3", "sounds/cupdecoapply/0.mp3",
    "sounds/cupdecoapply/1.mp3", "sounds/cupdecoapply/2.mp3",
    // The juice bar; the decoration grid's pictures are in kNumberedFiles.
    "juicemaking.csb", "juicemakingBack.csb", "juicemakingGirl1.csb", "juicemakingGirl2.csb",
    "juicemakingCuttingfruit.csb", "juiceMakingjuicer.csb", "glass/0/back.png", "glass/0/juice.png",
    "glass/0/front.png", "glass/1/back.png", "glass/1/juice.png", "glass/1/front.png", "glass/2/back.png",
    "glass/2/juice.png", "glass/2/front.png", "glass/3/back.png", "glass/3/juice.png", "glass/3/front.png",
    "sounds/juicemakingstart.mp3", "sounds/cutingfruitsstr.mp3", "sounds/cutter-sound.mp3",
    "sounds/juiceMakingExp/0.mp3", "sounds/juiceMakingExp/1.mp3", "sounds/juiceMakingExp/2.mp3",
    "sounds/juiceMakingExp/3.mp3", "sounds/deocrApply/0.mp3", "sounds/deocrApply/1.mp3", "sounds/deocrApply/2.mp3",
    "sounds/deocrApply/3.mp3", "sounds/deocrApply/4.mp3", "sounds/deocrApply/5.mp3",
};

// Pictures that game code names by a folder and a number from 1 to a count.
struct NumberedFiles {
    // Put directly in front of the number with nothing added between them. A folder therefore
    // needs its closing slash, while a file name's beginning goes without one:
    // "cupcakeMaking/front" leads to cupcakeMaking/front1.png, and "dressUp/catchers/" to
    // dressUp/catchers/1.png.
    const char* prefix;
    // The last number, itself included, so 8 asks for 1.png to 8.png. A picture numbered above the
    // count is not looked at, so the count has to grow along with the set. A count of 0 would
    // check nothing and still pass.
    int count;
};

// A row is all a new set needs, as the test loops over the whole table. The dressing room has five
// small sets against seven worn ones because a dress is worn as an upper and a lower picture and
// shoes as a right and a left one. Its 12 rows of 8 come to 96 pictures, the cupcakes' 9 rows of 6
// to 54 and the juice bar's 8 rows of 6 to 48, 198 in all.
const NumberedFiles kNumberedFiles[] = {
    // The dressing room: each kind's eight pieces, small in the grid and as the girl wears them.
    {"dressUp/smallEarRings/", 8}, {"dressUp/smallDress/", 8}, {"dressUp/smallCatchers/", 8},
    {"dressUp/smallNeckLess/", 8}, {"dressUp/smallShoes/", 8}, {"dressUp/earRings/", 8},
    {"dressUp/upperDress/", 8}, {"dressUp/lowerDress/", 8}, {"dressUp/catchers/", 8}, {"dressUp/neckLess/", 8},
    {"dressUp/shoesRight/", 8}, {"dressUp/shoesLeft/", 8},
    // The cupcakes: the decoration grid's items, small and as they go on the cupcake, and the case fronts.
    {"cupcakeMaking/Appleditem1/Small/", 6}, {"cupcakeMaking/Appleditem2/Small/", 6},
    {"cupcakeMaking/Appleditem3/Small/", 6}, {"cupcakeMaking/Appleditem4/Small/", 6},
    {"cupcakeMaking/Appleditem1/", 6}, {"cupcakeMaking/Appleditem2/", 6}, {"cupcakeMaking/Appleditem3/", 6},
    {"cupcakeMaking/Appleditem4/", 6}, {"cupcakeMaking/front", 6},
    // The juice bar: the decoration grid's items, small and as they go on the glass.
    {"juiceMaking/Appleditem1/Small/", 6}, {"juiceMaking/Appleditem2/Small/", 6},
    {"juiceMaking/Appleditem3/Small/", 6}, {"juiceMaking/Appleditem4/Small/", 6},
    {"juiceMaking/Appleditem1/", 6}, {"juiceMaking/Appleditem2/", 6}, {"juiceMaking/Appleditem3/", 6},
    {"juiceMaking/Appleditem4/", 6},
};

// What game code looks up in a scene file: a chain of child names below the file's root ("" for
// the root itself) and the animations it plays on a timeline of the file. One row per chain.
struct Lookup {
    // Looked up through the engine's search paths, so it carries no folder here. The same file may
    // head many rows, and its animations may be spread over several of them, as indication.csb
    // shows: each group of screens lists the hints it plays.
    const char* file;
    const char* chain;  // names separated by '/'
    // Looked for on the timeline of the whole file, not on the node the chain reaches, so the
    // chain has no bearing on them. An empty list means that the row checks its chain alone.
    std::vector<std::string> animations;
};

// Each row is checked on its own, so their order is free and a repeated one costs only time. The
// spelling has to be that of the asset, odd or not: tidying a name such as "kniefAni0" here
// without changing the file would fail the test. Animations belong under the file whose timeline
// holds them. The dishes, for example, are reached as "CrockeryBg/item0" in dishwashing.csb, while
// their "itemAni0" stands in the row of dishwashingcrockery.csb.
const Lookup kLookups[] = {
    {"splashLandOrlaby.csb", "", {"timeLineSN"}},
    {"exitMenu.csb", "", {"exitIn", "exitOut"}},
    {"exitMenu.csb", "text", {}},
    {"exitMenu.csb", "text/Sprite_1", {}},
    {"exitMenu.csb", "text/yes", {}},
    {"exitMenu.csb", "text/no", {}},
    {"exitMenuLand.csb", "", {"exitIn", "exitOut"}},
    {"exitMenuLand.csb", "text", {}},
    {"exitMenuLand.csb", "text/rateus", {}},
    {"exitMenuLand.csb", "text/yes", {}},
    {"exitMenuLand.csb", "text/no", {}},
    {"exitMenuLand.csb", "text/exitAd_0", {}},
    {"exitMenuLand.csb", "text/exitAd_1", {}},
    {"mainAd.csb", "", {"adIncoming", "adOutGoing", "policyInComing", "policyOutGoing"}},
    {"mainAd.csb", "ad", {}},
    {"mainAd.csb", "ad/cross", {}},
    {"mainAd.csb", "newImg", {}},
    {"mainAd.csb", "newImg/newAppImages", {}},
    {"mainAd.csb", "privacyBtn", {}},
    {"mainAd.csb", "modal/cross", {}},
    {"mainAd.csb", "modal/link", {}},
    {"mainAd.csb", "modal/btnOk", {}},
    {"main.csb", "", {"title_in", "ani1"}},
    {"main.csb", "play", {}},
    {"main.csb", "more", {}},
    {"main.csb", "title", {}},
    {"main.csb", "Girl0", {}},
    {"main.csb", "Girl1", {}},
    {"title.csb", "", {"titleAni"}},
    {"MainGirl1.csb", "", {"Breathing", "MainAni"}},
    {"MainGirl2.csb", "", {"Breathing", "MainAni"}},
    {"levelUpMenu.csb", "", {"ToyRewardGiven", "TextAni"}},
    {"levelUpMenu.csb", "home", {}},
    {"levelUpMenu.csb", "replay", {}},
    {"levelUpMenu.csb", "next_btn", {}},
    {"levelUpMenu.csb", "capture", {}},
    {"levelUpMenu.csb", "popup/Text", {}},
    {"levelUpMenu.csb", "heart0", {}},
    {"levelUpMenu.csb", "heart1", {}},
    {"levelUpMenu.csb", "star", {}},
    {"selection.csb", "btns", {}},
    {"selection.csb", "btns/1", {}},
    {"selection.csb", "btns/2", {}},
    {"selection.csb", "btns/3", {}},
    {"selection.csb", "btns/4", {}},
    {"selection.csb", "btns/5", {}},
    {"selection.csb", "btns/6", {}},
    {"selection.csb", "btns/7", {}},
    {"selection.csb", "btns/8", {}},
    {"selection.csb", "btns/9", {}},
    {"selection.csb", "btns/10", {}},
    {"selection.csb", "clouds", {}},
    {"selection.csb", "IndiPart", {}},
    {"selectionBtns.csb", "", {"btnsAni"}},
    {"selection_clouds.csb", "", {"ani1"}},
    {"pizzaMaking.csb", "",
     {"girlsCome", "knifeCome", "cut1", "onionCome", "cut2", "potatoCome", "cut3", "cuttingDone", "itemsCome",
      "floorMve", "oilMove", "saltMove", "cheeseDrop", "itemsGo", "spoonMove", "putFour", "rollerCome",
      "rollerMove", "knifeScreencome", "bowlCome3", "utVegetables", "ovenCome", "ovenOn", "pizaBaked",
      "knifeAni1", "knifeAni2", "knifeAni3", "floorAni", "oilAni", "saltAni", "bowlAni1", "spoonAni", "bowlAni2",
      "rollerAni", "biwlAni3"}},
    {"pizzaMaking.csb", "pizzaParticle", {}},
    {"pizzaMaking.csb", "girl1", {}},
    {"pizzaMaking.csb", "girl2", {}},
    {"pizzaMaking.csb", "curtains", {}},
    {"pizzaMaking.csb", "salt", {}},
    {"pizzaMaking.csb", "flour", {}},
    {"pizzaMaking.csb", "oil", {}},
    {"pizzaMaking.csb", "bowl1", {}},
    {"pizzaMaking.csb", "bowl2", {}},
    {"pizzaMaking.csb", "bowl2/spoon", {}},
    {"pizzaMaking.csb", "bowl3", {}},
    {"pizzaMaking.csb", "roller", {}},
    {"pizzaMaking.csb", "knife", {}},
    {"pizzaMaking.csb", "oven", {}},
    {"pizza_girl1.csb", "", {"ani1", "breathing"}},
    {"pizza_girl2.csb", "", {"ani1", "breathing"}},
    {"pizza_Curtains.csb", "", {"curtainsAni"}},    {"party.csb", "",
     {"mobileZoomInCome", "calling", "comeToHome", "callEnd", "bookCome", "penAni1", "penWrite1", "penAni2",
      "penWrite2", "penDone", "bagCome", "itemAni1", "itemAni2", "itemAni3", "itemAni4", "itemMve1", "itemMve2",
      "itemMve3", "itemMve4", "bagDone", "girlZoomIn", "perfumeMove"}},
    {"party.csb", "girl1", {}},
    {"party.csb", "girl2", {}},
    {"party.csb", "curtains", {}},
    {"party.csb", "tv", {}},
    {"party.csb", "mobile", {}},
    {"party.csb", "item1", {}},
    {"party.csb", "item2", {}},
    {"party.csb", "item3", {}},
    {"party.csb", "item4", {}},
    {"party.csb", "comb", {}},
    {"party.csb", "perfume", {}},
    {"party.csb", "pen", {}},
    {"party.csb", "bag", {}},
    {"party.csb", "btns", {}},
    {"party.csb", "headDummy", {}},
    {"party.csb", "hairParticle", {}},
    {"party.csb", "shineStar", {}},
    {"party.csb", "girl2/MainBone/BodyBone/faceBone/HairBone/hairBone1/hair1", {}},
    {"party.csb", "girl2/MainBone/BodyBone/faceBone/HairBone/hairBone1/hair2", {}},
    {"party.csb", "girl2/MainBone/BodyBone/faceBone/HairBone/hairBone1/hair3", {}},
    {"party.csb", "btns/btn0/item", {}},
    {"party.csb", "btns/btn1/item", {}},
    {"party.csb", "btns/btn2/item", {}},
    {"party.csb", "btns/btn3/item", {}},
    {"party.csb", "btns/btn4/item", {}},
    {"party_girl1.csb", "", {"breathing", "ani5"}},
    {"party_Curtains.csb", "", {"curtainsAni"}},
    {"party_tv.csb", "", {"tvAni"}},
    {"party_Btns.csb", "", {"moveIn", "btnAni1", "btnAni2", "btnAni3", "btnAni4", "btnAni5"}},
    {"indication.csb", "", {"indication3"}},
    // The store: shelf goods are children of the root, trolley goods lie under the trolley's bones.
    {"Shopping.csb", "",
     {"itemAni0", "itemEmpty0", "itemAni1", "itemEmpty1", "itemAni2", "itemEmpty2", "itemAni3", "itemEmpty3",
      "itemAni4", "itemEmpty4", "itemAni5", "itemEmpty5", "itemAni6", "itemEmpty6", "itemAni7", "itemEmpty7",
      "itemAni8", "itemEmpty8", "itemAni9", "itemEmpty9", "itemAni10", "itemEmpty10", "itemAni11", "itemEmpty11"}},
    {"Shopping.csb", "BackBg", {}},
    {"Shopping.csb", "Girl", {}},
    {"Shopping.csb", "PopUp", {}},
    {"Shopping.csb", "PopUp/item", {}},
    {"Shopping.csb", "dummytrollee", {}},
    {"Shopping.csb", "HandPointer", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/fallenitem", {}},
    {"Shopping.csb", "item0", {}},
    {"Shopping.csb", "item1", {}},
    {"Shopping.csb", "item2", {}},
    {"Shopping.csb", "item3", {}},
    {"Shopping.csb", "item4", {}},
    {"Shopping.csb", "item5", {}},
    {"Shopping.csb", "item6", {}},
    {"Shopping.csb", "item7", {}},
    {"Shopping.csb", "item8", {}},
    {"Shopping.csb", "item9", {}},
    {"Shopping.csb", "item10", {}},
    {"Shopping.csb", "item11", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item0", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item1", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item2", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item3", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item4", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item5", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item6", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item7", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item8", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item9", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item10", {}},
    {"Shopping.csb", "Girl/TroyleefrontBone/TroyleeBackBone/item11", {}},
    {"ShoppingBack.csb", "", {"BackAni"}},
    {"ShoppingGirl.csb", "", {"Breathing", "MainAni", "itemfallen"}},
    {"HandAni2.csb", "", {"HandAni"}},
    // Cleaning.
    {"cleaning.csb", "",
     {"basketcome", "itemAni1", "itemAni2", "itemAni3", "itemAni4", "itemMove1", "itemMove2", "itemMove3",
      "itemMove4", "basketGo", "brushCome1", "brushAni1", "brushCome2", "brushAni2", "potAni1", "potAni2",
      "potAni3", "potAni4", "potMove1", "potMove2", "potMove3", "potMove4", "mirrorCome", "cleanerAni",
      "cleanerMove", "spongeCome1", "spongeAni1", "cleaningDone", "fridgeCome", "spongeAni2", "eggsCome",
      "eggMove1", "eggMove2", "end"}},
    {"cleaning.csb", "bubbles", {}},
    {"cleaning.csb", "dustParticle", {}},
    {"cleaning.csb", "girl", {}},
    {"cleaning.csb", "curtains", {}},
    {"cleaning.csb", "dummy", {}},
    {"cleaning.csb", "dummy2", {}},
    {"cleaning.csb", "item1", {}},
    {"cleaning.csb", "item2", {}},
    {"cleaning.csb", "item3", {}},
    {"cleaning.csb", "item4", {}},
    {"cleaning.csb", "itm1", {}},
    {"cleaning.csb", "itm2", {}},
    {"cleaning.csb", "itm3", {}},
    {"cleaning.csb", "itm4", {}},
    {"cleaning.csb", "basket", {}},
    {"cleaning.csb", "sponge", {}},
    {"cleaning.csb", "brush", {}},
    {"cleaning.csb", "dust1", {}},
    {"cleaning.csb", "mirror/dust2", {}},
    {"cleaning.csb", "dust3", {}},
    {"cleaning.csb", "water", {}},
    {"cleaning.csb", "cleaner", {}},
    {"cleaning.csb", "bag", {}},
    {"cleaning_girl.csb", "", {"ani1", "breathing"}},
    {"indication.csb", "",
     {"indication4", "indication5", "indication6", "indication7", "indication8", "indication9"}},
    // The nuggets kitchen: every item is a child of the kitchen's root; the girl and the hints have
    // timelines of their own.
    {"nuggetsMaking.csb", "",
     {"girlsCome", "washingBgCome", "chickenMoveToTub", "tabOn", "chickenMoveToPlate", "washingBgGo", "cut",
      "ingriedentsCome1", "flourMove", "saltMove1", "saltMove2", "ingriedentsCome2", "vinegarMove", "sauceMove",
      "fridgeCome", "opendoor", "bowlMoveToFridge", "fridgeMoveOiut", "oevnCome", "ovenOn", "chimptaWorking",
      "ovenOff", "knifeAni", "flourAni", "saltAni1", "saltAni2", "inegarAni", "sauceAni"}},
    {"nuggetsMaking.csb", "girl2", {}},
    {"nuggetsMaking.csb", "curtains", {}},
    {"nuggetsMaking.csb", "salt1", {}},
    {"nuggetsMaking.csb", "salt2", {}},
    {"nuggetsMaking.csb", "flour", {}},
    {"nuggetsMaking.csb", "knife", {}},
    {"nuggetsMaking.csb", "tabDummy", {}},
    {"nuggetsMaking.csb", "chicken", {}},
    {"nuggetsMaking.csb", "vinegar", {}},
    {"nuggetsMaking.csb", "sauce", {}},
    {"nuggetsMaking.csb", "fridgeDummy", {}},
    {"nuggetsMaking.csb", "chimta", {}},
    {"nuggetsMaking.csb", "bowl", {}},
    {"nuggetsMaking.csb", "ovenBtn", {}},
    {"party_girl2.csb", "", {"breathing", "ani1"}},
    {"indication.csb", "", {"indication10", "indication11"}},
    // The dish washing: the sink, the dishes and the tools, reached through the sink.
    {"dishwashing.csb", "", {"NullStart", "NullwaterAni", "NullEnd", "Nullindication"}},
    {"dishwashing.csb", "dummynull", {}},
    {"dishwashing.csb", "dummy", {}},
    {"dishwashing.csb", "CrockeryBg", {}},
    {"dishwashing.csb", "soapBg", {}},
    {"dishwashing.csb", "sinkbubble", {}},
    {"dishwashing.csb", "soapBg/soaphand", {}},
    {"dishwashing.csb", "soapBg/towal", {}},
    {"dishwashing.csb", "soapBg/soap", {}},
    {"dishwashing.csb", "CrockeryBg/item0", {}},
    {"dishwashing.csb", "CrockeryBg/item0/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item0/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item0/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item1", {}},
    {"dishwashing.csb", "CrockeryBg/item1/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item1/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item1/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item2", {}},
    {"dishwashing.csb", "CrockeryBg/item2/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item2/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item2/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item3", {}},
    {"dishwashing.csb", "CrockeryBg/item3/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item3/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item3/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item4", {}},
    {"dishwashing.csb", "CrockeryBg/item4/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item4/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item4/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item5", {}},
    {"dishwashing.csb", "CrockeryBg/item5/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item5/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item5/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item6", {}},
    {"dishwashing.csb", "CrockeryBg/item6/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item6/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item6/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item7", {}},
    {"dishwashing.csb", "CrockeryBg/item7/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item7/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item7/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item8", {}},
    {"dishwashing.csb", "CrockeryBg/item8/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item8/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item8/waterDrop", {}},
    {"dishwashing.csb", "CrockeryBg/item9", {}},
    {"dishwashing.csb", "CrockeryBg/item9/bubble", {}},
    {"dishwashing.csb", "CrockeryBg/item9/dust", {}},
    {"dishwashing.csb", "CrockeryBg/item9/waterDrop", {}},
    {"dishwashingcrockery.csb", "",
     {"itemcomeinsink0", "itemOutinsink0", "itemAni0", "itemPlace0", "itemcomeinsink1", "itemOutinsink1", "itemAni1",
      "itemPlace1", "itemcomeinsink2", "itemOutinsink2", "itemAni2", "itemPlace2", "itemcomeinsink3",
      "itemOutinsink3", "itemAni3", "itemPlace3", "itemcomeinsink4", "itemOutinsink4", "itemAni4", "itemPlace4",
      "itemcomeinsink5", "itemOutinsink5", "itemAni5", "itemPlace5", "itemcomeinsink6", "itemOutinsink6", "itemAni6",
      "itemPlace6", "itemcomeinsink7", "itemOutinsink7", "itemAni7", "itemPlace7", "itemcomeinsink8",
      "itemOutinsink8", "itemAni8", "itemPlace8", "itemcomeinsink9", "itemOutinsink9", "itemAni9", "itemPlace9"}},
    {"dishwashingSoap.csb", "",
     {"soapHandCome", "soapHandAni", "soapHandEmpty", "soapHandRemove", "TowalCome", "TowalAni", "TowalEmpty",
      "TowalOut", "sponageCome", "sponageAni", "sponageEmpty", "Sponageremove"}},
    // The party.
    {"eating.csb", "",
     {"indication10", "eat1", "eat2", "eat3", "eat4", "eat5", "eat6", "eat7", "eat8", "musicSystem", "sit1",
      "chairsGo", "sit2", "popUpCome", "popUpGo"}},
    {"eating.csb", "girl1", {}},
    {"eating.csb", "girl2", {}},
    {"eating.csb", "girl1Sitting", {}},
    {"eating.csb", "girl2Sitting", {}},
    {"eating.csb", "girl2Sitting_0", {}},
    {"eating.csb", "food1", {}},
    {"eating.csb", "food2", {}},
    {"eating.csb", "food3", {}},
    {"eating.csb", "food4", {}},
    {"eating.csb", "food5", {}},
    {"eating.csb", "food6", {}},
    {"eating.csb", "food7", {}},
    {"eating.csb", "food8", {}},
    {"eating.csb", "musicSystem", {}},
    {"eating.csb", "musicParticle1", {}},
    {"eating.csb", "musicaParticle2", {}},
    {"eating_girl1.csb", "", {"breathing", "eat", "ani1"}},
    {"eating_girl2.csb", "", {"breathing", "eat", "ani1"}},
    {"eating_girl1_sitting.csb", "", {"breathing", "ani1"}},
    {"eating_girl2_sitting.csb", "", {"breathing", "ani1"}},
    // The dressing room: the worn pieces on the girl's bones, the flying copies, the bar and the grid.
    {"dressUp.csb", "shineStar", {}},
    {"dressUp.csb", "girl", {}},
    {"dressUp.csb", "girl/MainBone/BodyBone/faceBone/earringBone/earings", {}},
    {"dressUp.csb", "girl/MainBone/BodyBone/upperDressBone/upperDress", {}},
    {"dressUp.csb", "girl/MainBone/DressDownBone/dressdown", {}},
    {"dressUp.csb", "girl/MainBone/BodyBone/faceBone/HairBone/hairCatcher", {}},
    {"dressUp.csb", "girl/MainBone/BodyBone/neckLess", {}},
    {"dressUp.csb", "girl/MainBone/leftlegBone1/leftlegBone2/leftshoes", {}},
    {"dressUp.csb", "girl/MainBone/RightlegBone1/RightlegBone2/Rightshoes", {}},
    {"dressUp.csb", "selecEarRings", {}},
    {"dressUp.csb", "selecDress", {}},
    {"dressUp.csb", "selecCatcher", {}},
    {"dressUp.csb", "selecNeckLess", {}},
    {"dressUp.csb", "selecShoes", {}},
    {"dressUp.csb", "dressUpBtns", {}},
    {"dressUp.csb", "dressUpBtns/btn0", {}},
    {"dressUp.csb", "dressUpBtns/btn1", {}},
    {"dressUp.csb", "dressUpBtns/btn2", {}},
    {"dressUp.csb", "dressUpBtns/btn3", {}},
    {"dressUp.csb", "dressUpBtns/btn4", {}},
    {"dressUp.csb", "itemsGrid", {}},
    {"dressUp.csb", "up", {}},
    {"dressUp.csb", "down", {}},
    {"girl2forDressUp.csb", "", {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5"}},
    {"dressUpGirlBtns.csb", "", {"moveIn"}},
    // The cupcakes: the counter's things lie in juicerBg, the cupcake's parts in Dressupitem2.
    {"cupcakeMaking.csb", "", {"decogridCome", "deocButtonAni", "Removedecogrid"}},
    {"cupcakeMaking.csb", "BackBg", {}},
    {"cupcakeMaking.csb", "Girl1", {}},
    {"cupcakeMaking.csb", "Girl2", {}},
    {"cupcakeMaking.csb", "juicerBg", {}},
    {"cupcakeMaking.csb", "grid", {}},
    {"cupcakeMaking.csb", "decodonebtn", {}},
    {"cupcakeMaking.csb", "Dressupitem2", {}},
    {"cupcakeMaking.csb", "Dressupitem2/Dressupitem0", {}},
    {"cupcakeMaking.csb", "Dressupitem2/Dressupitem1", {}},
    {"cupcakeMaking.csb", "Dressupitem2/Dressupitem3", {}},
    {"cupcakeMaking.csb", "Dressupitem2/front", {}},
    {"cupcakeMaking.csb", "debtn0", {}},
    {"cupcakeMaking.csb", "debtn1", {}},
    {"cupcakeMaking.csb", "debtn2", {}},
    {"cupcakeMaking.csb", "debtn3", {}},
    {"cupcakemakingBack.csb", "", {"BackAni"}},
    {"cupcakemakingGirl1.csb", "", {"Breathing", "MainAni"}},
    {"cupcakemakingGirl2.csb", "", {"Breathing", "MainAni"}},
    {"cupcakemakingjuicer.csb", "",
     {"itemAni0", "itemAni1", "itemAni2", "itemAni3", "trayAni", "itemComing", "itemDrop0", "itemDrop1", "itemDrop2",
      "milkcoming", "Removeitem", "JuicerRun", "glassCome", "juiceDropinGlass", "fridageCome", "TryaEmpty",
      "TrayDropinfridage", "TrayClockRun", "TrayBack"}},
    {"cupcakemakingjuicer.csb", "tray", {}},
    {"cupcakemakingjuicer.csb", "dummytray", {}},
    {"cupcakemakingjuicer.csb", "item0", {}},
    {"cupcakemakingjuicer.csb", "item1", {}},
    {"cupcakemakingjuicer.csb", "item2", {}},
    {"cupcakemakingjuicer.csb", "item3", {}},
    // The juice bar: the board's knife in cuttingBg, the glass and the treat in juicerBg.
    {"juicemaking.csb", "",
     {"glassseleGridCome", "DonebtnAni", "glassseleGridRemove", "decogridCome", "Removedecogrid"}},
    {"juicemaking.csb", "BackBg", {}},
    {"juicemaking.csb", "Girl1", {}},
    {"juicemaking.csb", "Girl2", {}},
    {"juicemaking.csb", "cuttingBg", {}},
    {"juicemaking.csb", "juicerBg", {}},
    {"juicemaking.csb", "glassmove", {}},
    {"juicemaking.csb", "glassmove/juice", {}},
    {"juicemaking.csb", "glassmove/front", {}},
    {"juicemaking.csb", "glassgrid", {}},
    {"juicemaking.csb", "glassgrid/btn0", {}},
    {"juicemaking.csb", "glassgrid/btn1", {}},
    {"juicemaking.csb", "glassgrid/btn2", {}},
    {"juicemaking.csb", "glassgrid/btn3", {}},
    {"juicemaking.csb", "donebtn", {}},
    {"juicemaking.csb", "grid", {}},
    {"juicemaking.csb", "decodonebtn", {}},
    {"juicemaking.csb", "debtn0", {}},
    {"juicemaking.csb", "debtn1", {}},
    {"juicemaking.csb", "debtn2", {}},
    {"juicemaking.csb", "debtn3", {}},
    {"juicemakingBack.csb", "", {"BackAni"}},
    {"juicemakingGirl1.csb", "", {"Breathing", "MainAni"}},
    {"juicemakingGirl2.csb", "", {"Breathing", "MainAni"}},
    {"juicemakingCuttingfruit.csb", "",
     {"itemCome0", "kniefAni0", "KniefCutting0", "KniefCutting1", "KniefCutting2", "fruitout0", "fruitout1",
      "fruitout2", "kniefAni1", "kniefAni2"}},
    {"juicemakingCuttingfruit.csb", "knief", {}},
    {"juiceMakingjuicer.csb", "",
     {"itemComing", "itemAni0", "itemAni1", "itemAni2", "itemAni3", "itemDrop0", "itemDrop1", "itemDrop2",
      "milkcoming", "Removeitem", "JuicerRun", "glassCome", "juiceDropinGlass"}},
    {"juiceMakingjuicer.csb", "glassBack", {}},
    {"juiceMakingjuicer.csb", "glassBack/juice", {}},
    {"juiceMakingjuicer.csb", "glassBack/front", {}},
    {"juiceMakingjuicer.csb", "glassBack/dressUpitem0", {}},
    {"juiceMakingjuicer.csb", "glassBack/dressUpitem1", {}},
    {"juiceMakingjuicer.csb", "glassBack/dressUpitem2", {}},
    {"juiceMakingjuicer.csb", "item0", {}},
    {"juiceMakingjuicer.csb", "item1", {}},
    {"juiceMakingjuicer.csb", "item2", {}},
    {"juiceMakingjuicer.csb", "item3", {}},
    {"juiceMakingjuicer.csb", "dressUpitem3", {}},
};

// Cuts a chain at its slashes by moving a start position along the text. For "btns/1", of length
// 6, the first slash is at 4, which gives "btns" and moves the start to 5. No slash follows, so
// the end is taken as 6, which gives "1" and moves the start to 7, past the end.
std::vector<std::string> split(const std::string& path) {
    // Stays empty for an empty path. That is how a row with "" comes to mean the root: follow
    // takes no step and returns the node it was given.
    std::vector<std::string> names;
    // The loop header has no step of its own because the body moves the start, by a different
    // distance for each name.
    for (std::size_t begin = 0; begin < path.size();) {
        // When no slash is left, find returns npos, the largest value of its type. Taking the
        // smaller of that and the length makes the last name end where the text ends.
        const std::size_t slash = std::min(path.find('/', begin), path.size());
        // Two slashes in a row, or one at the front, would give an empty name here, which follow
        // would then look up as a child. A slash at the very end adds nothing, since the start
        // then equals the length and the loop stops.
        names.push_back(path.substr(begin, slash - begin));
        // Steps over the slash. After the last name this is one more than the length, which is
        // what ends the loop. Without the 1 the next search would find the same slash again and
        // the loop would never finish.
        begin = slash + 1;
    }
    return names;
}

// The node a chain of child names reaches, null as soon as one is missing.
eng::Node* follow(eng::Node* node, const std::vector<std::string>& chain) {
    // Once a name is not found the node stays null through the remaining names, so getChildByName
    // is not called on a null pointer. A null starting node likewise comes back as null. The
    // result is borrowed from the tree and is valid only as long as the tree is.
    for (const std::string& name : chain) node = node ? node->getChildByName(name) : nullptr;
    return node;
}

// Asset files of one kind under the asset root, by their names relative to it.
std::vector<std::string> assetsWithExtension(const std::string& extension) {
    std::vector<std::string> names;
    // The extension is compared with its dot and in exact case, so callers pass ".csb" and not
    // "csb". Folders are skipped even if their name ends that way. Each path is cut down to the
    // part below the asset root, and generic_string writes it with forward slashes on every
    // platform. If the root folder does not exist, the iterator throws, so the test fails instead
    // of finding nothing.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kAssets))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(kAssets).generic_string());
    // The order in which a directory is walked is unspecified. Sorting gives each run the same
    // order, which matters most where an ASSERT stops the test at the first bad file.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test an engine of its own on the real assets, plus the checks the tests share. Two
// tests start from the files on disk and follow the names inside them: a scene leads to pictures,
// particle files and further scenes, and its tracks lead to nodes and pictures. The other three
// start from the tables above and ask whether what they list is there. The helpers report with
// EXPECT and carry on, so one run can list many faults. ASSERT is kept for results that the
// following lines rely on.
class AssetCheckTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the engine already exists when the folders are
    // added to it.
    AssetCheckTest() {
        // The short names in the tables, such as "main.csb" or "home.png", depend on these
        // folders. An asset moved to a folder that is neither listed here nor spelled out in its
        // name would no longer be found. Names from assetsWithExtension already carry their folder
        // and are found from the asset root.
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            world_.engine().files().addSearchPath(path);
    }
    // The cache is reached through the class and not through this fixture, so it would outlast the
    // test if it were left alone. A destructor's body runs before the members are destroyed, so
    // the purge happens while the engine and the trace recorder are still alive.
    ~AssetCheckTest() override { eng::SceneReader::purgeCache(); }

    // Asks the engine's own file lookup instead of the disk, so that the search paths count. It
    // tells only that a file is there, not that its content can be read.
    bool exists(const std::string& name) { return world_.engine().files().exists(name); }

    // Every file a node of a scene file names, checked the way the engine will load it.
    void expectNamedFilesExist(const std::string& scene, const eng::SceneNodeDescription& node) {
        // Names both ends of the broken link, the scene that holds the node and the file the node
        // asks for. The scene name is passed down unchanged through the recursion, so a deeply
        // nested node is still reported under its file.
        const std::string where = scene + ": node '" + node.name + "' names '" + node.file + "'";
        // How far a file is checked depends on its kind. A sprite's picture only has to be
        // present, a particle file has to load and find its texture, and a nested scene has to
        // load. Plain nodes and bones are not checked for a file, though their children still are.
        // With no default label, a compiler that warns about unhandled enum values will point here
        // when a new kind is added.
        switch (node.kind) {
            case eng::SceneNodeKind::Sprite: EXPECT_TRUE(exists(node.file)) << where; break;
            case eng::SceneNodeKind::Particle: EXPECT_TRUE(particleFileIsComplete(node.file)) << where; break;
            case eng::SceneNodeKind::File: EXPECT_NE(eng::SceneReader::describe(node.file), nullptr) << where; break;
            case eng::SceneNodeKind::Node:
            case eng::SceneNodeKind::Bone: break;
        }
        // Goes down through every kind of node, since a plain node or bone can hold sprites. The
        // recursion stays within this file's description. The nodes inside a nested scene are not
        // visited from here; they get their turn when the test reaches that scene in its own list
        // of .csb files.
        for (const eng::SceneNodeDescription& child : node.children) expectNamedFilesExist(scene, child);
    }

    // Shared by the scene walk and the particle test, so an effect placed in a scene is held to
    // the same standard as a file on its own. It returns a plain bool and leaves the reporting to
    // the caller, who knows the scene or file to name.
    bool particleFileIsComplete(const std::string& name) {
        // Comes back empty when the file cannot be loaded, which counts as incomplete and is not
        // reported separately.
        const std::optional<eng::ParticleConfig> config = eng::loadParticleFile(world_.engine().files(), name);
        // The config has to be tested first, as reading the texture through an empty optional is
        // undefined. A file that names no texture passes, since there is nothing to look for. One
        // that names a picture passes only if the engine finds it.
        return config && (config->texture.empty() || exists(config->texture));
    }

    // A file's timeline animates its own tree: every track finds its node, pictures on sprites.
    void expectTracksFindTheirNodes(const std::string& scene, const eng::TimelineDescription& timeline,
                                    eng::Node* root) {
        // Tracks are checked independently of each other, so a single bad one does not hide the
        // rest.
        for (const eng::TimelineTrack& track : timeline.tracks) {
            // A track holds its path as a list of names already, so it needs no split. The search
            // begins at the root of the tree built from the same file, and an empty path stands
            // for that root.
            eng::Node* node = follow(root, track.nodePath);
            std::string path;
            // Joins the names again for the messages below. The slash is left out before the first
            // name, so "a" and "b" become "a/b". For a track on the root the text stays empty.
            for (const std::string& name : track.nodePath) path += (path.empty() ? "" : "/") + name;
            // Not an ASSERT, so the loop goes on with a null node when the path leads nowhere. The
            // lines below have to cope with that, and they do.
            EXPECT_NE(node, nullptr) << scene << ": a track animates '" << path << "', which is not in the file";
            // Other properties carry no file name, so finding the node is all there is to check
            // for them. Only picture tracks go on to the sprite and file checks.
            if (track.property != eng::TimelineProperty::Picture) continue;
            // A dynamic_cast of a null pointer gives null, so a picture track whose node was not
            // found fails here a second time but does not crash. A node that exists but is no
            // sprite fails here alone.
            EXPECT_NE(dynamic_cast<eng::Sprite*>(node), nullptr) << scene << ": pictures keyed on '" << path << "'";
            // Does not touch the node, so the pictures are checked even when the track has no
            // valid target. Each key names its own picture, and one that was absent would
            // otherwise show up only when the animation reached that key.
            for (const eng::TimelineKey& key : track.keys)
                EXPECT_TRUE(exists(key.picture)) << scene << ": '" << path << "' shows '" << key.picture << "'";
        }
    }

    // Members are built in the order they are declared and destroyed in reverse, so the recorder
    // is there before the engine starts and until after it has gone. Swapping the two lines would
    // turn both round.
    testing_support::TraceRecorder trace_;
    // Built anew for each test, since GoogleTest makes a new fixture object per test. The asset
    // root is a constant of this file and is set before main runs the tests, so it can be used in
    // the initializer.
    testing_support::TestEngine world_{kAssets.string()};
};

// Looks at each scene twice, first as a description and then as a built tree. The description
// shows which files the nodes name. Whether an animation track can reach its node is asked of the
// tree, since that is where a child is looked up by name.
TEST_F(AssetCheckTest, EverySceneFileLoadsAndFindsEveryFileItNames) {
    const std::vector<std::string> scenes = assetsWithExtension(".csb");
    // Without this an empty list would run the loop no times and the test would pass having
    // checked nothing, for instance after the scene files were given another extension.
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        // Adds the scene's name to any failure reported before the end of this round, including
        // those from inside the helpers. It is dropped when the round ends, so names do not pile
        // up from one scene to the next.
        SCOPED_TRACE(scene);
        // Holding the shared pointer keeps the description alive for the whole round. The root and
        // the timeline used below are both read through it.
        std::shared_ptr<const eng::SceneDescription> description = eng::SceneReader::describe(scene);
        // The next line dereferences the description, so the test has to stop here. The scenes
        // later in the list are then not looked at in that run.
        ASSERT_NE(description, nullptr) << scene << " does not load";
        // Needs nothing but the description, so absent files are reported even when building the
        // tree afterwards fails and ends the test.
        expectNamedFilesExist(scene, description->root);
        // The tree belongs to this round and is freed at its end. The track check only borrows the
        // raw pointer and must not keep it.
        std::unique_ptr<eng::Node> root = eng::SceneReader::createNode(scene);
        ASSERT_NE(root, nullptr) << scene << " builds no node tree";
        expectTracksFindTheirNodes(scene, *description->timeline, root.get());
    }
}

// Takes the particle files from the folder and not from the scenes, so it also covers effects that
// no scene places and that game code starts by name.
TEST_F(AssetCheckTest, EveryParticleFileLoadsWithItsPicture) {
    const std::vector<std::string> particleFiles = assetsWithExtension(".plist");
    // Guards against an empty list passing unnoticed, as in the scene test.
    ASSERT_FALSE(particleFiles.empty());
    // One failed file does not stop the loop, so a single run names all the incomplete ones.
    for (const std::string& file : particleFiles) EXPECT_TRUE(particleFileIsComplete(file)) << file;
}

// Covers names that the scene walk cannot meet, since they are written in code and not in an
// asset. Sounds are the main case.
TEST_F(AssetCheckTest, EveryFileGameCodeNamesIsFoundThroughTheSearchPaths) {
    // Presence is all that is asked. The list may name a file twice, as it does
    // "sounds/water-tab.mp3", which two screens use; this lets each screen's group stay complete,
    // and a group can be removed without checking the others.
    for (const char* name : kNamedFiles) EXPECT_TRUE(exists(name)) << name;
}

// Counts from 1 as the pictures do, and reports each number by itself, so a gap in the middle of a
// set is named exactly.
TEST_F(AssetCheckTest, EveryNumberedPictureGameCodeNamesIsFound) {
    for (const NumberedFiles& files : kNumberedFiles)
        for (int n = 1; n <= files.count; ++n) {
            // The table leaves out the extension, so a numbered set has to consist of .png files.
            // With the prefix "dressUp/earRings/" and n at 8 this gives "dressUp/earRings/8.png",
            // the last one checked for that row.
            const std::string name = files.prefix + std::to_string(n) + ".png";
            EXPECT_TRUE(exists(name)) << name;
        }
}

// Takes each row of the table through split and follow for its chain, then through the file's
// timeline for its animations. The row for exitMenu.csb with "text/yes", for example, becomes the
// names "text" and "yes", looked up one below the other from the root. It fails if either is
// absent.
TEST_F(AssetCheckTest, EveryChildAndAnimationGameCodeLooksUpIsInItsFile) {
    for (const Lookup& lookup : kLookups) {
        // Goes into each message, because the same file heads many rows and its name alone would
        // not tell them apart. The row for main.csb with "play" reads: main.csb 'play'. A row
        // about the root shows empty quotes.
        const std::string row = std::string(lookup.file) + " '" + lookup.chain + "'";
        // Built afresh for each row, even when the row before used the same file, so no row
        // depends on what another left behind.
        std::unique_ptr<eng::Node> root = eng::SceneReader::createNode(lookup.file);
        // Ends the whole test, so when a file cannot be built the rows after it go unchecked in
        // that run.
        ASSERT_NE(root, nullptr) << row;
        // The pointer from follow is only compared with null and not kept. For an empty chain it
        // is the root itself, so such a row always passes here and is there for its animations.
        EXPECT_NE(follow(root.get(), split(lookup.chain)), nullptr) << row << ": no such chain of children";
        // Made from the file name alone and not tied to the tree above, as the question is only
        // which animations the file defines.
        std::unique_ptr<eng::Timeline> timeline = eng::SceneReader::createTimeline(lookup.file);
        // Runs no times for a row without animations. Otherwise each name is reported by itself,
        // so a long row such as that of pizzaMaking.csb shows all of its absent animations at
        // once.
        for (const std::string& animation : lookup.animations)
            EXPECT_TRUE(timeline->hasAnimation(animation)) << row << ": no animation '" << animation << "'";
    }
}

}  // namespace
