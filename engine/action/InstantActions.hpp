// Actions that do their work at once: a call, show, hide, place, remove from the parent.
#pragma once

#include "engine/scene/Action.hpp"
#include "engine/base/Geometry.hpp"

#include <functional>
#include <memory>

namespace eng {

class CallFunc final : public ActionInstant {
public:
    static std::unique_ptr<CallFunc> create(std::function<void()> callback);

    // The callback may stop the node's actions or remove the node; composites stop then.
    void update(float) override;
    std::unique_ptr<Action> clone() const override { return create(callback_); }

private:
    explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}

    std::function<void()> callback_;
};

class Show final : public ActionInstant {
public:
    static std::unique_ptr<Show> create() { return std::unique_ptr<Show>(new Show); }
    void update(float) override;
    std::unique_ptr<Action> clone() const override { return create(); }

private:
    Show() = default;
};

class Hide final : public ActionInstant {
public:
    static std::unique_ptr<Hide> create() { return std::unique_ptr<Hide>(new Hide); }
    void update(float) override;
    std::unique_ptr<Action> clone() const override { return create(); }

private:
    Hide() = default;
};

class Place final : public ActionInstant {
public:
    static std::unique_ptr<Place> create(Vec2 position) { return std::unique_ptr<Place>(new Place(position)); }
    void update(float) override;
    std::unique_ptr<Action> clone() const override { return create(position_); }

private:
    explicit Place(Vec2 position) : position_(position) {}

    Vec2 position_;
};

// The node leaves its parent and is destroyed at the end of the frame.
class RemoveSelf final : public ActionInstant {
public:
    static std::unique_ptr<RemoveSelf> create() { return std::unique_ptr<RemoveSelf>(new RemoveSelf); }
    void update(float) override;
    std::unique_ptr<Action> clone() const override { return create(); }

private:
    RemoveSelf() = default;
};

}  // namespace eng
