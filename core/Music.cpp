/*
 * Plays music and effects through the engine's shared audio and keeps a sound button in step with
 * a stored on/off state. The state is read from the key-value store on construction and written
 * back on each toggle, so a later instance starts from the last choice. Toggling changes the
 * music's volume and the button's picture and sparkle. addSoundButton has to run before
 * toggleSound, which works on the item created there.
 */
#include "core/Music.hpp"

#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"

namespace {

eng::AudioEngine& audio() { return eng::Engine::current()->audio(); }

const char* buttonImage(bool on) { return on ? "soundOn.png" : "soundOff.png"; }

}  // namespace

// The volume is set here too, so a new instance applies the stored choice to the audio engine at
// once, before any music is asked for.
Music::Music() : settings(&eng::Engine::current()->store()) {
    soundOn = settings->getBool("soundState");
    effectsOn = settings->getBool("effectState");
    audio().setBackgroundMusicVolume(soundOn ? 1.0f : 0.0f);
}

void Music::playbackGroundMusic(const std::string& path) {
    if (soundOn) audio().playBackgroundMusic(path, true);
}

void Music::stopbackGroundMusic() {
    if (soundOn) audio().stopBackgroundMusic();
}

bool Music::isBackGroundMusicPlaying() { return audio().isBackgroundMusicPlaying(); }

void Music::setbackGroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

unsigned int Music::playEffect(const std::string& path, bool loop) {
    return audio().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

// The delay runs as an action on the layer, so stopping the layer's actions before it is over
// drops the effect. The callback holds this object by pointer, so the object has to outlive the
// pending action; the path is copied.
void Music::playEffectWithDelay(const std::string& path, float delay, eng::Node* layer) {
    layer->runAction(eng::sequence(eng::DelayTime::create(delay),
                                   eng::CallFunc::create([this, path] { playEffect(path, false); })));
}

void Music::pauseEffect(unsigned int id) { audio().pauseEffect(id); }

void Music::resumeEffect(unsigned int id) { audio().resumeEffect(id); }

void Music::stopEffect(unsigned int id) { audio().stopEffect(id); }

void Music::stopAllEffect() { audio().stopAllEffects(); }

void Music::addSoundButton(float x, float y, eng::Node* layer) { addSoundButton(eng::Vec2{x, y}, layer); }

void Music::addSoundButton(eng::Vec2 position, eng::Node* layer) {
    // The same picture serves the normal and the pressed state, so a press shows only through the
    // scaling in toggleSound.
    auto item = eng::MenuItemImage::create(buttonImage(soundOn), buttonImage(soundOn),
                                           [this](eng::MenuItem* sender) { menuSoundCallback(sender); });
    item->setPosition(position);
    auto menu = eng::Menu::create();
    soundItem = static_cast<eng::MenuItemImage*>(menu->addItem(std::move(item)));
    // With the menu at the origin, the item's position counts in the layer's space, the same space
    // the particles are placed in.
    menu->setPosition(0, 0);
    // When no particle system can be created the button still works; soundParticles keeps its old
    // value, null at first, which is why the other methods test it.
    if (auto particles = eng::ParticleSystem::create("particles/tinySound.plist")) {
        particles->setPosition(position);
        soundParticles = layer->add(std::move(particles), 3);
    }
    soundMenu = layer->add(std::move(menu), 2);
}

// Any other sender is ignored; the item is known by its address.
void Music::menuSoundCallback(eng::MenuItem* sender) {
    if (sender == soundItem) toggleSound();
}

void Music::toggleSound() {
    using namespace eng;
    // The button shrinks to 0.8 and returns to 1.0, 0.4 seconds in all, while the state below
    // changes at once.
    soundItem->runAction(sequence(Ease::create(ScaleTo::create(0.2f, 0.8f), easing::cubicInOut),
                                  Ease::create(ScaleTo::create(0.2f, 1.0f), easing::cubicInOut)));
    if (soundOn) {
        settings->setBool("soundState", false);
        soundOn = false;
        setbackGroundMusicVolume(0.0f);
        if (soundParticles) soundParticles->stopSystem();
    } else {
        if (soundParticles) soundParticles->resetSystem();
        settings->setBool("soundState", true);
        soundOn = true;
        setbackGroundMusicVolume(1.0f);
    }
    // The picture is chosen from soundOn, so this has to come after the branch that flips it.
    setButtonImage(buttonImage(soundOn));
}

// Each state gets a sprite of its own, as the item takes a separate one for each.
void Music::setButtonImage(const std::string& file) {
    soundItem->setNormalImage(eng::Sprite::create(file));
    soundItem->setSelectedImage(eng::Sprite::create(file));
}

void Music::hideSoundBtn() {
    if (!soundMenu) return;
    soundMenu->setVisible(false);
    soundMenu->setEnabled(false);
    if (soundParticles) soundParticles->resetSystem();
}

void Music::showSoundBtn() {
    if (!soundMenu) return;
    soundMenu->setVisible(true);
    soundMenu->setEnabled(true);
    if (soundParticles) soundParticles->stopSystem();
}
