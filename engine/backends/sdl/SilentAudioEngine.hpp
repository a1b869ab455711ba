#pragma once

#include "engine/services/AudioEngine.hpp"

namespace engine::sdl {

// The audio engine when there is no sound device or the player asked for none: every call does nothing.
class SilentAudioEngine final : public AudioEngine {
public:
    void playEffect(const std::string&) override {}
    void stopAllEffects() override {}
    void setBackgroundMusicVolume(float) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
};

} // namespace engine::sdl
