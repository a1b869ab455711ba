#pragma once

#include <string>

namespace engine {

// Sound effects and the background-music controls. Without a device (or muted) every call is silent.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // Plays an effect once (no loop, pitch 1, pan 0, gain 1).
    virtual void playEffect(const std::string& file) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
};

} // namespace engine
