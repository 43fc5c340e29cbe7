// The sound manager every screen carries: effects, background music and the sound button.
#pragma once

#include "engine/base/Geometry.hpp"

#include <string>

namespace eng {
class KeyValueStore;
class MenuItem;
class MenuItemImage;
class Menu;
class Node;
class ParticleSystem;
}

class Music {
public:
    Music();

    void playbackGroundMusic(const std::string& path);
    void stopbackGroundMusic();
    bool isBackGroundMusicPlaying();
    void setbackGroundMusicVolume(float volume);

    // Effects always play, whatever the sound state says.
    unsigned int playEffect(const std::string& path, bool loop);
    void playEffectWithDelay(const std::string& path, float delay, eng::Node* layer);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopEffect(unsigned int id);
    void stopAllEffect();

    void addSoundButton(eng::Vec2 position, eng::Node* layer);
    void addSoundButton(float x, float y, eng::Node* layer);
    void menuSoundCallback(eng::MenuItem* sender);
    void toggleSound();
    void showSoundBtn();
    void hideSoundBtn();

    bool soundOn = false;
    bool effectsOn = false;
    eng::MenuItemImage* soundItem = nullptr;     // owned by soundMenu
    eng::Menu* soundMenu = nullptr;              // owned by the layer it was added to
    eng::KeyValueStore* settings = nullptr;      // the engine's store
    eng::ParticleSystem* soundParticles = nullptr;  // owned by the layer

private:
    void setButtonImage(const std::string& file);
};
