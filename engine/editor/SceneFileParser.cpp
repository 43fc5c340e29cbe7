/*
 * Reads the JSON text of a scene file into a node tree and a timeline, and rejects what it does
 * not know or expect. parseSceneFile loads the text, and Parser walks the document from
 * readDocument down through readNode and readTimeline to small readers for single values. Each
 * reader returns false at the first fault, with its place and reason in error_, and its callers
 * pass that straight up. Object keys may come in any order, so checks that depend on several keys
 * wait until the whole object has been read.
 */
#include "engine/editor/SceneFileParser.hpp"

#include "engine/action/Easing.hpp"

#include <jansson.h>

#include <algorithm>
#include <utility>

namespace eng {
namespace {

// A place in the document, kept on the stack while reading; turned into text only for a message.
struct JsonPath {
    // Points to the caller's JsonPath, so a path is valid only while the readers above it are
    // still on the stack.
    const JsonPath* parent = nullptr;
    const char* key = nullptr;
    std::size_t index = 0;

    JsonPath member(const char* name) const { return {this, name, 0}; }
    JsonPath element(std::size_t i) const { return {this, nullptr, i}; }

    // The document itself has no parent and no text.
    std::string text() const {
        // Built from the top down: the members "root" and "children", element 2 and the member
        // "pos" give "root.children[2].pos". A key at the top gets no leading dot.
        if (!parent) return {};
        std::string prefix = parent->text();
        if (!key) return prefix + "[" + std::to_string(index) + "]";
        return prefix.empty() ? std::string(key) : prefix + "." + key;
    }
};

// Drops the reference to the whole document. Values reached through json_array_get or
// json_object_foreach are borrowed from it and must not be released.
struct JsonRelease {
    void operator()(json_t* json) const { json_decref(json); }
};

constexpr std::pair<std::string_view, SceneNodeKind> kKinds[] = {
    {"node", SceneNodeKind::Node}, {"sprite", SceneNodeKind::Sprite}, {"particle", SceneNodeKind::Particle},
    {"bone", SceneNodeKind::Bone}, {"file", SceneNodeKind::File},
};

constexpr std::pair<std::string_view, TimelineProperty> kProperties[] = {
    {"pos", TimelineProperty::Position},     {"scale", TimelineProperty::Scale},
    {"rot", TimelineProperty::Rotation},     {"opacity", TimelineProperty::Opacity},
    {"visible", TimelineProperty::Visible},  {"color", TimelineProperty::Color},
    {"picture", TimelineProperty::Picture},  {"z", TimelineProperty::LocalZOrder},
};

// The names a timeline key may give as its third element, each with the function stored in the
// key.
constexpr std::pair<std::string_view, TimelineKey::Curve> kCurves[] = {
    {"linear", easing::linear},
    {"sineIn", easing::sineIn},     {"sineOut", easing::sineOut},     {"sineInOut", easing::sineInOut},
    {"cubicIn", easing::cubicIn},   {"cubicOut", easing::cubicOut},   {"cubicInOut", easing::cubicInOut},
    {"backIn", easing::backIn},     {"backOut", easing::backOut},     {"backInOut", easing::backInOut},
    {"bounceIn", easing::bounceIn}, {"bounceOut", easing::bounceOut}, {"bounceInOut", easing::bounceInOut},
};

// A linear search by exact, case-sensitive name. The result points into the static table, so it
// stays valid; null means the name is unknown.
template <class Value, std::size_t N>
const Value* find(const std::pair<std::string_view, Value> (&table)[N], std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name) return &value;
    return nullptr;
}

// Gives the key names values that readNodeKey can switch on. A new node key needs an entry here,
// one in kNodeKeys and a case in that switch.
enum class NodeKey {
    Kind, Name, File, Rect, Position, Anchor, Size, Scale, Rotation, Visible, Opacity, Color, Z, GlobalZ, Tag, Children
};

constexpr std::pair<std::string_view, NodeKey> kNodeKeys[] = {
    {"kind", NodeKey::Kind},       {"name", NodeKey::Name},       {"file", NodeKey::File},
    {"rect", NodeKey::Rect},       {"pos", NodeKey::Position},    {"anchor", NodeKey::Anchor},
    {"size", NodeKey::Size},       {"scale", NodeKey::Scale},     {"rot", NodeKey::Rotation},
    {"visible", NodeKey::Visible}, {"opacity", NodeKey::Opacity}, {"color", NodeKey::Color},
    {"z", NodeKey::Z},             {"gz", NodeKey::GlobalZ},      {"tag", NodeKey::Tag},
    {"children", NodeKey::Children},
};

// One parser reads one document. On failure the descriptions may be half filled, so the caller
// must discard them.
class Parser {
public:
    bool readDocument(json_t* document, SceneDescription& scene, TimelineDescription& timeline);
    const std::string& error() const { return error_; }

private:
    // Returns false so that a reader can record the fault and leave in one statement. The path
    // becomes text only here.
    bool fail(const JsonPath& at, std::string_view message) {
        error_ = at.text() + ": " + std::string(message);
        return false;
    }
    bool unknownKey(const JsonPath& at, const char* key) {
        return fail(at, std::string("unknown key \"") + key + "\"");
    }

    bool readObject(json_t* json, const JsonPath& at) {
        return json_is_object(json) || fail(at, "expected an object");
    }
    // The default minimum of 0 lets an empty array pass; track keys ask for at least 1.
    bool readArray(json_t* json, const JsonPath& at, std::size_t minSize = 0) {
        if (!json_is_array(json)) return fail(at, "expected an array");
        return json_array_size(json) >= minSize || fail(at, "expected at least " + std::to_string(minSize) + " values");
    }
    bool readString(json_t* json, const JsonPath& at, std::string& out) {
        if (!json_is_string(json)) return fail(at, "expected a string");
        out.assign(json_string_value(json), json_string_length(json));
        return true;
    }
    bool readBool(json_t* json, const JsonPath& at, bool& out) {
        if (!json_is_boolean(json)) return fail(at, "expected true or false");
        out = json_is_true(json);
        return true;
    }
    bool readNumber(json_t* json, const JsonPath& at, float& out) {
        if (!json_is_number(json)) return fail(at, "expected a number");
        // json_number_value takes whole and real numbers alike, so 2 and 2.0 read the same.
        out = static_cast<float>(json_number_value(json));
        return true;
    }
    // Accepts JSON integers only, so 3.0 is refused. The range is checked at the full width of
    // json_int_t, before the cast to int could cut the value.
    bool readInt(json_t* json, const JsonPath& at, int& out, json_int_t min, json_int_t max) {
        if (!json_is_integer(json) || json_integer_value(json) < min || json_integer_value(json) > max)
            return fail(at, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        out = static_cast<int>(json_integer_value(json));
        return true;
    }
    bool readFrame(json_t* json, const JsonPath& at, int& out) { return readInt(json, at, out, 0, kMaxFrame); }
    // An array of exactly count numbers.
    bool readNumbers(json_t* json, const JsonPath& at, float* out, std::size_t count, const char* shape) {
        // The length must match exactly, so a surplus number is an error and out is not written
        // past count.
        if (!json_is_array(json) || json_array_size(json) != count) return fail(at, std::string("expected ") + shape);
        for (std::size_t i = 0; i < count; ++i)
            if (!readNumber(json_array_get(json, i), at.element(i), out[i])) return false;
        return true;
    }
    bool readVec2(json_t* json, const JsonPath& at, Vec2& out) {
        float v[2];
        if (!readNumbers(json, at, v, 2, "[x, y]")) return false;
        out = {v[0], v[1]};
        return true;
    }
    // A single number scales both ways.
    bool readScale(json_t* json, const JsonPath& at, Vec2& out) {
        if (json_is_number(json)) {
            out.x = out.y = static_cast<float>(json_number_value(json));
            return true;
        }
        if (json_is_array(json)) return readVec2(json, at, out);
        return fail(at, "expected a number or [x, y]");
    }
    bool readColor(json_t* json, const JsonPath& at, Color3B& out) {
        if (!json_is_array(json) || json_array_size(json) != 3) return fail(at, "expected [r, g, b]");
        // Read as int first, so that 256 is reported as out of range and does not wrap to 0 in a
        // byte.
        int c[3];
        for (std::size_t i = 0; i < 3; ++i)
            if (!readInt(json_array_get(json, i), at.element(i), c[i], 0, 255)) return false;
        out = {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])};
        return true;
    }
    bool readOpacity(json_t* json, const JsonPath& at, std::uint8_t& out) {
        int value = 0;
        if (!readInt(json, at, value, 0, 255)) return false;
        out = static_cast<std::uint8_t>(value);
        return true;
    }

    bool readNode(json_t* json, const JsonPath& at, SceneNodeDescription& node);
    bool readNodeKey(NodeKey key, json_t* value, const JsonPath& at, SceneNodeDescription& node);
    bool checkKind(const JsonPath& at, const SceneNodeDescription& node);
    bool readTimeline(json_t* json, const JsonPath& at, TimelineDescription& timeline);
    bool readTrack(json_t* json, const JsonPath& at, TimelineTrack& track);
    bool readKey(json_t* json, const JsonPath& at, TimelineProperty property, TimelineKey& key);
    bool readKeyValue(json_t* json, const JsonPath& at, TimelineProperty property, TimelineKey& key);
    bool readAnimation(json_t* json, const JsonPath& at, TimelineAnimation& animation);
    bool readEvent(json_t* json, const JsonPath& at, TimelineEvent& event);

    // The highest frame that keys, events and animation ends may name; the lowest is 0.
    static constexpr json_int_t kMaxFrame = 1'000'000;
    std::string error_;
};

bool Parser::readDocument(json_t* document, SceneDescription& scene, TimelineDescription& timeline) {
    const JsonPath top;
    // The JSON loader also accepts an array at the top, so the shape is checked here. The top path
    // has no text, so error_ is set directly; fail would start the message with a bare colon.
    if (!json_is_object(document)) {
        error_ = "the document must be an object";
        return false;
    }
    bool hasRoot = false;
    const char* key;
    json_t* value;
    json_object_foreach(document, key, value) {
        const std::string_view name(key);
        const JsonPath at = top.member(key);
        if (name == "version") {
            // Checked only when the key is present; a document without a version is read the same
            // way.
            if (!json_is_integer(value) || json_integer_value(value) != 1) return fail(at, "expected version 1");
        } else if (name == "root") {
            if (!readNode(value, at, scene.root)) return false;
            hasRoot = true;
        } else if (name == "timeline") {
            if (!readTimeline(value, at, timeline)) return false;
        } else {
            error_ = std::string("unknown key \"") + key + "\" in the document";
            return false;
        }
    }
    if (!hasRoot) {
        error_ = "the document has no \"root\" node";
        return false;
    }
    return true;
}

// Reads one node and, through its "children" key, the tree below it. The kind check comes last
// because "file" or "rect" may stand before "kind".
bool Parser::readNode(json_t* json, const JsonPath& at, SceneNodeDescription& node) {
    if (!readObject(json, at)) return false;
    const char* key;
    json_t* value;
    json_object_foreach(json, key, value) {
        const NodeKey* known = find(kNodeKeys, key);
        if (!known) return unknownKey(at, key);
        if (!readNodeKey(*known, value, at.member(key), node)) return false;
    }
    return checkKind(at, node);
}

// Reads the value of one key into the node; at already names that key, so messages point to the
// value. Optional properties stay empty unless their key appears, which is how the builder knows
// what to leave alone.
bool Parser::readNodeKey(NodeKey key, json_t* value, const JsonPath& at, SceneNodeDescription& node) {
    float number = 0.0f;
    int whole = 0;
    switch (key) {
        case NodeKey::Kind: {
            // A value that is not a string takes the same way out as an unknown name.
            const SceneNodeKind* kind = json_is_string(value) ? find(kKinds, json_string_value(value)) : nullptr;
            if (!kind) return fail(at, "expected one of \"node\", \"sprite\", \"particle\", \"bone\", \"file\"");
            node.kind = *kind;
            return true;
        }
        case NodeKey::Name: return readString(value, at, node.name);
        case NodeKey::File: return readString(value, at, node.file);
        case NodeKey::Rect: {
            float r[4];
            if (!readNumbers(value, at, r, 4, "[x, y, width, height]")) return false;
            node.textureRect = Rect{r[0], r[1], r[2], r[3]};
            return true;
        }
        // emplace makes the property present before its value is read. If the read fails the
        // property stays present, which does no harm because the whole scene is dropped.
        case NodeKey::Position: return readVec2(value, at, node.position.emplace());
        case NodeKey::Anchor: return readVec2(value, at, node.anchor.emplace());
        case NodeKey::Size: {
            Vec2 size;
            if (!readVec2(value, at, size)) return false;
            node.contentSize = Size{size.x, size.y};
            return true;
        }
        case NodeKey::Scale: return readScale(value, at, node.scale.emplace());
        case NodeKey::Rotation:
            if (!readNumber(value, at, number)) return false;
            node.rotation = number;
            return true;
        case NodeKey::Visible: return readBool(value, at, node.visible.emplace());
        case NodeKey::Opacity: return readOpacity(value, at, node.opacity.emplace());
        case NodeKey::Color: return readColor(value, at, node.color.emplace());
        case NodeKey::Z:
            if (!readInt(value, at, whole, -1'000'000, 1'000'000)) return false;
            node.localZOrder = whole;
            return true;
        case NodeKey::GlobalZ:
            if (!readNumber(value, at, number)) return false;
            node.globalZOrder = number;
            return true;
        case NodeKey::Tag:
            if (!readInt(value, at, whole, -1, 1'000'000'000)) return false;
            node.tag = whole;
            return true;
        case NodeKey::Children: {
            if (!readArray(value, at)) return false;
            const std::size_t count = json_array_size(value);
            // Sized once before the loop, so the references passed down stay valid while each
            // child fills its own list.
            node.children.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                if (!readNode(json_array_get(value, i), at.element(i), node.children[i])) return false;
            return true;
        }
    }
    return false;
}

// Keys that only some kinds have are checked once the kind is known, whatever the key order.
bool Parser::checkKind(const JsonPath& at, const SceneNodeDescription& node) {
    // The three kinds whose "file" names something to load; plain nodes and bones must not have
    // one.
    const bool needsFile = node.kind == SceneNodeKind::Sprite || node.kind == SceneNodeKind::Particle ||
                           node.kind == SceneNodeKind::File;
    // An empty "file" string counts as missing.
    if (needsFile && node.file.empty()) return fail(at, "this kind of node needs a \"file\"");
    if (!needsFile && !node.file.empty())
        return fail(at.member("file"), "only sprites, particles and instances name a file");
    if (node.textureRect && node.kind != SceneNodeKind::Sprite)
        return fail(at.member("rect"), "only sprites have a texture rectangle");
    return true;
}

// Works in two steps. The three lists are read first, in whatever order they appear; then
// lastFrame and each animation's track list are worked out, since an animation may be read before
// the tracks it uses.
bool Parser::readTimeline(json_t* json, const JsonPath& at, TimelineDescription& timeline) {
    if (!readObject(json, at)) return false;
    const char* key;
    json_t* value;
    json_object_foreach(json, key, value) {
        const std::string_view name(key);
        const JsonPath list = at.member(key);
        // Tested before the value is read, so the last branch of the loop below can only mean
        // "events".
        if (name != "tracks" && name != "animations" && name != "events") return unknownKey(at, key);
        if (!readArray(value, list)) return false;
        const std::size_t count = json_array_size(value);
        for (std::size_t i = 0; i < count; ++i) {
            json_t* item = json_array_get(value, i);
            const JsonPath itemAt = list.element(i);
            if (name == "tracks") {
                if (!readTrack(item, itemAt, timeline.tracks.emplace_back())) return false;
            } else if (name == "animations") {
                TimelineAnimation& animation = timeline.animations.emplace_back();
                if (!readAnimation(item, itemAt, animation)) return false;
                // findAnimation returns the first match, so any other address means the name is
                // taken. With "idle", "run", "idle", the third entry finds the first one and
                // fails.
                if (timeline.findAnimation(animation.name) != &animation)
                    return fail(itemAt.member("name"), "a second animation \"" + animation.name + "\"");
            } else {
                TimelineEvent& event = timeline.events.emplace_back();
                if (!readEvent(item, itemAt, event)) return false;
                // Compares with the event just before it. Equal frames are allowed, so several
                // events can share a frame.
                if (timeline.events.size() > 1 && event.frame < timeline.events[timeline.events.size() - 2].frame)
                    return fail(itemAt, "events must come in frame order");
            }
        }
    }
    // keys.back() is valid here because readTrack demands at least one key, and it holds the
    // track's highest frame because key frames rise.
    for (const TimelineTrack& track : timeline.tracks)
        timeline.lastFrame = std::max(timeline.lastFrame, track.keys.back().frame);
    for (const TimelineEvent& event : timeline.events) timeline.lastFrame = std::max(timeline.lastFrame, event.frame);
    for (TimelineAnimation& animation : timeline.animations) {
        timeline.lastFrame = std::max(timeline.lastFrame, animation.end);
        for (std::size_t i = 0; i < timeline.tracks.size(); ++i) {
            const auto& keys = timeline.tracks[i].keys;
            // Both ends count. For an animation from 10 to 20, a track with keys from 20 to 30 is
            // taken and one with keys from 0 to 9 is not. A track with keys only at 0 and 40 is
            // taken too, as its span covers the animation.
            if (keys.front().frame <= animation.end && keys.back().frame >= animation.start)
                animation.tracks.push_back(i);
        }
    }
    return true;
}

// The value of a key is read according to the track's property, and "keys" may come before "prop".
// The loop therefore only notes the key array and reads it after the property is known.
bool Parser::readTrack(json_t* json, const JsonPath& at, TimelineTrack& track) {
    if (!readObject(json, at)) return false;
    json_t* keys = nullptr;
    bool hasProperty = false;
    const char* key;
    json_t* value;
    json_object_foreach(json, key, value) {
        const std::string_view name(key);
        if (name == "node") {
            std::string path;
            if (!readString(value, at.member(key), path)) return false;
            // Splits the path at slashes. For "body/arm" the first slash is at 4, giving "body";
            // the next search finds none and is capped at the length 8, giving "arm". An empty
            // path adds no names and so means the node the timeline runs on. A trailing slash adds
            // nothing, but a leading or doubled one adds an empty name.
            for (std::size_t begin = 0; begin < path.size();) {
                const std::size_t slash = std::min(path.find('/', begin), path.size());
                track.nodePath.push_back(path.substr(begin, slash - begin));
                begin = slash + 1;
            }
        } else if (name == "prop") {
            const TimelineProperty* property =
                json_is_string(value) ? find(kProperties, json_string_value(value)) : nullptr;
            if (!property)
                return fail(at.member(key), "expected one of \"pos\", \"scale\", \"rot\", \"opacity\", \"visible\", "
                                            "\"color\", \"picture\", \"z\"");
            track.property = *property;
            hasProperty = true;
        } else if (name == "keys") {
            // Borrowed from the document, which outlives the parser's work.
            keys = value;
        } else {
            return unknownKey(at, key);
        }
    }
    // Without this check a track lacking "prop" would pass as a position track, the default in
    // TimelineTrack.
    if (!hasProperty) return fail(at, "the track has no \"prop\"");
    const JsonPath keysAt = at.member("keys");
    if (!keys) return fail(at, "the track has no \"keys\"");
    if (!readArray(keys, keysAt, 1)) return false;
    const std::size_t count = json_array_size(keys);
    track.keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const JsonPath keyAt = keysAt.element(i);
        if (!readKey(json_array_get(keys, i), keyAt, track.property, track.keys[i])) return false;
        // Strictly rising, unlike events: two keys of a track cannot share a frame, so
        // neighbouring keys are at least one frame apart.
        if (i > 0 && track.keys[i].frame <= track.keys[i - 1].frame)
            return fail(keyAt, "key frames must come in rising frame order");
    }
    return true;
}

// [frame, value] or [frame, value, "curve"].
bool Parser::readKey(json_t* json, const JsonPath& at, TimelineProperty property, TimelineKey& key) {
    if (!json_is_array(json) || json_array_size(json) < 2 || json_array_size(json) > 3)
        return fail(at, "expected [frame, value] or [frame, value, \"curve\"]");
    if (!readFrame(json_array_get(json, 0), at.element(0), key.frame)) return false;
    if (!readKeyValue(json_array_get(json, 1), at.element(1), property, key)) return false;
    // Set before the optional third element is looked at, so a key that was read successfully has
    // a curve and not the null default.
    key.curve = easing::linear;
    if (json_array_size(json) == 3) {
        json_t* curve = json_array_get(json, 2);
        const TimelineKey::Curve* found = json_is_string(curve) ? find(kCurves, json_string_value(curve)) : nullptr;
        if (!found) return fail(at.element(2), "expected the name of an easing curve");
        key.curve = *found;
    }
    return true;
}

// Stores each kind of value in the same three floats, so that one key type serves every property.
// Numbers a property does not use stay 0.
bool Parser::readKeyValue(json_t* json, const JsonPath& at, TimelineProperty property, TimelineKey& key) {
    float* v = key.value.data();
    switch (property) {
        case TimelineProperty::Position: return readNumbers(json, at, v, 2, "[x, y]");
        case TimelineProperty::Scale: {
            Vec2 scale;
            if (!readScale(json, at, scale)) return false;
            // A single number fills both x and y, so 2 is stored as 2, 2, 0.
            key.value = {scale.x, scale.y, 0.0f};
            return true;
        }
        case TimelineProperty::Rotation: return readNumber(json, at, v[0]);
        case TimelineProperty::Opacity:
        case TimelineProperty::LocalZOrder: {
            int whole = 0;
            const bool opacity = property == TimelineProperty::Opacity;
            // Opacity runs from 0 to 255 and the z order from minus to plus one million. A float
            // holds whole numbers of that size exactly, so the cast below loses nothing.
            if (!readInt(json, at, whole, opacity ? 0 : -1'000'000, opacity ? 255 : 1'000'000)) return false;
            v[0] = static_cast<float>(whole);
            return true;
        }
        case TimelineProperty::Visible: {
            bool visible = false;
            if (!readBool(json, at, visible)) return false;
            // Stored as 1 or 0, since the key holds floats.
            v[0] = visible ? 1.0f : 0.0f;
            return true;
        }
        case TimelineProperty::Color: {
            Color3B color;
            if (!readColor(json, at, color)) return false;
            key.value = {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
            return true;
        }
        // The only property kept outside the float array.
        case TimelineProperty::Picture: return readString(json, at, key.picture);
    }
    return false;
}

// All three keys are required. Counting them is enough because unknown keys fail at once and the
// loader rejects repeated ones, so three keys found means one of each.
bool Parser::readAnimation(json_t* json, const JsonPath& at, TimelineAnimation& animation) {
    if (!readObject(json, at)) return false;
    int found = 0;
    const char* key;
    json_t* value;
    json_object_foreach(json, key, value) {
        const std::string_view name(key);
        const JsonPath keyAt = at.member(key);
        bool ok = true;
        if (name == "name") ok = readString(value, keyAt, animation.name);
        else if (name == "start") ok = readFrame(value, keyAt, animation.start);
        else if (name == "end") ok = readFrame(value, keyAt, animation.end);
        else return unknownKey(at, key);
        if (!ok) return false;
        ++found;
    }
    if (found != 3) return fail(at, "an animation needs \"name\", \"start\" and \"end\"");
    // Checked after the loop because "end" may be read before "start". An animation of one frame,
    // with both equal, is allowed.
    if (animation.end < animation.start) return fail(at.member("end"), "the end comes before the start");
    return true;
}

// [frame, "name"].
bool Parser::readEvent(json_t* json, const JsonPath& at, TimelineEvent& event) {
    if (!json_is_array(json) || json_array_size(json) != 2) return fail(at, "expected [frame, \"name\"]");
    // The name is read only if the frame was good, so the message tells of the first fault.
    return readFrame(json_array_get(json, 0), at.element(0), event.frame) &&
           readString(json_array_get(json, 1), at.element(1), event.name);
}

}  // namespace

// Returns either a scene and an empty error, or a null scene and the reason. Broken JSON is
// reported by line and column, a wrong value by its path in the document.
SceneParseResult parseSceneFile(std::string_view text, const std::string& fileName) {
    json_error_t jsonError;
    // Repeated keys are refused while loading. Otherwise a later "root" or "children" would be
    // merged or lost without a message, and the count in readAnimation relies on this as well.
    const std::unique_ptr<json_t, JsonRelease> document(
        json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &jsonError));
    if (!document)
        return {nullptr, "line " + std::to_string(jsonError.line) + ", column " + std::to_string(jsonError.column) +
                             ": " + jsonError.text};
    auto scene = std::make_shared<SceneDescription>();
    auto timeline = std::make_shared<TimelineDescription>();
    scene->file = fileName;
    timeline->file = fileName;
    Parser parser;
    // The half-filled scene and timeline are freed on this return, so a caller does not see a
    // partial result.
    if (!parser.readDocument(document.get(), *scene, *timeline)) return {nullptr, parser.error()};
    // From here on the timeline is shared as const, so it has to be complete before it is
    // attached.
    scene->timeline = std::move(timeline);
    return {std::move(scene), {}};
}

}  // namespace eng
