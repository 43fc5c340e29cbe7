// The settings store: typed round trips, defaults, coalesced atomic writes and damaged files.
#include "engine/store/KeyValueStore.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace eng {
namespace {

using Value = KeyValueStore::Value;

// Merges several lambdas into one visitor. The using declaration makes their call operators
// overloads of one another; without it a call would be ambiguous between the bases.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelt out for compilers without C++20's deduction for aggregates (clang 14).
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

void write(KeyValueStore& store, const std::string& key, const Value& value) {
    // The type held by the variant picks the setter: an exact match beats a conversion, so a bool
    // goes to setBool and not to setInt.
    std::visit(Overloaded{[&](bool b) { store.setBool(key, b); },
                          [&](int i) { store.setInt(key, i); },
                          [&](float f) { store.setFloat(key, f); },
                          [&](const std::string& s) { store.setString(key, s); }},
               value);
}

// Reads the key with the getter of the value's type and a default that differs from the value,
// so a lost or retyped entry shows.
Value readLike(const KeyValueStore& store, const std::string& key, const Value& like) {
    // The lambdas name Value as their return type because std::visit needs one common type. The
    // defaults are the opposite bool, i with its lowest bit flipped (which cannot overflow, even
    // for the smallest int), the float with its sign flipped and the string with a question mark
    // added.
    return std::visit(
        Overloaded{[&](bool b) -> Value { return store.getBool(key, !b); },
                   [&](int i) -> Value { return store.getInt(key, i ^ 1); },
                   [&](float f) -> Value { return store.getFloat(key, -f); },
                   [&](const std::string& s) -> Value { return store.getString(key, s + "?"); }},
        like);
}

// Floats bit for bit, so that -0 and NaN count.
bool identical(const Value& a, const Value& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    // Variants compare their alternative first, so the int 3 and the float 3.0 are different here.
    return a == b;
}

void writeFile(const fs::path& path, const std::string& contents) {
    // The temporary stream closes at the end of the statement, so a store opened on the next line
    // sees the whole contents.
    std::ofstream(path, std::ios::binary) << contents;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        settings_ = (folder_ / "settings.json").string();
        setLogEcho(false);
        Trace::setSink([this](const std::string& line) { traceLines_.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        Trace::setSink({});
        setLogEcho(true);
        fs::remove_all(folder_);
    }

    // The texts of the store's log lines so far.
    std::vector<std::string> storeLogLines() const {
        std::vector<std::string> texts;
        for (const std::string& line : traceLines_) {
            json_t* event = json_loads(line.c_str(), 0, nullptr);
            const char* ev = json_string_value(json_object_get(event, "ev"));
            const char* tag = json_string_value(json_object_get(event, "tag"));
            // Jansson's getters pass null along, so a line that is no JSON object, or has no ev or
            // tag, is skipped here.
            if (ev && tag && std::string_view(ev) == "log" && std::string_view(tag) == "store")
                texts.emplace_back(json_string_value(json_object_get(event, "text")));
            json_decref(event);
        }
        return texts;
    }

    fs::path folder_;
    std::string settings_;
    std::vector<std::string> traceLines_;
};

TEST_F(KeyValueStoreTest, EveryTypeRoundTripsThroughTheFileAsItsOwnType) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Edge values of the four types, with the length given where a string holds a NUL. The literal
    // is split after \xB1 because a hex escape runs on through following hex digits and would take
    // in the a.
    const std::vector<std::pair<std::string, Value>> samples = {
        {"off", false},
        {"on", true},
        {"zero", 0},
        {"lowest", std::numeric_limits<int>::min()},
        {"highest", std::numeric_limits<int>::max()},
        {"tenth", 0.1f},
        {"wholeFloat", 3.0f},
        {"negativeZero", -0.0f},
        {"tiniest", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"infinity", kInfinity},
        {"minusInfinity", -kInfinity},
        {"notANumber", std::numeric_limits<float>::quiet_NaN()},
        {"empty", std::string()},
        {"name", std::string("Mia \"the chef\" \\ pi\xC3\xB1" "a\n\t")},
        {"withNul", std::string("a\0b", 3)},
        {"", std::string("empty key")},
    };
    {
        KeyValueStore store(settings_);
        for (const auto& [key, value] : samples) write(store, key, value);
        ASSERT_TRUE(store.flush());
    }
    const KeyValueStore reloaded(settings_);
    for (const auto& [key, value] : samples)
        EXPECT_TRUE(identical(readLike(reloaded, key, value), value)) << "key '" << key << "'";
    EXPECT_TRUE(storeLogLines().empty());
}

TEST_F(KeyValueStoreTest, ReadsGiveTheDefaultForMissingKeysAndForOtherTypes) {
    KeyValueStore store(settings_);
    store.setBool("flag", true);
    store.setInt("count", 7);
    store.setFloat("volume", 0.5f);
    store.setString("name", "Mia");
    // Indexed like Value's alternatives; true when two different defaults both come back.
    using Reader = std::function<bool(const std::string&)>;
    // A single default could equal the stored value by chance; no value can equal both.
    const std::array<Reader, 4> givesDefault = {
        [&](const std::string& k) { return store.getBool(k, true) && !store.getBool(k, false); },
        [&](const std::string& k) { return store.getInt(k, 1) == 1 && store.getInt(k, 2) == 2; },
        [&](const std::string& k) {
            return store.getFloat(k, 1.5f) == 1.5f && store.getFloat(k, 2.5f) == 2.5f;
        },
        [&](const std::string& k) {
            return store.getString(k, "a") == "a" && store.getString(k, "b") == "b";
        },
    };
    // The number is the reader to leave out. For missing it is 4, one past the last reader, so all
    // four are tried.
    const std::vector<std::pair<std::string, size_t>> keys = {
        {"flag", 0}, {"count", 1}, {"volume", 2}, {"name", 3}, {"missing", givesDefault.size()}};
    for (const auto& [key, storedType] : keys)
        for (size_t readType = 0; readType < givesDefault.size(); ++readType) {
            if (readType != storedType) {
                EXPECT_TRUE(givesDefault[readType](key)) << key << " read as type " << readType;
            }
        }
}

TEST_F(KeyValueStoreTest, WritesStayInMemoryUntilOneFlushWritesTheLastValues) {
    {
        KeyValueStore first(settings_);
        first.setInt("level", 1);
        ASSERT_TRUE(first.flush());
    }
    const std::string before = readFile(settings_);

    KeyValueStore store(settings_);
    for (int i = 0; i < 1000; ++i) {
        store.setInt("level", i);
        store.setString("last", "write " + std::to_string(i));
    }
    EXPECT_EQ(readFile(settings_), before);
    EXPECT_TRUE(store.isDirty());

    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.isDirty());
    const KeyValueStore reloaded(settings_);
    EXPECT_EQ(reloaded.getInt("level"), 999);
    EXPECT_EQ(reloaded.getString("last"), "write 999");

    // Writing a value the store already holds changes nothing, so nothing is written.
    store.setInt("level", 999);
    EXPECT_FALSE(store.isDirty());
    // With the file gone, a write would show by bringing it back; flushing a clean store succeeds
    // without doing so.
    fs::remove(settings_);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(settings_));
}

TEST_F(KeyValueStoreTest, ObserverSeesEveryWriteEvenWhenTheValueIsUnchanged) {
    KeyValueStore store(settings_);
    std::vector<std::pair<std::string, Value>> seen;
    store.setWriteObserver([&](const std::string& key, const Value& value) {
        seen.emplace_back(key, value);
    });
    store.setInt("level", 2);
    store.setInt("level", 2);
    store.setString("name", "Mia");
    const std::vector<std::pair<std::string, Value>> expected = {
        {"level", 2}, {"level", 2}, {"name", std::string("Mia")}};
    EXPECT_EQ(seen, expected);
}

TEST_F(KeyValueStoreTest, UnflushedWritesAreSavedWhenTheStoreGoesAway) {
    // The temporary store is destroyed at the semicolon, which saves the value for the next one to
    // read.
    KeyValueStore(settings_).setBool("music", true);
    EXPECT_TRUE(KeyValueStore(settings_).getBool("music"));
}

TEST_F(KeyValueStoreTest, FlushCreatesTheMissingFolder) {
    const std::string nested = (folder_ / "a" / "b" / "settings.json").string();
    KeyValueStore store(nested);
    store.setInt("level", 4);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(nested).getInt("level"), 4);
}

TEST_F(KeyValueStoreTest, MissingFileGivesAnEmptyStoreSilently) {
    const KeyValueStore store(settings_);
    EXPECT_FALSE(store.contains("level"));
    EXPECT_FALSE(store.isDirty());
    EXPECT_TRUE(storeLogLines().empty());
}

TEST_F(KeyValueStoreTest, CorruptFileGivesAnEmptyStoreAndOneLogLineNamingIt) {
    // An empty file, plain text, an object cut short, an object with trailing text, valid JSON
    // whose root is an array or a string, and raw bytes. The last has its length given, since it
    // starts with a NUL.
    const std::vector<std::string> corruptFiles = {
        "",
        "not json",
        "{\"int\": {\"level\": 3}",
        "{\"int\": {\"level\": 3}} {",
        "[{\"int\": {\"level\": 3}}]",
        "\"level\"",
        std::string("\0\xff\xfe", 3),
    };
    for (const std::string& contents : corruptFiles) {
        SCOPED_TRACE("file holds '" + contents + "'");
        // Drops the lines of the round before, so the count below belongs to this file alone.
        traceLines_.clear();
        writeFile(settings_, contents);
        KeyValueStore store(settings_);
        EXPECT_FALSE(store.contains("level"));
        EXPECT_EQ(store.getInt("level", -1), -1);
        const std::vector<std::string> lines = storeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(settings_), std::string::npos) << lines[0];

        // The next flush replaces the damaged file with a good one.
        store.setInt("level", 5);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(KeyValueStore(settings_).getInt("level"), 5);
        EXPECT_EQ(storeLogLines().size(), 1u);
    }
}

TEST_F(KeyValueStoreTest, EntriesOfUnknownShapeAreSkippedAndTheRestKept) {
    // Values sit in one group per type. Here 1.5 is no int, 4294967296 is 2 to the 32nd and too
    // big for one, 1e300 is beyond the largest float of about 3.4e38, and the groups double and
    // list are not known to the store.
    writeFile(settings_, R"({
        "bool": {"music": true, "notBool": 1},
        "int": {"level": 3, "notInt": 1.5, "tooBigForInt": 4294967296, "music": 7},
        "float": {"volume": 0.25, "tooBigForFloat": 1e300, "badName": "infinite", "null": null},
        "string": {"name": "Mia", "notString": ["Mia"]},
        "double": {"unknownType": 1.0},
        "list": [1, 2]
    })");
    const KeyValueStore store(settings_);
    EXPECT_TRUE(store.getBool("music"));
    EXPECT_EQ(store.getInt("music", -1), -1) << "a key listed twice keeps its first type";
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
    EXPECT_EQ(store.getString("name"), "Mia");
    for (const char* bad : {"notBool", "notInt", "tooBigForInt", "tooBigForFloat", "badName",
                            "null", "notString", "unknownType"})
        EXPECT_FALSE(store.contains(bad)) << bad;
    // One line covers the whole file, however many entries were skipped.
    EXPECT_EQ(storeLogLines().size(), 1u);
}

TEST_F(KeyValueStoreTest, TextThatJsonCannotHoldIsLeftOutAndTheRestSaved) {
    KeyValueStore store(settings_);
    // Bytes that are not UTF-8, and a key with a NUL inside, whose length is given so the
    // constructor does not stop there. Neither keeps the flush from succeeding, so level still
    // gets saved.
    store.setString("notUtf8", "\xff\xfe");
    store.setInt(std::string("nul\0key", 8), 1);
    store.setInt("level", 6);
    ASSERT_TRUE(store.flush());
    // A second write meets the same bad entries again but adds no second log line.
    store.setInt("level", 7);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(storeLogLines().size(), 1u);

    const KeyValueStore reloaded(settings_);
    EXPECT_EQ(reloaded.getInt("level"), 7);
    EXPECT_FALSE(reloaded.contains("notUtf8"));
    EXPECT_EQ(storeLogLines().size(), 1u);
}

TEST_F(KeyValueStoreTest, UnwritableFolderFailsTheFlushWithOneLogLineAndStaysDirty) {
    // A plain file where the folder should be blocks the path whatever the user's rights are, so
    // this fails for root as well.
    writeFile(folder_ / "plainFile", "not a folder");
    KeyValueStore store((folder_ / "plainFile" / "settings.json").string());
    store.setInt("level", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.isDirty());
    EXPECT_EQ(storeLogLines().size(), 1u);
}

TEST_F(KeyValueStoreTest, FailedWriteKeepsTheOldFileAndTheNextFlushRetries) {
    {
        KeyValueStore first(settings_);
        first.setInt("level", 1);
        ASSERT_TRUE(first.flush());
    }
    const std::string oldFile = readFile(settings_);
    // A folder where the temporary file goes makes the write fail, even for root.
    const fs::path blocker = settings_ + ".tmp";
    fs::create_directory(blocker);

    KeyValueStore store(settings_);
    store.setInt("level", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readFile(settings_), oldFile);
    EXPECT_EQ(storeLogLines().size(), 1u);

    fs::remove(blocker);
    // Nothing was set since the failures, so this writes because they left the store dirty.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(settings_).getInt("level"), 2);

    // After a success, a new failure is worth a new line.
    fs::create_directory(blocker);
    store.setInt("level", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(storeLogLines().size(), 2u);
    fs::remove(blocker);
}

TEST_F(KeyValueStoreTest, FlushLeavesNoTemporaryFileBehindEvenAfterATornOne) {
    {
        KeyValueStore first(settings_);
        first.setInt("level", 1);
        ASSERT_TRUE(first.flush());
    }
    // What a write killed halfway leaves: the old file and a torn temporary one.
    writeFile(settings_ + ".tmp", "{\"int\": {\"lev");
    // Loading takes the old file and pays no attention to the torn one, which is gone after the
    // next flush.
    KeyValueStore store(settings_);
    EXPECT_EQ(store.getInt("level"), 1);
    store.setInt("level", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(filesIn(folder_), std::set<std::string>{"settings.json"});
    EXPECT_TRUE(storeLogLines().empty());
}

// Flushing in every round, or only handing the values to the writer thread, which then writes
// the latest of them while the game goes on.
class KilledWriter : public KeyValueStoreTest, public ::testing::WithParamInterface<bool> {};

// The child process writes without end until it is killed, then the parent loads the file and
// checks that its two values belong together. The file is carried from round to round, so a kill
// may leave the previous child's values.
TEST_P(KilledWriter, LeavesAWholeOldOrNewFile) {
    const bool flushEachTime = GetParam();
    // A big file makes each write take long enough for kills to land inside it.
    const auto payloadFor = [](int generation) {
        // About one megabyte, ending in the generation, so the payload can be worked out again
        // from the number stored beside it. A mix of two generations would not match.
        return std::string(1 << 20, 'x') + std::to_string(generation);
    };
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child runs on a copy of this process and never leaves its loop, so it reaches
        // neither TearDown nor the checks below.
        if (writer == 0) {
            KeyValueStore store(settings_);
            for (int generation = 0;; ++generation) {
                store.setInt("generation", generation);
                store.setString("payload", payloadFor(generation));
                if (flushEachTime) store.flush();
                else store.save();
            }
        }
        // From 10 to 29 ms, so the kills land at different points of the writing. waitpid then
        // makes sure the child is gone before the file is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + round));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const KeyValueStore store(settings_);
        // These are the parent's lines; the child's went into its own copy of the list. A torn
        // file would log one here.
        ASSERT_TRUE(storeLogLines().empty()) << "round " << round;
        if (!store.contains("generation")) continue;  // killed before the first file was written
        ASSERT_EQ(store.getString("payload"), payloadFor(store.getInt("generation")))
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Store, KilledWriter, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FlushingEachTime" : "SavingInTheBackground"; });

TEST_F(KeyValueStoreTest, SaveReturnsWhileTheWriterWaitsForTheDiskAndTheLatestValuesWin) {
    // Opening a pipe for writing blocks until someone reads it: a disk that does not answer.
    const std::string temporary = settings_ + ".tmp";
    // The pipe takes the place of the temporary file, so the writer thread hangs when it opens it.
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
    KeyValueStore store(settings_);
    store.setInt("level", 1);
    store.save();
    // These saves must return although the writer is stuck; if one waited for it, the test would
    // hang, as the pipe is opened for reading further down.
    for (int level = 2; level <= 5; ++level) {
        store.setInt("level", level);
        store.save();
    }
    EXPECT_EQ(store.getInt("level"), 5) << "reads see the writes at once";
    EXPECT_TRUE(store.isDirty());
    EXPECT_FALSE(fs::exists(settings_));

    // The writer took the values that were the latest when it started; the latest of all are
    // written once the disk answers.
    const int pipe = ::open(temporary.c_str(), O_RDONLY);
    ASSERT_GE(pipe, 0);
    std::string taken;
    char buffer[256];
    // Opening the reading end has let the writer go on. This reads until the writer closes its
    // end, so that its write goes through in full before the flush.
    for (ssize_t got; (got = ::read(pipe, buffer, sizeof buffer)) > 0;) taken.append(buffer, got);
    ::close(pipe);
    // Which level was taken depends on when the thread woke up, so any will do.
    EXPECT_NE(taken.find("\"level\": "), std::string::npos) << taken;
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(settings_).getInt("level"), 5);
    EXPECT_FALSE(store.isDirty());
    EXPECT_EQ(filesIn(folder_), std::set<std::string>{"settings.json"});
}

TEST_F(KeyValueStoreTest, AFailedSaveIsTriedAgainASecondLaterWithoutBeingAsked) {
    const fs::path blocker = settings_ + ".tmp";
    fs::create_directory(blocker);
    KeyValueStore store(settings_);
    store.setInt("level", 2);
    store.save();
    const auto start = std::chrono::steady_clock::now();
    // Polls until done or until limit has passed since start. Both waits below count from that
    // same start, and done is evaluated once more after the loop.
    const auto within = [&](std::chrono::seconds limit, const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() - start < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    };
    // Asking again on each poll must not bring the retry forward. The wait ends at the first
    // failure's log line, so the blocker is not removed before a try has failed.
    ASSERT_TRUE(within(std::chrono::seconds(5), [&] {
        store.save();
        return !storeLogLines().empty();
    }));
    fs::remove(blocker);
    // No save in this wait: the store has to retry by itself.
    EXPECT_TRUE(within(std::chrono::seconds(5), [&] { return !store.isDirty(); }));
    // A second, less 100 ms, because start was taken after the save and the first failure may have
    // come before it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900)) << "not sooner";
    EXPECT_EQ(KeyValueStore(settings_).getInt("level"), 2);
    store.save();
    EXPECT_EQ(storeLogLines().size(), 1u);
}

TEST_F(KeyValueStoreTest, AFolderTheOwnerCannotMakeHoldsTheValuesBackSilently) {
    bool folderReady = false;
    {
        // The callback tells the store whether its folder is ready. It reads the flag by
        // reference, so the flag lives outside the inner scope and outlasts the store.
        KeyValueStore store(settings_, [&] { return folderReady; });
        store.setInt("level", 3);
        store.save();
        // Held back rather than failed: false is returned and the value stays dirty and readable,
        // but nothing is logged.
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.isDirty());
        EXPECT_EQ(store.getInt("level"), 3);
        EXPECT_FALSE(fs::exists(settings_));

        folderReady = true;
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(KeyValueStore(settings_).getInt("level"), 3);

        // Shut again before the store goes, so the 4 is given up and the file keeps 3.
        folderReady = false;
        store.setInt("level", 4);
    }
    EXPECT_EQ(KeyValueStore(settings_).getInt("level"), 3) << "going away writes nothing either";
    EXPECT_TRUE(storeLogLines().empty()) << "the owner says why";
}

}  // namespace
}  // namespace eng
