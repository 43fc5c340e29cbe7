// Persistent settings by key: bool, int, float and string values.
#pragma once

#include "engine/store/LatestFileWriter.hpp"

#include <cstdint>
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
    // Asked before the values are handed to the writer: false holds them back (the owner says
    // why, e.g. a folder it cannot make). Without one, the writer makes the file's folder.
    using FolderCheck = std::function<bool()>;

    // Loads the file if it exists; a missing or corrupt file gives an empty store (one log line).
    explicit KeyValueStore(std::string filePath, FolderCheck folderReady = {});
    // Flushes first: writes not in the file yet are not lost when the store goes away.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Every read has a default, returned when the key is absent or holds another type.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    bool contains(const std::string& key) const { return values_.count(key) != 0; }

    // Writes land in memory at once (reads see them at once) and reach the file through save()
    // or flush().
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Hands the values to the writer thread if anything changed since the last hand-over, and
    // returns at once; the writer replaces the file atomically (AtomicFile). A failed write
    // keeps the old file and is retried with the next change or a second later; each run of
    // failures is logged once, here or in flush().
    void save();
    // Saves, then waits until the writer has tried the latest values: true when they are in
    // the file. A write that failed before is tried again at once.
    bool flush();
    // Changes that are not in the file yet.
    bool isDirty() const { return changed_ || writer_.hasUnwritten(); }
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
    // False, with one log line per run of failures, when the values cannot reach the writer.
    bool handOver();
    void logNewFailures();

    std::string filePath_;
    FolderCheck folderReady_;
    std::map<std::string, Value> values_;
    bool changed_ = false;  // since the last hand-over
    // Each run of failed writes is logged once, not on every frame that retries; entries that
    // cannot be written as JSON once per store.
    std::uint64_t loggedFailureRuns_ = 0;
    bool encodingFailureLogged_ = false;
    bool unsavableLogged_ = false;
    WriteObserver observer_;
    LatestFileWriter writer_;  // last: its thread stops before the rest goes
};

}  // namespace eng
