// The promotion fixture with the game's assets and a screen for the exit dialog or the more-apps
// panel to cover, driven by touches and back keys, and read back from the trace.
#pragma once

#include "PictureBytes.hpp"
#include "PromotionFixture.hpp"

#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace promo_test {

inline const std::string kExitPicturePath = "/images/exitImage.png";
inline const std::string kThumbPicturePath = "/images/newImage.png";
inline const std::string kAdPicturePath = "/images/adImage.png";

inline const std::string kExitFeed =
    "<ids>com.exit.One,com.exit.Two,com.exit.Three,com.exit.Four</ids><img>http://{{HOST}}/images/exitImage.png</img>";

class PromoScreenFixture : public PromotionFixture {
protected:
    PromoScreenFixture() {
        eng::FileUtils& files = test.engine().files();
        files.setResourceRoot(PANTRY_SOURCE_DIR "/assets");
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            files.addSearchPath(path);
        screen = test.scene().add(eng::Layer::create());
    }

    void serve(const std::string& path, const std::string& text, Fault fault = Fault::None) {
        server.route(path, answer(200, withHost(text, host()), fault));
    }
    // The promotion server's sample pictures.
    void servePictures() {
        for (const std::string& path : {kExitPicturePath, kThumbPicturePath, kAdPicturePath})
            server.route(path, answer(200, samplePicture(path.substr(path.rfind('/') + 1))));
    }
    // What the splash leaves behind: both feeds fetched and the pictures reported (a file and
    // its batch's end each).
    void fetchPromotion(int pictures) {
        promotion().callForLinks();
        ASSERT_TRUE(runUntil([&] { return bothFeedsAnswered() && promotion().reportCount() >= 2 * pictures; }));
        trace.clear();
    }

    // A finger down and up at the centre of the node's box on the screen.
    void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Rect box = node->nodeToWorldTransform().apply(eng::Rect{{}, node->getContentSize()});
        tapAt(box.center());
    }
    void tapAt(eng::Vec2 point) {
        const eng::Vec2 pixel{point.x, 640.0f - point.y};
        test.engine().queueTouch(eng::Engine::TouchPhase::Began, 0, pixel);
        test.frame();
        test.engine().queueTouch(eng::Engine::TouchPhase::Ended, 0, pixel);
        test.frame();
    }
    void backKey() {
        test.engine().queueBackKey();
        test.frame();
    }
    // Frames until the game clock has moved on by that much.
    void wait(float seconds) { test.frames(static_cast<int>(seconds * 30.0f + 0.5f)); }

    struct TraceEvent {
        std::int64_t frame = 0;
        std::map<std::string, std::string> fields;  // bools as "true"/"false", numbers in decimal
    };
    std::vector<TraceEvent> eventsOf(const std::string& kind) const {
        std::vector<TraceEvent> found;
        for (const std::string& line : trace.lines()) {
            json_t* event = json_loads(line.c_str(), 0, nullptr);
            const char* ev = json_string_value(json_object_get(event, "ev"));
            if (ev && kind == ev) {
                TraceEvent entry{json_integer_value(json_object_get(event, "f")), {}};
                const char* member = nullptr;
                json_t* value = nullptr;
                json_object_foreach(event, member, value) {
                    if (json_is_string(value)) entry.fields[member] = json_string_value(value);
                    else if (json_is_boolean(value)) entry.fields[member] = json_is_true(value) ? "true" : "false";
                    else if (json_is_integer(value)) entry.fields[member] = std::to_string(json_integer_value(value));
                }
                found.push_back(std::move(entry));
            }
            json_decref(event);
        }
        return found;
    }
    // The names of the messages sent to the Java side, in order.
    std::vector<std::string> javaMessages() const {
        std::vector<std::string> names;
        for (const TraceEvent& event : eventsOf("java")) {
            json_t* message = json_loads(event.fields.at("text").c_str(), 0, nullptr);
            const char* name = json_string_value(json_object_get(message, "calling_method_name"));
            names.push_back(name ? name : "?");
            json_decref(message);
        }
        return names;
    }
    std::vector<std::string> openedUrls() const {
        std::vector<std::string> urls;
        for (const TraceEvent& event : eventsOf("url")) urls.push_back(event.fields.at("url"));
        return urls;
    }
    // "node name" of every animation played.
    std::vector<std::string> animations() const {
        std::vector<std::string> plays;
        for (const TraceEvent& event : eventsOf("anim")) plays.push_back(event.fields.at("node") + " " + event.fields.at("name"));
        return plays;
    }
    std::vector<std::int64_t> framesOfAnimation(const std::string& name) const {
        std::vector<std::int64_t> frames;
        for (const TraceEvent& event : eventsOf("anim"))
            if (event.fields.at("name") == name) frames.push_back(event.frame);
        return frames;
    }
    // Every write of the key in order: its frame and the value written.
    std::vector<std::pair<std::int64_t, std::string>> writesOf(const std::string& key) const {
        std::vector<std::pair<std::int64_t, std::string>> writes;
        for (const TraceEvent& event : eventsOf("store"))
            if (event.fields.at("key") == key) writes.emplace_back(event.frame, event.fields.at("value"));
        return writes;
    }
    // The frames from the first time the scene touch flag went off until it came back on.
    std::optional<std::int64_t> sceneTouchOffFor() const {
        const auto writes = writesOf("touchState");
        const auto off = std::find_if(writes.begin(), writes.end(), [](const auto& w) { return w.second == "false"; });
        const auto on = std::find_if(off, writes.end(), [](const auto& w) { return w.second == "true"; });
        if (on == writes.end()) return std::nullopt;
        return on->first - off->first;
    }
    // The frames at which the key was written with that value.
    std::vector<std::int64_t> framesOfWrite(const std::string& key, const std::string& value) const {
        std::vector<std::int64_t> frames;
        for (const TraceEvent& event : eventsOf("store"))
            if (event.fields.at("key") == key && event.fields.at("value") == value) frames.push_back(event.frame);
        return frames;
    }

    // The screen the panels cover.
    eng::Layer* screen = nullptr;
};

}  // namespace promo_test
