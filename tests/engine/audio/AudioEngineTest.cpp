/*
 * Drives the audio engine with generated wave files in a temporary folder and checks what it
 * reports about effects and music, and what it traces. Tests on the mode fixture run twice,
 * headless and on SDL's dummy device; tests that depend on decoding or on a sound running out use
 * the device. The engine finds files through a lookup function tied to that folder, and a trace
 * sink collects lines that are compared as JSON text. Sink and driver name are process-wide, so
 * both are set before a device engine is built, and the engine is gone before the sink is removed.
 */
#include "engine/audio/AudioEngine.hpp"

#include "engine/audio/ToneFile.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace eng {
// GoogleTest finds this through the namespace of the argument, so it has to stay in eng. Its text
// also becomes the suffix of the test names, where only letters, digits and underscores are
// allowed.
void PrintTo(AudioEngine::Mode mode, std::ostream* out) {
    *out << (mode == AudioEngine::Mode::Device ? "Device" : "Headless");
}
}  // namespace eng

namespace {
namespace fs = std::filesystem;
using eng::AudioEngine;
using eng::EffectId;

// SDL reads the driver when the device is opened.
void useAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

// Leaves building the engine to the test or the derived fixture, so that driver and mode can be
// chosen first. GoogleTest makes a new fixture object for each test, so the folder and the
// collected lines start fresh.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Long enough that no test outlives it on a device.
        fixture::writeTone(pathOf("pop.wav"), 10.0);
        eng::setLogEcho(false);
        eng::Trace::setSink([this](const std::string& line) { lines.push_back(line); });
    }

    void TearDown() override {
        // The sink captured this fixture. Left in place, a later trace line would be pushed into a
        // vector that no longer exists.
        eng::Trace::setSink(nullptr);
        eng::setLogEcho(true);
    }

    std::string pathOf(const std::string& name) const { return folder.file(name); }

    // A new file under the name: a stream opened on the old one still reads the old sound.
    void writeJunk(const std::string& name) const {
        fs::remove(pathOf(name));
        folder.write(name, "not a sound");
    }

    // The engine learns that a sound is missing from the empty string returned for anything but a
    // regular file. The function holds its own copy of the folder path and so does not point back
    // into the fixture.
    std::unique_ptr<AudioEngine> makeEngine(AudioEngine::Mode mode) const {
        return std::make_unique<AudioEngine>(mode, [dir = folder.path()](const std::string& name) {
            const fs::path path = dir / name;
            return fs::is_regular_file(path) ? path.string() : std::string();
        });
    }

    // The trace events of one kind as sorted compact JSON, without frame and time.
    std::vector<std::string> events(const std::string& kind) const {
        std::vector<std::string> found;
        // The collected lines are only read, so a test may ask for several kinds, or for the same
        // kind twice.
        for (const std::string& line : lines) {
            json_t* event = json_loads(line.c_str(), 0, nullptr);
            if (event && kind == json_string_value(json_object_get(event, "ev"))) {
                // Frame and time depend on when the event was written; with them an exact
                // comparison of the text would fail from run to run.
                json_object_del(event, "f");
                json_object_del(event, "t");
                char* text = json_dumps(event, JSON_COMPACT | JSON_SORT_KEYS);
                found.emplace_back(text);
                // json_dumps hands over a malloc'ed string that the caller has to free.
                std::free(text);
            }
            json_decref(event);
        }
        return found;
    }

    testing_support::TempFolder folder;
    // Raw trace lines in the order they were written, filled by the sink.
    std::vector<std::string> lines;
};

// The bookkeeping is the same with and without a device.
class AudioModeTest : public AudioEngineTest,
                      public ::testing::WithParamInterface<AudioEngine::Mode> {
protected:
    void SetUp() override {
        // The base goes first: the sink must already listen when the engine is built, because
        // opening the device can write a log line.
        AudioEngineTest::SetUp();
        useAudioDriver("dummy");
        engine = makeEngine(GetParam());
        // An engine that cannot open its device falls back to headless. Without this check the
        // Device run could quietly repeat the Headless one.
        ASSERT_EQ(engine->hasDevice(), GetParam() == AudioEngine::Mode::Device);
    }
    void TearDown() override {
        // The engine goes while the sink is still set and the folder still exists.
        engine.reset();
        AudioEngineTest::TearDown();
    }

    std::unique_ptr<AudioEngine> engine;
};

INSTANTIATE_TEST_SUITE_P(Modes, AudioModeTest,
                         ::testing::Values(AudioEngine::Mode::Headless, AudioEngine::Mode::Device),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_P(AudioModeTest, EffectsPlayWithDistinctIdsAndKeepTheirLoopFlag) {
    const EffectId once = engine->playEffect("pop.wav", false);
    const EffectId looped = engine->playEffect("pop.wav", true, 1.0f, -0.5f, 0.5f);
    const EffectId again = engine->playEffect("pop.wav");

    // Zero is the id for a request that played nothing, so a real effect must never get it.
    EXPECT_NE(once, 0u);
    EXPECT_NE(once, looped);
    EXPECT_NE(looped, again);
    EXPECT_NE(once, again);
    for (EffectId id : {once, looped, again}) EXPECT_TRUE(engine->isEffectPlaying(id));
    EXPECT_FALSE(engine->effect(once)->loop);
    EXPECT_TRUE(engine->effect(looped)->loop);
    // The effect keeps the name it was asked for, not the full path the lookup returned.
    EXPECT_EQ(engine->effect(again)->path, "pop.wav");
}

TEST_P(AudioModeTest, StoppingOneEffectLeavesTheOthersPlaying) {
    const EffectId stopped = engine->playEffect("pop.wav", true);
    const EffectId kept = engine->playEffect("pop.wav", true);

    engine->stopEffect(stopped);

    // A stopped effect is forgotten altogether, unlike a paused one, which can still be looked up.
    EXPECT_FALSE(engine->effect(stopped));
    EXPECT_TRUE(engine->isEffectPlaying(kept));
}

TEST_P(AudioModeTest, StopAllEndsEveryEffectAndLaterEffectsStillPlay) {
    const EffectId first = engine->playEffect("pop.wav", true);
    const EffectId second = engine->playEffect("pop.wav", false);

    engine->stopAllEffects();

    EXPECT_FALSE(engine->effect(first));
    EXPECT_FALSE(engine->effect(second));
    EXPECT_TRUE(engine->isEffectPlaying(engine->playEffect("pop.wav")));
}

TEST_P(AudioModeTest, PausedEffectIsKeptButSilentUntilResumed) {
    const EffectId id = engine->playEffect("pop.wav", true);

    engine->pauseEffect(id);
    // Not playing does not mean gone: the entry stays with its paused flag, and resuming takes it
    // up again under the same id.
    EXPECT_FALSE(engine->isEffectPlaying(id));
    EXPECT_TRUE(engine->effect(id)->paused);

    engine->resumeEffect(id);
    EXPECT_TRUE(engine->isEffectPlaying(id));
}

TEST_P(AudioModeTest, MissingFilePlaysNothingAndIsLoggedOnce) {
    EXPECT_EQ(engine->playEffect("missing.mp3"), 0u);
    EXPECT_EQ(engine->playEffect("missing.mp3"), 0u);
    engine->playBackgroundMusic("gone.mp3", true);
    engine->playBackgroundMusic("gone.mp3", true);

    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
    // Four failed requests leave two lines, one for each name, with different wording for sounds
    // and music.
    EXPECT_EQ(events("log"), (std::vector<std::string>{
                                 R"({"ev":"log","tag":"audio","text":"cannot find the sound missing.mp3"})",
                                 R"({"ev":"log","tag":"audio","text":"cannot find the music gone.mp3"})"}));
}

TEST_P(AudioModeTest, MusicPlaysUntilStoppedAndPlaysAgain) {
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());

    engine->playBackgroundMusic("pop.wav", true);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());

    engine->stopBackgroundMusic();
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());

    // Even without looping the music is still on at the next check, because the file lasts ten
    // seconds.
    engine->playBackgroundMusic("pop.wav", false);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
}

TEST_P(AudioModeTest, MusicAtVolumeZeroKeepsPlayingSilently) {
    engine->playBackgroundMusic("pop.wav", true);

    // Volume zero is a setting and not a stop, so raising it again needs no new play call.
    engine->setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    EXPECT_EQ(engine->backgroundMusicVolume(), 0.0f);

    engine->setBackgroundMusicVolume(1.0f);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    EXPECT_EQ(engine->backgroundMusicVolume(), 1.0f);
}

TEST_P(AudioModeTest, EveryRequestIsTracedWithItsFields) {
    const EffectId id = engine->playEffect("pop.wav", true);
    // A request that fails is traced as well, with id 0.
    engine->playEffect("missing.mp3");
    engine->stopEffect(id);
    engine->stopAllEffects();
    engine->playBackgroundMusic("pop.wav", true);
    engine->setBackgroundMusicVolume(0.25f);
    engine->stopBackgroundMusic();

    // The first effect of a new engine gets id 1. Each kind is compared on its own, so the order
    // between kinds is not checked.
    EXPECT_EQ(events("effect"), (std::vector<std::string>{
                                    R"({"ev":"effect","id":1,"loop":true,"path":"pop.wav"})",
                                    R"({"ev":"effect","id":0,"loop":false,"path":"missing.mp3"})"}));
    EXPECT_EQ(events("effect-stop"), std::vector<std::string>{R"({"ev":"effect-stop","id":1})"});
    EXPECT_EQ(events("effects-stop"), std::vector<std::string>{R"({"ev":"effects-stop"})"});
    EXPECT_EQ(events("music"), (std::vector<std::string>{
                                   R"({"ev":"music","loop":true,"op":"play","path":"pop.wav"})",
                                   R"({"ev":"music","op":"volume","volume":0.25})",
                                   R"({"ev":"music","op":"stop"})"}));
}

TEST_F(AudioEngineTest, MusicVolumeIsClampedToTheUnitRange) {
    const auto engine = makeEngine(AudioEngine::Mode::Headless);
    // Values below 0 become 0, values above 1 become 1, and 0.25 passes unchanged. All of them are
    // exact as floats, so plain equality is enough.
    const struct {
        float requested, kept;
    } cases[] = {{-0.5f, 0.0f}, {0.25f, 0.25f}, {2.0f, 1.0f}};
    for (const auto& c : cases) {
        engine->setBackgroundMusicVolume(c.requested);
        EXPECT_EQ(engine->backgroundMusicVolume(), c.kept) << c.requested;
    }
}

TEST_F(AudioEngineTest, CurrentIsTheLiveEngine) {
    EXPECT_EQ(AudioEngine::current(), nullptr);
    {
        // The inner block ends the engine's life before the last check, which shows that the
        // destructor clears the pointer.
        const auto engine = makeEngine(AudioEngine::Mode::Headless);
        EXPECT_EQ(AudioEngine::current(), engine.get());
    }
    EXPECT_EQ(AudioEngine::current(), nullptr);
}

TEST_F(AudioEngineTest, DeviceThatCannotOpenFallsBackToHeadlessWithOneLogLine) {
    // SDL knows no driver of this name, so opening fails. The variable stays set after the test,
    // which is why the fixtures that need a device set it again themselves.
    useAudioDriver("no-such-driver");
    const auto engine = makeEngine(AudioEngine::Mode::Device);

    EXPECT_FALSE(engine->hasDevice());
    EXPECT_EQ(events("log").size(), 1u);
    EXPECT_TRUE(engine->isEffectPlaying(engine->playEffect("pop.wav")));
}

// For tests whose result comes from real decoding or from sound being consumed, which the headless
// mode does not offer in the same way.
class AudioDeviceTest : public AudioEngineTest {
protected:
    void SetUp() override {
        AudioEngineTest::SetUp();
        useAudioDriver("dummy");
        engine = makeEngine(AudioEngine::Mode::Device);
        ASSERT_TRUE(engine->hasDevice());
    }
    void TearDown() override {
        engine.reset();
        AudioEngineTest::TearDown();
    }

    std::unique_ptr<AudioEngine> engine;
};

TEST_F(AudioDeviceTest, EffectIsForgottenOnceItsSoundHasEnded) {
    // 0.02 seconds at 22050 frames per second is about 441 frames, so the sound ends almost at
    // once.
    fixture::writeTone(pathOf("blip.wav"), 0.02);
    const EffectId looped = engine->playEffect("pop.wav", true);
    const EffectId blip = engine->playEffect("blip.wav");
    ASSERT_NE(blip, 0u);

    // The dummy driver consumes sound in real time; the deadline only guards against a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls by id until the engine has dropped the effect. If the deadline passes first, the loop
    // ends and the check below fails.
    while (engine->effect(blip) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    EXPECT_FALSE(engine->effect(blip));
    EXPECT_TRUE(engine->isEffectPlaying(looped));
    // The freed channel goes to the next effect without bringing the old one back.
    EXPECT_TRUE(engine->isEffectPlaying(engine->playEffect("pop.wav")));
    EXPECT_FALSE(engine->effect(blip));
}

TEST_F(AudioDeviceTest, UndecodableFilePlaysNothingAndIsLoggedOnce) {
    // The file exists, so the lookup succeeds and the failure comes from decoding. That is why the
    // message says "cannot play" and not "cannot find".
    writeJunk("broken.wav");

    EXPECT_EQ(engine->playEffect("broken.wav"), 0u);
    EXPECT_EQ(engine->playEffect("broken.wav"), 0u);

    // Has to be an assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(events("log").size(), 1u);
    EXPECT_NE(events("log")[0].find("cannot play the sound broken.wav"), std::string::npos);
}

TEST_F(AudioDeviceTest, SoundsAreDecodedOnceAndPlayedFromMemory) {
    engine->playEffect("pop.wav");
    engine->playBackgroundMusic("pop.wav", true);
    engine->stopBackgroundMusic();
    // From here on the file cannot be decoded. The later plays succeed without a log line only if
    // effect and music both use what was loaded before.
    writeJunk("pop.wav");

    EXPECT_TRUE(engine->isEffectPlaying(engine->playEffect("pop.wav")));
    engine->playBackgroundMusic("pop.wav", true);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    EXPECT_TRUE(events("log").empty());
}

TEST_F(AudioDeviceTest, EveryChannelBusyMakesRoomForMore) {
    std::vector<EffectId> ids;
    for (int i = 0; i < 100; ++i) ids.push_back(engine->playEffect("pop.wav", true));

    // Checked after all hundred have started. Looped effects do not end by themselves, so an
    // engine that took a channel from an earlier effect would fail here.
    for (EffectId id : ids) EXPECT_TRUE(engine->isEffectPlaying(id)) << id;
}

}  // namespace
