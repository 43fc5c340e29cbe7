// What a scene file says, parsed once and shared by every node tree and timeline made from it.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SceneNodeKind : std::uint8_t { Node, Sprite, Particle, Bone, File };

// Properties left empty keep the engine's default for the kind.
struct SceneNodeDescription {
    SceneNodeKind kind = SceneNodeKind::Node;
    std::string name;
    // The picture of a sprite, the particle file of a particle, the scene file of an instance.
    std::string file;
    std::optional<Rect> textureRect;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> contentSize;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<bool> visible;
    std::optional<std::uint8_t> opacity;
    std::optional<Color3B> color;
    std::optional<int> localZOrder;
    std::optional<float> globalZOrder;
    std::optional<int> tag;
    std::vector<SceneNodeDescription> children;
};

enum class TimelineProperty : std::uint8_t { Position, Scale, Rotation, Opacity, Visible, Color, Picture, LocalZOrder };

struct TimelineKey {
    using Curve = float (*)(float t);

    int frame = 0;
    // Shapes the way from this key to the next one.
    Curve curve = nullptr;
    // x, y for points; r, g, b for colours; the value in [0] for single numbers.
    std::array<float, 3> value{};
    std::string picture;
};

struct TimelineTrack {
    // Names of the chain of children below the node the timeline runs on; empty: that node.
    std::vector<std::string> nodePath;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;  // by frame, ascending, at least one
};

struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;
    // The tracks whose keys reach into [start, end]; playing the animation touches only these.
    std::vector<std::size_t> tracks;
};

struct TimelineEvent {
    int frame = 0;
    std::string name;
};

struct TimelineDescription {
    std::string file;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineEvent> events;  // by frame, ascending
    // The last frame of any key, event or animation.
    int lastFrame = 0;

    const TimelineAnimation* findAnimation(std::string_view name) const {
        for (const TimelineAnimation& animation : animations)
            if (animation.name == name) return &animation;
        return nullptr;
    }
};

struct SceneDescription {
    std::string file;
    SceneNodeDescription root;
    // Shared with the timelines made from the file, so that they need not keep the tree alive.
    std::shared_ptr<const TimelineDescription> timeline;
};

}  // namespace eng
