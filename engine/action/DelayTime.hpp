// Does nothing for a while; the pause between the parts of a sequence.
#pragma once

#include "engine/scene/Action.hpp"

#include <memory>

namespace eng {

class DelayTime final : public ActionInterval {
public:
    static std::unique_ptr<DelayTime> create(float seconds) {
        return std::unique_ptr<DelayTime>(new DelayTime(seconds));
    }

    void update(float) override {}
    std::unique_ptr<Action> clone() const override { return create(duration_); }

private:
    explicit DelayTime(float seconds) : ActionInterval(seconds) {}
};

}  // namespace eng
