// Persistent settings by key: bool, int, float and string values.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using WriteObserver = std::function<void(const std::string& key, const Value& value)>;

    // Loads the file if it exists; a missing or corrupt file gives an empty store (one log line).
    explicit KeyValueStore(std::string filePath);
    ~KeyValueStore();

    // Every read has a default, returned when the key is absent or holds another type.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    bool contains(const std::string& key) const { return values_.count(key) != 0; }

    // Writes are kept in memory and reach the file at the next flush.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Writes the file if anything changed since the last flush: temporary file, fsync, rename,
    // fsync of the folder. A failed write keeps the old file and is retried at the next flush.
    bool flush();
    bool isDirty() const { return dirty_; }
    const std::string& filePath() const { return filePath_; }

    // Called on every write (the trace's store events).
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

private:
    template <typename T>
    T valueOr(const std::string& key, T defaultValue) const;
    void set(const std::string& key, Value value);
    void load();
    // The file's text, or nothing when it cannot be encoded.
    std::optional<std::string> serialize();

    std::string filePath_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    // A failing write is logged once until a flush succeeds, not on every frame that retries;
    // entries that cannot be written as JSON once per store.
    bool writeFailureLogged_ = false;
    bool unsavableLogged_ = false;
    WriteObserver observer_;
};

}  // namespace eng
