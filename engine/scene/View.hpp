// The rendering view: the screen's pixel size and the design area stretched over it.
#pragma once

#include "engine/base/Geometry.hpp"

#include <string>

namespace eng {

enum class ResolutionPolicy { ExactFit };

class View {
public:
    explicit View(std::string name, Size frameSize) : name_(std::move(name)), frameSize_(frameSize) {}

    const std::string& name() const { return name_; }

    // The screen in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size designSize() const { return designSize_; }
    ResolutionPolicy policy() const { return policy_; }

    // Exact fit: the design area fills the screen with independent factors per axis.
    float scaleX() const { return frameSize_.width / designSize_.width; }
    float scaleY() const { return frameSize_.height / designSize_.height; }

    // Screen pixels (origin top left) to design points (origin bottom left).
    Vec2 screenToDesign(Vec2 pixel) const {
        return {pixel.x / scaleX(), designSize_.height - pixel.y / scaleY()};
    }
    Vec2 designToScreen(Vec2 point) const {
        return {point.x * scaleX(), (designSize_.height - point.y) * scaleY()};
    }

    void setDisplayStats(bool shown) { displayStats_ = shown; }
    bool displayStats() const { return displayStats_; }

private:
    std::string name_;
    Size frameSize_;
    Size designSize_{960.0f, 640.0f};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    bool displayStats_ = false;
};

}  // namespace eng
