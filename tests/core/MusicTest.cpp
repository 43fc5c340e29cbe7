/*
 * Checks the sound button and the music it controls: muting, starting with sound off, hiding, and
 * a real tap. The fixture sets up the asset paths and stores the sound state as on; each test then
 * builds its own Music, which shares that store and the engine's audio with the test. A test that
 * wants sound off must store that before it builds Music.
 */
#include "core/Music.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

class SoundButton : public ::testing::Test {
protected:
    SoundButton() {
        test.engine().files().setResourceRoot(PANTRY_SOURCE_DIR "/assets");
        for (const char* path : {"misc", "sounds"}) test.engine().files().addSearchPath(path);
        test.engine().store().setBool("soundState", true);
    }
    eng::AudioEngine& audio() { return test.engine().audio(); }

    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
};

TEST_F(SoundButton, MutesOnlyTheMusicAndEffectsKeepPlaying) {
    Music music;
    music.addSoundButton(840, 550, &test.scene());
    music.playbackGroundMusic("sounds/bg.mp3");
    music.toggleSound();
    EXPECT_FALSE(test.engine().store().getBool("soundState", true));
    // Muting is a volume of zero, not a stop, which is why the music still reports that it is
    // playing.
    EXPECT_EQ(audio().backgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(music.isBackGroundMusicPlaying()) << "the music goes on silently";
    EXPECT_NE(music.playEffect("sounds/selection.mp3", false), 0u);
    music.toggleSound();
    EXPECT_EQ(audio().backgroundMusicVolume(), 1.0f);
    EXPECT_TRUE(test.engine().store().getBool("soundState"));
}

TEST_F(SoundButton, WithSoundOffNoMusicStartsUntilAScreenStartsItAgain) {
    test.engine().store().setBool("soundState", false);
    Music music;
    music.playbackGroundMusic("sounds/bg.mp3");
    EXPECT_FALSE(music.isBackGroundMusicPlaying());
    music.addSoundButton(100, 100, &test.scene());
    // Turning sound on does not bring back the request that was dropped while it was off; a new
    // playback call has to be made.
    music.toggleSound();
    EXPECT_FALSE(music.isBackGroundMusicPlaying());
    music.playbackGroundMusic("sounds/bg.mp3");
    EXPECT_TRUE(music.isBackGroundMusicPlaying());
}

TEST_F(SoundButton, HidingDisablesTheButtonAndDoesNothingBeforeItExists) {
    Music music;
    // There is no button yet, so this call must get by without one.
    music.hideSoundBtn();
    music.addSoundButton(100, 100, &test.scene());
    music.hideSoundBtn();
    EXPECT_FALSE(music.soundMenu->isVisible());
    EXPECT_FALSE(music.soundMenu->isEnabled());
    music.showSoundBtn();
    EXPECT_TRUE(music.soundMenu->isVisible());
}

TEST_F(SoundButton, ATapOnTheButtonTogglesTheSoundWithAPressBounce) {
    Music music;
    music.addSoundButton(100, 100, &test.scene());
    // Touches count y from the top and nodes from the bottom: the button at 100 on a 640 high
    // design is touched at 640 - 100 = 540.
    test.engine().queueTouch(eng::Engine::TouchPhase::Began, 0, {100, 540});
    test.engine().queueTouch(eng::Engine::TouchPhase::Ended, 0, {100, 540});
    test.frame();
    EXPECT_FALSE(music.soundOn);
    // The bounce shrinks for 6 frames (0.2 s) and grows back over the next 6.
    test.frames(6);
    EXPECT_NEAR(music.soundItem->getScale(), 0.8f, 0.01f);
    test.frames(6);
    EXPECT_NEAR(music.soundItem->getScale(), 1.0f, 0.01f);
}

}  // namespace
