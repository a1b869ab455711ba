#pragma once

#include "engine/services/AudioEngine.hpp"
#include "engine/services/LogSink.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine::sdl {

// Sound effects through SDL2_mixer, from files under the resource folder (any format SDL_mixer decodes,
// MP3 included), each decoded once and kept. A missing or undecodable sound is reported by one
// diagnostic line naming it and then stays silent. The game never starts background music, so the music
// controls act on SDL_mixer's music channel only for completeness.
class SdlAudioEngine final : public AudioEngine {
public:
    // What becomes of the sound device when the engine goes.
    enum class DeviceRelease {
        // Closed, and SDL's audio stopped: the process goes on (a test, another engine after this one).
        Close,
        // Silenced and left open for the end of the process to close. Closing it waits for SDL's audio
        // thread to play out two buffers (about 70 ms in all here) for nothing when the process ends next.
        WithTheProcess,
    };

    // Opens the default sound device; null when there is none (the caller then stays silent).
    [[nodiscard]] static std::unique_ptr<SdlAudioEngine> open(std::filesystem::path folder, LogSink& log,
                                                              DeviceRelease release = DeviceRelease::Close);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void setBackgroundMusicVolume(float volume) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    // Effects that may sound at once; one more while all are busy is dropped.
    static constexpr int kChannels = 16;

private:
    SdlAudioEngine(std::filesystem::path folder, LogSink& log, DeviceRelease release);
    [[nodiscard]] Mix_Chunk* chunk(const std::string& file);

    std::filesystem::path m_folder;
    LogSink& m_log;
    DeviceRelease m_release;
    // Null for a sound that failed (already reported).
    std::map<std::string, Mix_Chunk*> m_chunks;
};

// The audio engine for the shell: silent when muted or when no device opens (saying so once).
[[nodiscard]] std::unique_ptr<AudioEngine>
makeAudioEngine(bool muted, const std::filesystem::path& folder, LogSink& log,
                SdlAudioEngine::DeviceRelease release = SdlAudioEngine::DeviceRelease::Close);

} // namespace engine::sdl
