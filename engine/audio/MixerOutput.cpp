#include "engine/audio/MixerOutput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {

constexpr int initialChannels = 32;
// Far more than a screen ever sounds at once; the limit only stops a runaway loop.
constexpr int maxChannels = 256;

// SDL_mixer's device and channels are process-wide, so only one output may own them.
bool deviceOpen = false;

int mixerVolume(float level) {
    return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Uint8 panLevel(float level) {
    return static_cast<Uint8>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255.0f));
}

// Mix_LoadWAV loses its file when no decoder knows the format, so the file is closed here.
Mix_Chunk* decode(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(std::string& error) {
    if (deviceOpen) {
        error = "the audio device is already in use";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Wave files need no decoder library; without the others mp3 and ogg files fail one by one.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    deviceOpen = true;
    std::unique_ptr<MixerOutput> output(new MixerOutput);
    output->channelCount_ = Mix_AllocateChannels(initialChannels);
    return output;
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music must be freed while the device is still open.
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

int MixerOutput::playEffect(const std::string& fullPath, bool loop, float pan, float gain,
                            std::string& error) {
    auto [entry, isNew] = effects_.try_emplace(fullPath);
    DecodedEffect& decoded = entry->second;
    if (isNew) {
        decoded.chunk.reset(decode(fullPath));
        if (!decoded.chunk) decoded.error = Mix_GetError();
    }
    if (!decoded.chunk) {
        error = decoded.error;
        return -1;
    }
    const int channel = freeChannel();
    if (channel < 0) {
        error = "every audio channel is busy";
        return -1;
    }
    // Volume and panning are set on the idle channel so the first samples already have them.
    Mix_Volume(channel, mixerVolume(gain));
    Mix_SetPanning(channel, panLevel(1.0f - pan), panLevel(1.0f + pan));
    if (Mix_PlayChannel(channel, decoded.chunk.get(), loop ? -1 : 0) < 0) {
        error = Mix_GetError();
        return -1;
    }
    return channel;
}

int MixerOutput::freeChannel() {
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0 || channelCount_ >= maxChannels) return channel;
    const int firstNew = channelCount_;
    channelCount_ = Mix_AllocateChannels(std::min(channelCount_ * 2, maxChannels));
    return channelCount_ > firstNew ? firstNew : -1;
}

bool MixerOutput::isChannelBusy(int channel) const { return Mix_Playing(channel) != 0; }

void MixerOutput::setChannelPaused(int channel, bool paused) {
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void MixerOutput::haltChannel(int channel) { Mix_HaltChannel(channel); }

bool MixerOutput::playMusic(const std::string& fullPath, bool loop, std::string& error) {
    if (!music_ || musicPath_ != fullPath) {
        std::unique_ptr<Mix_Music, MusicDeleter> loaded(Mix_LoadMUS(fullPath.c_str()));
        if (!loaded) {
            error = Mix_GetError();
            return false;
        }
        music_ = std::move(loaded);
        musicPath_ = fullPath;
    }
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) {
        error = Mix_GetError();
        return false;
    }
    return true;
}

void MixerOutput::stopMusic() { Mix_HaltMusic(); }

bool MixerOutput::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void MixerOutput::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

}  // namespace eng::detail
