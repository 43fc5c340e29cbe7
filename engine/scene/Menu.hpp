// A full-screen holder of menu items that turns touches into item callbacks.
#pragma once

#include "engine/scene/Scene.hpp"

#include <memory>

namespace eng {

class MenuItem;
class TouchListener;
class Touch;

class Menu : public Layer {
public:
    Menu();
    static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }
    static std::unique_ptr<Menu> create(std::unique_ptr<MenuItem> item);

    MenuItem* addItem(std::unique_ptr<MenuItem> item, int localZOrder = 0);

    // A disabled or invisible menu takes no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool touchBegan(Touch& touch);
    void touchMoved(Touch& touch);
    void touchEnded(Touch& touch);
    void touchCancelled(Touch& touch);
    MenuItem* itemAt(const Touch& touch) const;
    bool isShown() const;

    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;  // a child, while a finger is on it
};

}  // namespace eng
