// A level whose own content is not built yet: the shared set-up with its home, next and sound
// buttons, its exit dialog and its interstitial where the level puts them, so that the menus, the
// popup and the levels before it can already go to it.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <optional>

class PlaceholderLevel : public GamePlayLevel {
public:
    struct Plan {
        const char* screenName = "";
        int handPointerPosition = 0;  // what home stores
        eng::Vec2 homePosition{};
        eng::Vec2 soundPosition{};
        std::optional<eng::Vec2> nextPosition = std::nullopt;  // none without a next button
        SceneFactory nextLevel = nullptr;
        std::optional<int> exitDialogZOrder = std::nullopt;  // none without an exit dialog
        std::optional<float> exitDialogGlobalZOrder = std::nullopt;
        bool interstitialOnEnter = false;  // else it is prepared in the set-up
    };

    bool init(eng::PhysicsWorld* world) override;
    void onEnter() override;
    bool onTouchBegan(eng::Touch& touch) override;

protected:
    explicit PlaceholderLevel(Plan plan);

private:
    Plan plan_;
};
