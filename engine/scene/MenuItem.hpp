// Buttons of a menu: an image item shows its normal, selected or disabled picture.
#pragma once

#include "engine/scene/Node.hpp"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Sprite;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem();
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // The menu calls these as the finger goes down, leaves, or lifts inside the item.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemImage : public MenuItem {
public:
    static std::unique_ptr<MenuItemImage> create(const std::string& normalFile, const std::string& selectedFile,
                                                 Callback callback = {});

    // The item shows one of its pictures; the normal one gives its size.
    void setNormalImage(std::unique_ptr<Sprite> image);
    void setSelectedImage(std::unique_ptr<Sprite> image);
    void setDisabledImage(std::unique_ptr<Sprite> image);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selected_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replace(Sprite*& slot, std::unique_ptr<Sprite> image);
    void showCurrent();

    Sprite* normal_ = nullptr;    // children of the item
    Sprite* selected_ = nullptr;
    Sprite* disabled_ = nullptr;
};

}  // namespace eng
