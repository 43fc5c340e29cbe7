// What a level declares about itself in one place: its name, its scene files, its buttons, its
// particle systems, its hint hand, its exit dialog and when it prepares the interstitial. The
// level frame builds these at set-up and puts them on screen on entry, in the same order for
// every level.
#pragma once

#include "engine/base/Geometry.hpp"

#include <optional>
#include <vector>

struct LevelPlan {
    struct Spot {
        eng::Vec2 position{};
        int zOrder = 1;
    };
    // A scene file loaded at set-up and added to the level on entry.
    struct SceneFile {
        const char* file = "";
        int zOrder = 0;
    };
    struct Particles {
        const char* file = "";
        int zOrder = 0;
    };
    struct ExitDialog {
        int zOrder = 30;
        std::optional<float> globalZOrder = std::nullopt;
    };
    // Prepared right after the shared set-up, at the end of LoadButton(), on entry, or never.
    enum class Interstitial { InSetUp, InLoadButton, OnEntry, None };
    // What next does before it leaves: stop the level's actions too, or only its effects.
    enum class NextLeaves { StoppingActions, KeepingActions };
    // When home writes "HandPointerPosition": after the selection sound, or before anything else.
    enum class HomeStores { AfterSelectionSound, First };

    const char* screenName = "";  // also how the level list knows the level, and so its number
    HomeStores homeStores = HomeStores::AfterSelectionSound;
    Interstitial interstitial = Interstitial::OnEntry;
    std::vector<SceneFile> sceneFiles{};

    Spot home{};
    eng::Vec2 soundButton{};
    std::optional<Spot> next = std::nullopt;  // none in the last level
    NextLeaves nextLeaves = NextLeaves::StoppingActions;
    std::optional<Spot> camera = std::nullopt;  // hidden until the level shows it
    Spot photoFrame{{480, 320}, 4};

    // Bursts and trails start stopped, in the middle of the screen.
    std::optional<Particles> explosion = Particles{"particles/explosion.plist", 5};
    std::optional<Particles> touchSparkle = Particles{"particles/tinyExp.plist", 6};
    // Whether the finger's trail goes out while the finger carries a piece.
    bool trailStopsWhileCarrying = true;
    // The hint hand nods from the start and shows only when a step points with it; none when the
    // level has no hint hand or brings its own from a scene file.
    std::optional<Spot> handPointer = Spot{{}, 7};
    std::optional<ExitDialog> exitDialog = ExitDialog{};
};
