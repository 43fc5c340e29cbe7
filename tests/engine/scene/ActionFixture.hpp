// A node in the running scene of a headless engine, and a log of the frames callbacks ran in.
#pragma once

#include "engine/action/InstantActions.hpp"
#include "engine/scene/Node.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace action_testing {

using Marks = std::vector<std::pair<std::string, int>>;

class ActionFixture : public ::testing::Test {
protected:
    // Frames count from the moment the test runs its actions: frame 1 is the next one run.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame_;
            world_.frame();
        }
    }
    int frame() const { return frame_; }

    // A call that notes the frame it runs in under the given label.
    std::unique_ptr<eng::CallFunc> mark(std::string label) {
        return eng::CallFunc::create([this, label] { marks_.emplace_back(label, frame_); });
    }
    const Marks& marks() const { return marks_; }

    eng::Node* addNode() { return world_.scene().add(eng::Node::create()); }

    testing_support::TestEngine world_;
    eng::Node* node_ = addNode();

private:
    int frame_ = 0;
    Marks marks_;
};

}  // namespace action_testing
