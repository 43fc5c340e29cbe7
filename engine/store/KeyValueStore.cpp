// The settings file is one JSON object with a group per type, so that ints and floats come back
// as what they were:
//   {"bool": {"music": true}, "int": {"level": 3}, "float": {"volume": 0.75},
//    "string": {"name": "Mia"}}
// Floats are written with 17 digits, enough to come back bit for bit; infinities and NaN, which
// JSON lacks, are the strings "inf", "-inf" and "nan". The file is replaced through "<file>.tmp"
// in the same folder, so a reader only ever finds a whole old or a whole new file.
#include "engine/store/KeyValueStore.hpp"

#include "engine/base/Log.hpp"

#include <jansson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace eng {
namespace {

constexpr std::string_view kTag = "store";

struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// Bitwise for floats, so that writing -0 over 0 (or one NaN over another) counts as a change.
bool sameValue(const KeyValueStore::Value& a, const KeyValueStore::Value& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}

json_t* floatToJson(float value) {
    if (std::isnan(value)) return json_string("nan");
    if (std::isinf(value)) return json_string(value > 0 ? "inf" : "-inf");
    return json_real(value);
}

std::optional<float> floatFromJson(const json_t* json) {
    if (json_is_number(json)) {
        const double number = json_number_value(json);
        // Casting a double outside float range is undefined, so such a number is a bad entry.
        if (std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(number);
    }
    const char* text = json_string_value(json);
    if (!text) return std::nullopt;
    const std::string_view name = text;
    if (name == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (name == "inf") return std::numeric_limits<float>::infinity();
    if (name == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// The file's groups, in the order of Value's alternatives.
constexpr std::array<std::string_view, 4> kGroupNames = {"bool", "int", "float", "string"};
static_assert(std::variant_size_v<KeyValueStore::Value> == kGroupNames.size());

// Null when the value cannot be written (a string that is not UTF-8).
json_t* valueToJson(const KeyValueStore::Value& value) {
    struct Visitor {
        json_t* operator()(bool b) const { return json_boolean(b); }
        json_t* operator()(int i) const { return json_integer(i); }
        json_t* operator()(float f) const { return floatToJson(f); }
        json_t* operator()(const std::string& s) const { return json_stringn(s.data(), s.size()); }
    };
    return std::visit(Visitor{}, value);
}

std::optional<KeyValueStore::Value> valueFromJson(size_t group, const json_t* json) {
    using Entry = std::optional<KeyValueStore::Value>;
    switch (group) {
    case 0:
        if (json_is_boolean(json)) return Entry(std::in_place, json_is_true(json));
        return std::nullopt;
    case 1: {
        if (!json_is_integer(json)) return std::nullopt;
        const json_int_t number = json_integer_value(json);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return Entry(std::in_place, static_cast<int>(number));
    }
    case 2: {
        const std::optional<float> number = floatFromJson(json);
        return number ? Entry(std::in_place, *number) : std::nullopt;
    }
    default:
        if (!json_is_string(json)) return std::nullopt;
        return Entry(std::in_place, std::in_place_type<std::string>, json_string_value(json),
                     json_string_length(json));
    }
}

}  // namespace

KeyValueStore::KeyValueStore(std::string filePath, FolderCheck folderReady)
    : filePath_(std::move(filePath)), folderReady_(std::move(folderReady)), writer_(filePath_) {
    load();
}

KeyValueStore::~KeyValueStore() { flush(); }

template <typename T>
T KeyValueStore::valueOr(const std::string& key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    return valueOr(key, defaultValue);
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    return valueOr(key, defaultValue);
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const {
    return valueOr(key, defaultValue);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    return valueOr(key, defaultValue);
}

void KeyValueStore::setBool(const std::string& key, bool value) { set(key, value); }
void KeyValueStore::setInt(const std::string& key, int value) { set(key, value); }
void KeyValueStore::setFloat(const std::string& key, float value) { set(key, value); }
void KeyValueStore::setString(const std::string& key, const std::string& value) { set(key, value); }

void KeyValueStore::set(const std::string& key, Value value) {
    // try_emplace leaves the value alone when the key is already there.
    auto [slot, inserted] = values_.try_emplace(key, std::move(value));
    if (inserted) {
        changed_ = true;
    } else if (!sameValue(slot->second, value)) {
        slot->second = std::move(value);
        changed_ = true;
    }
    if (observer_) observer_(key, slot->second);
}

void KeyValueStore::save() {
    if (changed_) handOver();
    logNewFailures();
}

bool KeyValueStore::flush() {
    if (changed_ && !handOver()) return false;
    const bool written = writer_.finish().empty();
    logNewFailures();
    return written;
}

bool KeyValueStore::handOver() {
    if (folderReady_ && !folderReady_()) return false;
    std::optional<std::string> text = serialize();
    if (!text) {
        if (!encodingFailureLogged_) log(kTag, "cannot encode the settings for " + filePath_);
        encodingFailureLogged_ = true;
        return false;
    }
    writer_.write(std::move(*text));
    changed_ = false;
    return true;
}

// On the caller's thread, so that the lines come in the frames of the game.
void KeyValueStore::logNewFailures() {
    const LatestFileWriter::Failures failures = writer_.failures();
    if (failures.runs == loggedFailureRuns_) return;
    loggedFailureRuns_ = failures.runs;
    log(kTag, failures.firstOfLatestRun);
}

std::optional<std::string> KeyValueStore::serialize() {
    const JsonPtr root(json_object());
    std::array<json_t*, kGroupNames.size()> groups;
    for (size_t type = 0; type < groups.size(); ++type) {
        groups[type] = json_object();
        json_object_set_new(root.get(), kGroupNames[type].data(), groups[type]);
    }
    size_t unsavable = 0;
    for (const auto& [key, value] : values_) {
        // The reader refuses keys with NUL bytes, and one such key would lose the whole file.
        json_t* json = key.find('\0') == std::string::npos ? valueToJson(value) : nullptr;
        // json_object_setn_new takes the value even when it refuses a key that is not UTF-8.
        if (!json || json_object_setn_new(groups[value.index()], key.data(), key.size(), json) != 0)
            ++unsavable;
    }
    if (unsavable > 0 && !unsavableLogged_) {
        logf(kTag, "%zu settings are not UTF-8 text (or have a NUL in the key) and stay out of %s",
             unsavable, filePath_.c_str());
        unsavableLogged_ = true;
    }
    char* text = json_dumps(root.get(), JSON_INDENT(1));
    if (!text) return std::nullopt;
    std::string result(text);
    std::free(text);
    return result;
}

void KeyValueStore::load() {
    std::error_code error;
    if (!fs::exists(filePath_, error)) return;
    json_error_t jsonError;
    const JsonPtr root(json_load_file(filePath_.c_str(), JSON_ALLOW_NUL, &jsonError));
    if (!root) {
        logf(kTag, "ignoring the settings file %s: %s (line %d)", filePath_.c_str(), jsonError.text,
             jsonError.line);
        return;
    }
    if (!json_is_object(root.get())) {
        logf(kTag, "ignoring the settings file %s: not a JSON object", filePath_.c_str());
        return;
    }
    size_t skipped = 0;
    const char* groupName;
    json_t* group;
    json_object_foreach(root.get(), groupName, group) {
        const auto known = std::find(kGroupNames.begin(), kGroupNames.end(), groupName);
        if (known == kGroupNames.end() || !json_is_object(group)) {
            ++skipped;
            continue;
        }
        const auto type = static_cast<size_t>(known - kGroupNames.begin());
        const char* key;
        size_t keyLength;
        json_t* json;
        json_object_keylen_foreach(group, key, keyLength, json) {
            std::optional<Value> value = valueFromJson(type, json);
            // A key listed under two types keeps the first.
            if (!value || !values_.emplace(std::string(key, keyLength), std::move(*value)).second)
                ++skipped;
        }
    }
    if (skipped > 0)
        logf(kTag, "skipped %zu settings of unknown shape in %s", skipped, filePath_.c_str());
}

}  // namespace eng
