// Level 3, dress-up: free play in a dressing room. A category button opens a grid of four small
// pictures on two pages; touching one flies a copy of the piece onto the girl, who puts it on
// with a voice and a joy animation. Every choice arms the camera, every photo disarms it; the
// level never ends by itself and is left through next or home.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <memory>
#include <string>

class GamePlaySceneDressUp : public GamePlayLevel {
public:
    static constexpr int kCategories = 5;  // earrings, dress, hair clip, necklace, shoes
    static constexpr int kPictures = 8;    // per category, two pages of four

    GamePlaySceneDressUp();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneDressUp> create(eng::PhysicsWorld* world);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onScreenShot(bool succeeded, const std::string& path) override;

private:
    static constexpr int kPageSize = 4;

    // A category's grid pictures, the copy that flies, what she wears and how she shows it off.
    struct Category;
    static const std::array<Category, kCategories>& categories();

    // Nodes are owned by the scene graph (the room's by its root); timelines by their nodes.
    eng::Node* dressRoot = nullptr;
    eng::Timeline* dressTimeline = nullptr;
    eng::Node* girl = nullptr;
    eng::Timeline* girlTimeline = nullptr;
    eng::Sprite* wornEarrings = nullptr;
    eng::Sprite* wornUpperDress = nullptr;
    eng::Sprite* wornLowerDress = nullptr;
    eng::Sprite* wornCatcher = nullptr;
    eng::Sprite* wornNecklace = nullptr;
    eng::Sprite* wornLeftShoe = nullptr;
    eng::Sprite* wornRightShoe = nullptr;
    eng::Sprite* flyEarrings = nullptr;
    eng::Sprite* flyDress = nullptr;
    eng::Sprite* flyCatcher = nullptr;
    eng::Sprite* flyNecklace = nullptr;
    eng::Sprite* flyShoes = nullptr;
    eng::Node* categoryBar = nullptr;
    eng::Timeline* categoryBarTimeline = nullptr;
    std::array<eng::Node*, kCategories> categoryButtons{};
    std::array<bool, kCategories> categoryEnabled{};
    eng::Node* itemsGrid = nullptr;
    eng::Node* upArrow = nullptr;
    eng::Node* downArrow = nullptr;
    std::array<eng::Vec2, kPageSize> gridSlots{{{195, 464}, {195, 365}, {195, 280}, {195, 164}}};
    // Children of the level, picture n of category c at [c][n - 1].
    std::array<std::array<eng::Sprite*, kPictures>, kCategories> gridPictures{};
    int category = 0;
    int page = 0;
    bool choiceInFlight = false;  // category buttons are refused meanwhile
    bool cameraArmed = false;
    eng::ParticleSystem* shineStar = nullptr;

    void setUpLevel() override;
    void lookUpRoom();
    void lookUpGirl();
    void buildGridPictures();
    void listenForBackKey();
    void setChoices();

    bool onLevelTouch(eng::Touch& touch, eng::Vec2 point) override;
    // Opens the grid on the four pictures of `category` on `page`.
    void gridFun();
    // Closes the grid: its frame, both arrows and every picture.
    void gridFunOut();
    void openCategory(int i);
    void turnPage(bool up);
    // A choice of picture n of category c: the copy flies, the camera arms.
    void choose(int c, int n);
    // The copy has landed: she wears picture n.
    void putOn(int c, int n);
    void showOff(int c);
    void takePhoto();
    void onBackKey();
};
