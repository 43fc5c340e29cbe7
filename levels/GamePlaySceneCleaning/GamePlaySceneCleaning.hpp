// Level 8, cleaning the room: four dirty things dragged into the bin, the brush rubbed over the
// dust and a puddle, four pots dragged onto their shelf, the cleaner tapped, the sponge rubbed
// over the mirror and a stain on the fridge, and the egg bag tapped twice; then the popup.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class GamePlaySceneCleaning : public GamePlayLevel {
public:
    GamePlaySceneCleaning();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneCleaning> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;

    // Nodes are owned by the scene graph (the room's by its root); timelines by their nodes.
    eng::Node* mainNode = nullptr;
    eng::Timeline* mainTimeline = nullptr;
    eng::Node* girl = nullptr;
    eng::Timeline* girlTimeline = nullptr;
    eng::Node* curtains = nullptr;
    eng::Timeline* curtainsTimeline = nullptr;
    eng::Node* indicationNode = nullptr;
    eng::Timeline* indicationTimeline = nullptr;
    eng::ParticleSystem* bubbles = nullptr;
    eng::ParticleSystem* dustParticle = nullptr;
    eng::Node* dummy = nullptr;   // the pots' shelf
    eng::Node* dummy2 = nullptr;  // the mirror's glass
    std::array<eng::Node*, 4> items{};
    std::array<eng::Node*, 4> pots{};
    eng::Node* basket = nullptr;
    eng::Node* brush = nullptr;
    eng::Node* sponge = nullptr;
    eng::Node* dust1 = nullptr;
    eng::Node* water = nullptr;
    eng::Node* dust2 = nullptr;  // a child of the mirror
    eng::Node* dust3 = nullptr;
    eng::Node* cleaner = nullptr;
    eng::Node* bag = nullptr;

    // Where a released item or pot goes back to, and the main-timeline frame shown while it is held.
    std::array<eng::Vec2, 4> itemHome{};
    std::array<int, 4> itemFrame{};
    std::array<eng::Vec2, 4> potHome{};
    std::array<int, 4> potFrame{};
    // The tap steps; the drags and rubs keep their own armed and held state.
    bool cleanerReady = false;
    bool bagTap1Ready = false;
    bool bagTap2Ready = false;
    // The looped scrubbing sound of the current stroke is playing.
    bool scrubSoundOn = false;

private:
    // A tool rubbed over one dirt: what it looks up and plays while it is held and let go.
    struct Scrub {
        eng::Node* tool;
        eng::Node* target;
        eng::Node* dirt;
        int heldFrame;
        eng::ParticleSystem* particle;
        eng::Node* particleSpot;
        const char* hint;
        const char* sound;
        eng::Vec2 rest;     // where the tool goes back to when let go
        const char* pulse;  // and the pulse it plays there
    };
    using Drags = std::array<std::optional<DragToTarget>, 4>;

    void setUpLevel() override;
    void lookUpRoom();
    void setSteps();
    void setDrags(Drags& drags, const std::array<eng::Node*, 4>& things, eng::Node* target,
                  const std::array<eng::Vec2, 4>& homes, const std::array<int, 4>& frames, const char* hint,
                  const char* moveName, const char* pulseName, std::function<Part()> afterLast);
    void setScrub(std::optional<RubToClean>& rub, const Scrub& scrub, std::function<Part()> afterClean);
    void setScrubs();

    Part binDone();
    Part shelfDone();
    Part dustDone();
    Part waterDone();
    Part mirrorDone();
    Part fridgeDone();

    // The girl walks in (waited for) or out (not waited for), and her cheer after a step.
    Part girlComes();
    Part girlGoes();
    Part girlCheers();
    // A tool slides off in 0.2 s, waited for.
    Part toolLeaves(eng::Node* tool, eng::Vec2 to);

    Drags itemDrags_;
    Drags potDrags_;
    std::optional<RubToClean> brushOverDust_;
    std::optional<RubToClean> brushOverWater_;
    std::optional<RubToClean> spongeOverMirror_;
    std::optional<RubToClean> spongeOverFridge_;
};
