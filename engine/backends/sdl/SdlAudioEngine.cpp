#include "engine/backends/sdl/SdlAudioEngine.hpp"

#include "engine/backends/sdl/LibraryMessages.hpp"
#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/backends/sdl/ResourcePath.hpp"
#include "engine/backends/sdl/SilentAudioEngine.hpp"
#include "engine/files/WholeFile.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kFirstFreeChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kNoLoop = 0;
// A sound effect is a few kilobytes; a far larger file is not one.
constexpr std::size_t kMaxSoundBytes = std::size_t{16} << 20;

} // namespace

SdlAudioEngine::SdlAudioEngine(std::filesystem::path folder, LogSink& log, DeviceRelease release)
    : m_folder(std::move(folder))
    , m_log(log)
    , m_release(release) {}

std::unique_ptr<SdlAudioEngine> SdlAudioEngine::open(std::filesystem::path folder, LogSink& log,
                                                     DeviceRelease release) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.diagnostic(std::string("audio: no sound system (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    // MP3 support may be a plug-in; without it MP3 effects fail one by one and say so.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        log.diagnostic(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioEngine>(new SdlAudioEngine(std::move(folder), log, release));
}

SdlAudioEngine::~SdlAudioEngine() {
    Mix_HaltChannel(kAllChannels);
    for (const auto& [file, sound] : m_chunks) {
        if (sound != nullptr) {
            Mix_FreeChunk(sound);
        }
    }
    if (m_release == DeviceRelease::WithTheProcess) {
        // Nothing plays any more and nothing the mixer reads is freed: its thread mixes silence until the
        // process ends and closes the device.
        return;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// The decoded sound of the file at `path`, or null with `problem` saying why (for "sound X <problem>").
Mix_Chunk* loadSound(const std::filesystem::path& path, std::string& problem) {
    const files::FileRead read = files::readWholeFile(path, kMaxSoundBytes);
    if (read.status == files::FileRead::Status::Missing) {
        problem = "not found";
        return nullptr;
    }
    if (read.status != files::FileRead::Status::Ok) {
        problem = "cannot be read: " + read.error;
        return nullptr;
    }
    // The decoder plays an MP3 cut short up to the cut, without a word.
    if (const std::optional<std::string> damage = mp3FileDamage(read.bytes)) {
        problem = "is damaged: " + *damage;
        return nullptr;
    }
    Mix_Chunk* sound = nullptr;
    // The MP3 decoder's notes and errors about a damaged file become the game's one line.
    const std::string said = captureStandardError([&] {
        sound = Mix_LoadWAV_RW(SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
    });
    if (sound == nullptr) {
        problem = std::string("cannot decode: ") + Mix_GetError();
    } else if (!said.empty()) {
        Mix_FreeChunk(sound);
        sound = nullptr;
        problem = "is damaged: its decoder says \"" + firstLibraryLine(said) + "\"";
    }
    return sound;
}

} // namespace

Mix_Chunk* SdlAudioEngine::chunk(const std::string& file) {
    if (const auto it = m_chunks.find(file); it != m_chunks.end()) {
        return it->second;
    }
    Mix_Chunk* sound = nullptr;
    std::string problem = "not a resource name";
    if (const auto path = resolveResourcePath(m_folder, file)) {
        sound = loadSound(*path, problem);
    }
    if (sound == nullptr) {
        m_log.diagnostic("audio: sound \"" + file + "\" " + problem + "; it stays silent");
    }
    m_chunks.emplace(file, sound);
    return sound;
}

void SdlAudioEngine::playEffect(const std::string& file) {
    if (Mix_Chunk* sound = chunk(file); sound != nullptr) {
        // All channels busy: this effect is dropped, as a phone would drop it.
        Mix_PlayChannel(kFirstFreeChannel, sound, kNoLoop);
    }
}

void SdlAudioEngine::stopAllEffects() {
    Mix_HaltChannel(kAllChannels);
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    const float clamped = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Mix_VolumeMusic(static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

void SdlAudioEngine::pauseBackgroundMusic() {
    Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

std::unique_ptr<AudioEngine> makeAudioEngine(bool muted, const std::filesystem::path& folder, LogSink& log,
                                             SdlAudioEngine::DeviceRelease release) {
    if (muted) {
        return std::make_unique<SilentAudioEngine>();
    }
    if (auto engine = SdlAudioEngine::open(folder, log, release)) {
        return engine;
    }
    return std::make_unique<SilentAudioEngine>();
}

} // namespace engine::sdl
