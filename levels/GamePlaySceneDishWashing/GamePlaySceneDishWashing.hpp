// Level 9, washing the dishes: ten dishes one after another, each rubbed with soap until it foams,
// rinsed under the tap, rubbed dry with the towel and tapped to put it away; then the sink is
// scrubbed with the sponge and rinsed, and the level-complete popup opens.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <memory>
#include <optional>

class GamePlaySceneDishWashing : public GamePlayLevel {
public:
    static constexpr int kDishes = 10;

    GamePlaySceneDishWashing();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneDishWashing> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;

private:
    // A dish in the crockery file, with the foam the soap brings, its dirt and the drops the
    // rinse leaves on it.
    struct Dish {
        eng::Node* item = nullptr;
        eng::Node* bubble = nullptr;
        eng::Node* dust = nullptr;
        eng::Node* waterDrop = nullptr;
    };
    // A tool of the soap file, its home and the four animations it has there.
    struct Tool {
        eng::Node* node = nullptr;
        eng::Vec2 home{};
        const char* come = "";
        const char* idle = "";  // looped while it waits to be picked up
        const char* pickedUp = "";
        const char* away = "";
    };

    // Nodes are owned by the scene graph (all below the sink's root); timelines by their nodes.
    eng::Node* mainNode = nullptr;
    eng::Timeline* mainTimeline = nullptr;
    eng::Node* tapArea = nullptr;      // "dummynull"
    eng::Node* washingArea = nullptr;  // "dummy"
    eng::Node* sinkBubble = nullptr;
    eng::Node* crockeryBg = nullptr;
    eng::Timeline* crockeryTimeline = nullptr;
    eng::Node* soapBg = nullptr;
    eng::Timeline* soapTimeline = nullptr;
    std::array<Dish, kDishes> dishes{};
    Tool soapHand;
    Tool towel;
    Tool sponge;

    // The dish in the sink, and the tap steps' flags; the tools are armed in their rubs below.
    int currentDish = 0;
    std::array<bool, kDishes> dishPlaceable{};
    bool rinseReady = false;
    bool drainReady = false;

    void setUpLevel() override;
    void lookUpSink();
    void setSteps();
    void setRubs();
    // A rub's hooks: the tool's pop when taken, the rubbing sound, and what happens when it is
    // let go; on clean, finish sets the opacities and then runs after the tool has gone away.
    RubToClean::Hooks rubHooks(const Tool& tool, std::function<bool()> isClean, std::function<void()> finish,
                               std::function<Part()> then);
    void sendHome(const Tool& tool);

    // Dish i comes into the sink and the soap hand after it.
    Part dishComes(int i);
    // The tool comes to its home, the voice asks for it and its rub is armed.
    Part toolComes(const Tool& tool, const char* voice, RubToClean& rub);
    // The tap opens, the water runs for 3 s while fades run, the tap shuts and the burst shows.
    void runWater(std::function<void()> fades, Part then);
    void rinse(int i);
    void putAway(int i);
    void rinseSink();

    std::array<std::optional<RubToClean>, kDishes> soapRubs_;
    std::array<std::optional<RubToClean>, kDishes> towelRubs_;
    std::optional<RubToClean> spongeRub_;
};
