// Frame animation: shows a sprite's pictures one after the other, a number of times.
#pragma once

#include "engine/scene/Action.hpp"

#include <memory>
#include <vector>

namespace eng {

class Sprite;
class Texture;

class Animate final : public ActionInterval {
public:
    // Lasts frames × secondsPerFrame × loops; it ends on the last picture.
    static std::unique_ptr<Animate> create(std::vector<std::shared_ptr<Texture>> frames, float secondsPerFrame,
                                           unsigned loops = 1);

    // A target that is not a sprite is left alone (with a log line).
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    Animate(std::vector<std::shared_ptr<Texture>> frames, float secondsPerFrame, unsigned loops);

    std::vector<std::shared_ptr<Texture>> frames_;
    float secondsPerFrame_;
    unsigned loops_;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
    std::size_t shown_ = 0;     // pictures shown so far, counting every loop
};

}  // namespace eng
