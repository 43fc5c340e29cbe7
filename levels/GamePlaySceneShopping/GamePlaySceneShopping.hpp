// Level 2, shopping: the girl wants twelve goods, one after the other, and her speech bubble shows
// which; the child drags each from the shelf into her trolley, where it falls in, and after the
// twelfth the level-complete popup opens.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <memory>
#include <optional>

class GamePlaySceneShopping : public GamePlayLevel {
public:
    static constexpr int kGoods = 12;

    GamePlaySceneShopping();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneShopping> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;

private:
    // Nodes are owned by the scene graph (the store's by its root); timelines by their nodes.
    eng::Node* shopRoot = nullptr;
    eng::Timeline* shopTimeline = nullptr;
    eng::Node* backdrop = nullptr;
    eng::Timeline* backdropTimeline = nullptr;
    eng::Node* girl = nullptr;
    eng::Timeline* girlIdleTimeline = nullptr;
    eng::Timeline* girlActionTimeline = nullptr;
    eng::Node* popUp = nullptr;
    eng::Sprite* popUpItem = nullptr;
    eng::Node* trolleyDropZone = nullptr;
    eng::Sprite* fallenItem = nullptr;
    std::array<eng::Node*, kGoods> shelfItems{};
    std::array<eng::Vec2, kGoods> shelfItemHomes{};
    std::array<eng::Node*, kGoods> trolleyItems{};
    // The good being dragged, or the last one dragged while its drop plays.
    int currentItem = 0;
    eng::Timeline* handTimeline = nullptr;
    // The frame's `busy` is this level's touch lock, `explosion` its drop burst, `handPointer` the
    // store's own hint hand; whether a good may be picked up or follows the finger is its drag's.

    void setUpLevel() override;
    // A fresh timeline of the file on the node, showing its first frame.
    static eng::Timeline* pausedTimeline(eng::Node* node, const char* file);
    void lookUpStore();
    void lookUpGoods(eng::Node& trolley);
    void setGoodDrags();

    void pickUp(int index);
    void dropInTrolley(int index);
    void missTrolley();
    void offerAgain(int index);
    // After a good has landed: a happy voice, and the girl asks for the next one or is done.
    Part askFor(int index);
    Part lastGoodBought();
    // The bubble opens or closes beside the chain's waits.
    Part bubble(float scale);
    // The good's highlight plays once and it may be picked up.
    Part offer(int index);
    Part unlock();

    std::array<std::optional<DragToTarget>, kGoods> goodDrags_;
};
