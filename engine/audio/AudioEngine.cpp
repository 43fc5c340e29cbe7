/*
 * Resolves names to full paths and plays them through output_, or only keeps account when there is
 * none. A new effect passes through startEffect, newId and claimChannel into effects_, and later
 * calls find it again with findLive. Nothing here is told when a sound ends: findLive asks the
 * device, and a finished entry stays in effects_ until it is stopped or its channel is claimed
 * again.
 */
#include "engine/audio/AudioEngine.hpp"

#include "engine/audio/MixerOutput.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"

#include <algorithm>

namespace eng {
namespace {
constexpr const char* logTag = "audio";
AudioEngine* currentEngine = nullptr;
}  // namespace

AudioEngine::AudioEngine(Mode mode, Resolver resolve) : resolve_(std::move(resolve)) {
    if (mode == Mode::Device) {
        std::string error;
        output_ = detail::MixerOutput::open(error);
        if (!output_) log(logTag, "no audio device, playing without sound: " + error);
    }
    currentEngine = this;
}

AudioEngine::~AudioEngine() {
    // The pointer may already belong to a newer engine, which must stay current when an older one
    // goes.
    if (currentEngine == this) currentEngine = nullptr;
}

AudioEngine* AudioEngine::current() { return currentEngine; }

EffectId AudioEngine::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                                 float gain) {
    EffectId id = 0;
    if (const std::optional<int> channel = startEffect(path, loop, pan, gain)) {
        id = newId();
        // Without a device every effect has channel -1, so claiming it would make each new effect
        // erase the one before.
        if (output_) claimChannel(*channel, id);
        effects_[id] = {{path, loop, false}, *channel};
    }
    // Emitted for failed effects too, with id 0.
    Trace::emit("effect", {{"path", path}, {"loop", loop}, {"id", std::int64_t{id}}});
    return id;
}

std::optional<int> AudioEngine::startEffect(const std::string& path, bool loop, float pan,
                                            float gain) {
    const std::string fullPath = resolve_(path);
    if (fullPath.empty()) {
        reportOnce(path, "cannot find the sound " + path);
        return std::nullopt;
    }
    // Here -1 is a success without a device; failure is nullopt, which is why a negative channel
    // from the device is converted below.
    if (!output_) return -1;
    std::string error;
    const int channel = output_->playEffect(fullPath, loop, pan, gain, error);
    if (channel < 0) {
        reportOnce(fullPath, "cannot play the sound " + path + ": " + error);
        return std::nullopt;
    }
    return channel;
}

EffectId AudioEngine::newId() {
    // The counter wraps to 0 after its largest value, and 0 means nothing was played, so it moves
    // on to 1.
    if (++lastId_ == 0) ++lastId_;
    return lastId_;
}

void AudioEngine::claimChannel(int channel, EffectId id) {
    auto [owner, isNew] = channelOwners_.try_emplace(channel, id);
    if (isNew) return;
    // If effect 5 ended on channel 3 and effect 9 now gets that channel, 5 must go: findLive would
    // otherwise take the sound of 9 for it, and pausing 5 would pause 9.
    effects_.erase(owner->second);
    owner->second = id;
}

const AudioEngine::PlayingEffect* AudioEngine::findLive(EffectId id) const {
    const auto found = effects_.find(id);
    if (found == effects_.end()) return nullptr;
    const PlayingEffect& playing = found->second;
    // SDL_mixer counts a paused channel as playing, so a paused effect is still live.
    return !output_ || output_->isChannelBusy(playing.channel) ? &playing : nullptr;
}

void AudioEngine::setPaused(EffectId id, bool paused) {
    const PlayingEffect* playing = findLive(id);
    if (!playing) return;
    if (output_) output_->setChannelPaused(playing->channel, paused);
    effects_[id].effect.paused = paused;
}

void AudioEngine::pauseEffect(EffectId id) { setPaused(id, true); }

void AudioEngine::resumeEffect(EffectId id) { setPaused(id, false); }

void AudioEngine::stopEffect(EffectId id) {
    Trace::emit("effect-stop", {{"id", std::int64_t{id}}});
    if (const PlayingEffect* playing = findLive(id)) {
        if (output_) output_->haltChannel(playing->channel);
        // For an effect already over, the owner entry stays behind until claimChannel overwrites
        // it.
        channelOwners_.erase(playing->channel);
    }
    effects_.erase(id);
}

void AudioEngine::stopAllEffects() {
    Trace::emit("effects-stop");
    // SDL_mixer takes -1 to mean all channels.
    if (output_) output_->haltChannel(-1);
    effects_.clear();
    channelOwners_.clear();
}

std::optional<AudioEngine::Effect> AudioEngine::effect(EffectId id) const {
    const PlayingEffect* playing = findLive(id);
    if (!playing) return std::nullopt;
    return playing->effect;
}

bool AudioEngine::isEffectPlaying(EffectId id) const {
    const PlayingEffect* playing = findLive(id);
    return playing && !playing->effect.paused;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    Trace::emit("music", {{"op", std::string("play")}, {"path", path}, {"loop", loop}});
    const std::string fullPath = resolve_(path);
    if (fullPath.empty()) {
        reportOnce(path, "cannot find the music " + path);
        // Returns before the output is touched, so music already playing goes on.
        return;
    }
    if (!output_) {
        musicPlaying_ = true;
        return;
    }
    std::string error;
    if (!output_->playMusic(fullPath, loop, error))
        reportOnce(fullPath, "cannot play the music " + path + ": " + error);
}

void AudioEngine::stopBackgroundMusic() {
    Trace::emit("music", {{"op", std::string("stop")}});
    if (output_) output_->stopMusic();
    musicPlaying_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return output_ ? output_->isMusicPlaying() : musicPlaying_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Kept without a device as well, so the getter and the trace show the clamped value: 1.5
    // becomes 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Trace::emit("music", {{"op", std::string("volume")}, {"volume", double{musicVolume_}}});
    if (output_) output_->setMusicVolume(musicVolume_);
}

void AudioEngine::reportOnce(const std::string& file, const std::string& text) {
    // insert reports true only for a name not yet in the set, so a sound retried often logs one
    // line.
    if (reportedFiles_.insert(file).second) log(logTag, text);
}

}  // namespace eng
