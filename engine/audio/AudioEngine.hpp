// Sound effects and one background music stream, played by SDL_mixer or merely kept account of.
//
// Device mode opens the audio device; when it cannot, one log line says so and the engine runs
// headless. Headless there is no device and nothing is decoded, so a file is known only to exist:
// a missing file plays nothing, any other "plays" and, looping or not, stays playing until it is
// stopped, as does the music. On a device an effect or a music ends when its sound ends, and a
// file that cannot be decoded plays nothing. Pitch is accepted and ignored: SDL_mixer has none.
// Every call belongs to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

namespace detail {
class MixerOutput;
}

// 0 means that nothing was played.
using EffectId = unsigned int;

class AudioEngine {
public:
    enum class Mode { Device, Headless };
    // A file name to its full path, empty when there is no such file (FileUtils::fullPathFor).
    using Resolver = std::function<std::string(const std::string& name)>;

    struct Effect {
        std::string path;  // as the caller named it
        bool loop = false;
        bool paused = false;
    };

    AudioEngine(Mode mode, Resolver resolve);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The most recently built engine still alive, or null.
    static AudioEngine* current();
    bool hasDevice() const { return output_ != nullptr; }

    // pan: -1 left .. 1 right; gain: 0 .. 1. A file that cannot play is logged once, gives 0.
    EffectId playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void stopAllEffects();
    // An effect that was played and has neither been stopped nor ended, paused or not.
    std::optional<Effect> effect(EffectId id) const;
    bool isEffectPlaying(EffectId id) const;

    // Restarts the music with path, loading it only when it is not the file already loaded.
    void playBackgroundMusic(const std::string& path, bool loop);
    // The file stays loaded.
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // 0 .. 1, at once; music at 0 keeps playing silently.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

private:
    struct PlayingEffect {
        Effect effect;
        int channel = -1;  // -1 without a device
    };

    // The entry of a live effect, or null when it was stopped or its sound is over.
    const PlayingEffect* findLive(EffectId id) const;
    void setPaused(EffectId id, bool paused);
    // The channel the effect sounds on (-1 without a device), or nothing when it cannot play.
    std::optional<int> startEffect(const std::string& path, bool loop, float pan, float gain);
    EffectId newId();
    void claimChannel(int channel, EffectId id);
    void reportOnce(const std::string& file, const std::string& text);

    Resolver resolve_;
    std::unique_ptr<detail::MixerOutput> output_;
    std::unordered_map<EffectId, PlayingEffect> effects_;
    // Which effect owns each channel, so a channel that is reused forgets its previous effect.
    std::unordered_map<int, EffectId> channelOwners_;
    EffectId lastId_ = 0;
    std::unordered_set<std::string> reportedFiles_;
    bool musicPlaying_ = false;  // headless only: the device knows for itself
    float musicVolume_ = 1.0f;
};

}  // namespace eng
