/*
 * Turns the text of an XML property list into a ParticleConfig in three steps: pugixml parses the
 * text, readDictionary() collects its keys and values into a map, and readConfig() picks typed
 * settings from the map through Settings. A missing key yields its default, while a stored value
 * of the wrong type or out of its range is a fault. Such faults do not stop readConfig(); Settings
 * keeps the first, and parseParticleFile() then logs it and returns nothing.
 */
#include "engine/particles/ParticleFile.hpp"

#include "engine/base/FileUtils.hpp"
#include "engine/base/Log.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <variant>

namespace eng {
namespace {

constexpr std::string_view kTag = "particles";
// Keeps a mistyped file from asking for gigabytes of particles.
constexpr int kMostParticles = 10000;

using PlistValue = std::variant<double, bool, std::string>;

// Reads typed settings from the file's dictionary; the first fault is kept for the log line.
class Settings {
public:
    explicit Settings(std::map<std::string, PlistValue, std::less<>> values) : values_(std::move(values)) {}

    const std::string& fault() const { return fault_; }

    float number(std::string_view key, float fallback) { return read<double>(key, fallback, "a number"); }
    bool flag(std::string_view key, bool fallback) { return read<bool>(key, fallback, "true or false"); }
    std::string text(std::string_view key, std::string fallback) {
        return read<std::string>(key, std::move(fallback), "a string");
    }

    // The variance has a key of its own: "speed" and "speedVariance" are read separately, so
    // either may be left out and takes its own fallback.
    Varied varied(std::string_view key, Varied fallback) {
        return {number(key, fallback.value), number(std::string(key) + "Variance", fallback.variance)};
    }
    // Only a named end value counts; a variance on its own is ignored.
    EndValue endValue(std::string_view key) {
        if (!values_.contains(key)) return std::nullopt;
        return varied(key, {});
    }

    template <class Choice>
    Choice choice(std::string_view key, Choice fallback,
                  std::initializer_list<std::pair<std::string_view, Choice>> names) {
        const std::string name = text(key, {});
        // Taken for a missing key, for an empty string, and for a value that is not a string,
        // which read() has already recorded as a fault.
        if (name.empty()) return fallback;
        for (const auto& [candidate, value] : names)
            if (candidate == name) return value;
        fail(std::string(key) + " has the unknown value \"" + name + "\"");
        return fallback;
    }

    void fail(std::string fault) {
        if (fault_.empty()) fault_ = std::move(fault);
    }

private:
    // T is the type held in the map and Fallback the type returned, so number() looks for a double
    // and hands back a float. The held type must match exactly: <true/> under a number's key is a
    // fault, not 1.
    template <class T, class Fallback>
    Fallback read(std::string_view key, Fallback fallback, std::string_view expected) {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const T* value = std::get_if<T>(&it->second)) return static_cast<Fallback>(*value);
        fail(std::string(key) + " must be " + std::string(expected));
        return fallback;
    }

    std::map<std::string, PlistValue, std::less<>> values_;
    std::string fault_;
};

// White space around the number is dropped, and the rest must be used up: " 1.5 " gives 1.5, while
// "1.5x", "+1" and an empty text give nothing. from_chars ignores the locale, so the decimal mark
// is a dot everywhere; it would also read "inf" and "nan", which isfinite turns away.
std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The value elements we understand; any other kind (arrays, nested dictionaries) is skipped.
std::optional<PlistValue> readValue(const pugi::xml_node& node, std::string& fault) {
    const std::string_view kind = node.name();
    if (kind == "true") return PlistValue{true};
    if (kind == "false") return PlistValue{false};
    if (kind == "string") return PlistValue{std::string(node.child_value())};
    if (kind == "real" || kind == "integer") {
        if (std::optional<double> number = parseNumber(node.child_value())) return PlistValue{*number};
        fault = std::string("<") + node.name() + "> holds \"" + node.child_value() + "\", not a number";
    }
    return std::nullopt;
}

std::pair<std::ptrdiff_t, std::ptrdiff_t> lineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    const std::string_view before = text.substr(0, static_cast<std::size_t>(offset));
    const std::size_t lastBreak = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto column = static_cast<std::ptrdiff_t>(lastBreak == std::string_view::npos ? offset + 1
                                                                                      : offset - lastBreak);
    return {line, column};
}

std::optional<std::map<std::string, PlistValue, std::less<>>> readDictionary(const pugi::xml_node& dict,
                                                                              std::string& fault) {
    std::map<std::string, PlistValue, std::less<>> values;
    for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling()) {
        if (key.type() != pugi::node_element) continue;
        if (std::string_view(key.name()) != "key") {
            fault = std::string("<") + key.name() + "> where a <key> was expected";
            return std::nullopt;
        }
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        // A <key> straight after a <key> means the value was left out; taking it as the value
        // would misalign the pairs that follow.
        if (!value || std::string_view(value.name()) == "key") {
            fault = std::string("the key ") + key.child_value() + " has no value";
            return std::nullopt;
        }
        // A repeated key takes its last readable value, while a value of a skipped kind stores
        // nothing.
        if (std::optional<PlistValue> read = readValue(value, fault)) values[key.child_value()] = std::move(*read);
        // readValue() returns nothing both for a bad number and for a kind it skips; only the bad
        // number sets fault and ends the read.
        if (!fault.empty()) return std::nullopt;
        key = value;
    }
    return values;
}

// Defaults come from the fields of the fresh ParticleConfig, passed in as fallbacks. The exception
// is emissionRate, whose default is worked out from maxParticles and life, so those two must be
// read first.
ParticleConfig readConfig(Settings& in) {
    ParticleConfig c;
    c.emitterMode = in.choice("emitterMode", c.emitterMode,
                              {{"gravity", EmitterMode::Gravity}, {"radius", EmitterMode::Radius}});
    const float maxParticles = in.number("maxParticles", static_cast<float>(c.maxParticles));
    // <real> and <integer> both arrive as plain numbers, so 50.0 passes while 50.5 and 0 fail. The
    // range is tested before the cast, since converting a float that does not fit an int is
    // undefined.
    if (maxParticles < 1.0f || maxParticles > kMostParticles || std::floor(maxParticles) != maxParticles)
        in.fail("maxParticles must be a whole number from 1 to " + std::to_string(kMostParticles));
    else
        c.maxParticles = static_cast<int>(maxParticles);
    c.duration = in.number("duration", c.duration);
    c.life = in.varied("life", c.life);
    // A life of 0 is allowed and makes the default emission rate 0, which avoids a division by
    // zero; 100 particles with a life of 2 give 50 a second.
    if (c.life.value < 0.0f) in.fail("life must not be negative");
    // By default the emitter keeps its pool full: one particle born for each that dies.
    c.emissionRate = in.number("emissionRate", c.life.value > 0.0f ? c.maxParticles / c.life.value : 0.0f);
    if (c.emissionRate < 0.0f) in.fail("emissionRate must not be negative");
    c.angle = in.varied("angle", c.angle);
    c.positionVarianceX = in.number("positionVarianceX", c.positionVarianceX);
    c.positionVarianceY = in.number("positionVarianceY", c.positionVarianceY);

    c.speed = in.varied("speed", c.speed);
    c.gravityX = in.number("gravityX", c.gravityX);
    c.gravityY = in.number("gravityY", c.gravityY);
    c.radialAcceleration = in.varied("radialAcceleration", c.radialAcceleration);
    c.tangentialAcceleration = in.varied("tangentialAcceleration", c.tangentialAcceleration);

    c.startRadius = in.varied("startRadius", c.startRadius);
    c.endRadius = in.endValue("endRadius");
    c.rotatePerSecond = in.varied("rotatePerSecond", c.rotatePerSecond);
    c.startSize = in.varied("startSize", c.startSize);
    c.endSize = in.endValue("endSize");
    c.startSpin = in.varied("startSpin", c.startSpin);
    c.endSpin = in.endValue("endSpin");
    // Completes key names such as "startColorRed"; the order must match the channel order of
    // ParticleColor, as k indexes both.
    constexpr std::array<std::string_view, 4> channels{"Red", "Green", "Blue", "Alpha"};
    for (std::size_t k = 0; k < channels.size(); ++k) {
        c.startColor[k] = in.varied(std::string("startColor") + std::string(channels[k]), c.startColor[k]);
        c.endColor[k] = in.endValue(std::string("endColor") + std::string(channels[k]));
    }

    c.texture = in.text("texture", c.texture);
    c.blendAdditive = in.flag("blendAdditive", c.blendAdditive);
    // "grouped" has no type of its own here and is read as Relative.
    c.positionType = in.choice("positionType", c.positionType,
                               {{"free", ParticlePositionType::Free},
                                {"relative", ParticlePositionType::Relative},
                                {"grouped", ParticlePositionType::Relative}});
    return c;
}

}  // namespace

std::optional<ParticleConfig> parseParticleFile(std::string_view text, const std::string& fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        const auto [line, column] = lineAndColumn(text, parsed.offset);
        logf(kTag, "%s: line %td, column %td: %s", fileName.c_str(), line, column, parsed.description());
        return std::nullopt;
    }
    // child() on an empty node gives another empty node, so a missing <plist> needs no check of
    // its own.
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        logf(kTag, "%s: not a property list with a <dict> inside <plist>", fileName.c_str());
        return std::nullopt;
    }
    std::string fault;
    auto values = readDictionary(dict, fault);
    if (!values) {
        logf(kTag, "%s: %s", fileName.c_str(), fault.c_str());
        return std::nullopt;
    }
    Settings settings(std::move(*values));
    ParticleConfig config = readConfig(settings);
    // Type faults surface only when readConfig() asks for a key, so this test must follow it; a
    // wrong type under an unknown key goes unnoticed.
    if (!settings.fault().empty()) {
        logf(kTag, "%s: %s", fileName.c_str(), settings.fault().c_str());
        return std::nullopt;
    }
    return config;
}

std::optional<ParticleConfig> loadParticleFile(const FileUtils& files, const std::string& name) {
    const std::optional<std::string> text = files.readText(name);
    if (!text) {
        logf(kTag, "%s: no such particle file", name.c_str());
        return std::nullopt;
    }
    return parseParticleFile(*text, name);
}

}  // namespace eng
