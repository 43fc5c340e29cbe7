/*
 * Keeps a button's state and shows the picture that fits it. Each image setter swaps a child
 * sprite through replace, and each state change goes to the base class first. Both end in
 * showCurrent, which reads the flags and the sprites and leaves at most one sprite visible.
 */
#include "engine/scene/MenuItem.hpp"

#include "engine/scene/Sprite.hpp"

namespace eng {

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                                     Callback callback) {
    auto item = std::make_unique<MenuItemImage>();
    item->setNormalImage(Sprite::create(normalFile));
    item->setSelectedImage(Sprite::create(selectedFile));
    item->setCallback(std::move(callback));
    return item;
}

// slot is one of the three picture members. It is nulled before the early return, so a null image
// leaves no pointer to the removed sprite.
void MenuItemImage::replace(Sprite*& slot, std::unique_ptr<Sprite> image) {
    if (slot) removeChild(slot);
    slot = nullptr;
    if (!image) return;
    image->setAnchorPoint({0.0f, 0.0f});
    image->setPosition(0.0f, 0.0f);
    slot = add(std::move(image));
}

void MenuItemImage::setNormalImage(std::unique_ptr<Sprite> image) {
    replace(normal_, std::move(image));
    // Without a normal picture the item keeps its former size.
    if (normal_) setContentSize(normal_->getContentSize());
    showCurrent();
}

void MenuItemImage::setSelectedImage(std::unique_ptr<Sprite> image) {
    replace(selected_, std::move(image));
    showCurrent();
}

void MenuItemImage::setDisabledImage(std::unique_ptr<Sprite> image) {
    replace(disabled_, std::move(image));
    showCurrent();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrent();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showCurrent();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrent();
}

void MenuItemImage::showCurrent() {
    // Disabled comes before selected, but only with a picture for it: a disabled item without one
    // shows selected_ while selected, and normal_ otherwise.
    Sprite* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    else if (isSelected() && selected_) shown = selected_;
    for (Sprite* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

}  // namespace eng
