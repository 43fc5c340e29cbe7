// SDL_mixer behind a small interface: the open device, decoded effects, channels and the music stream.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace eng::detail {

class MixerOutput {
public:
    // Opens the audio device; null, with the reason in error, when it cannot be opened.
    static std::unique_ptr<MixerOutput> open(std::string& error);
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // Decodes the file on first use, then plays it from the cache on a free channel. Returns the
    // channel, or -1 with the reason in error. pan: -1 left .. 1 right; gain: 0 .. 1.
    int playEffect(const std::string& fullPath, bool loop, float pan, float gain, std::string& error);
    // True while the channel sounds or is paused.
    bool isChannelBusy(int channel) const;
    void setChannelPaused(int channel, bool paused);
    // -1 halts every channel.
    void haltChannel(int channel);

    // Loads the file unless it is the one already loaded, then plays it from the start.
    bool playMusic(const std::string& fullPath, bool loop, std::string& error);
    void stopMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

private:
    MixerOutput() = default;
    // A free channel, allocating more when every one is busy; -1 at the limit.
    int freeChannel();

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    // A file that failed keeps its reason and no chunk, so it is not decoded again.
    struct DecodedEffect {
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        std::string error;
    };

    std::unordered_map<std::string, DecodedEffect> effects_;
    int channelCount_ = 0;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    std::string musicPath_;
};

}  // namespace eng::detail
