/*
 * Follows a finger across the menu's items and activates the item it lifts from. touchBegan claims
 * a touch only when it lands on an item, and touchMoved then keeps selectedItem_ on the item under
 * the finger. touchEnded and touchCancelled both clear it, but only the first activates.
 */
#include "engine/scene/Menu.hpp"

#include "engine/input/EventDispatcher.hpp"
#include "engine/scene/MenuItem.hpp"

namespace eng {

Menu::Menu() {
    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch& t) { return touchBegan(t); };
    listener->onTouchMoved = [this](Touch& t) { touchMoved(t); };
    listener->onTouchEnded = [this](Touch& t) { touchEnded(t); };
    listener->onTouchCancelled = [this](Touch& t) { touchCancelled(t); };
    // Registered under this node, so ~Node removes the listener, whose callbacks hold a raw this.
    if (EventDispatcher* dispatcher = EventDispatcher::current()) dispatcher->addListener(std::move(listener), this);
}

std::unique_ptr<Menu> Menu::create(std::unique_ptr<MenuItem> item) {
    auto menu = create();
    menu->addItem(std::move(item));
    return menu;
}

MenuItem* Menu::addItem(std::unique_ptr<MenuItem> item, int localZOrder) { return add(std::move(item), localZOrder); }

bool Menu::isShown() const {
    // An invisible ancestor also keeps the menu from being drawn, so the whole chain is checked.
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    const Vec2 local = convertToNodeSpace(touch.getLocation());
    const auto& children = getChildren();
    // Reverse draw order: of two overlapping items the one with the higher z, or else the later
    // added, wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch& touch) {
    if (!enabled_ || !isShown() || selectedItem_) return false;
    selectedItem_ = itemAt(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    return true;
}

void Menu::touchMoved(Touch& touch) {
    MenuItem* under = itemAt(touch);
    if (under == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = under;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch& touch) {
    touchMoved(touch);
    MenuItem* item = selectedItem_;
    // Cleared before activate, whose callback may change items or scenes; no member is used after
    // that call.
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::touchCancelled(Touch&) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

}  // namespace eng
