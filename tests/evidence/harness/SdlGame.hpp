#pragma once

// The whole game on the real SDL back end without a display: SDL's software renderer drawing into an
// off-screen picture, pictures, fonts and particle files from a resource folder, sounds decoded through
// SDL_mixer on the dummy sound driver, and the store in memory. Launched as the shell launches it. Frames
// are drawn only while drawing is on, so a test that needs only a few pictures runs at game-logic speed.

#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlRenderer.hpp"
#include "engine/backends/sdl/SdlResourceProvider.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"
#include "tests/evidence/harness/MemoryGame.hpp"
#include "tests/evidence/harness/Player.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {
class Application;
class AudioEngine;
class Engine;
} // namespace engine

namespace evidence {

// The resource pack the build made (build/<preset>/resources).
[[nodiscard]] std::filesystem::path builtResourceFolder();

// Where the frames go: the off-screen picture (no display needed), or a window with the shell's accelerated
// renderer (a display is needed: DISPLAY, Xvfb will do), for what only a window shows, such as the memory
// the graphics driver keeps.
enum class Output { OffScreen, Window };

class SdlGame final : public Player {
public:
    SdlGame(const std::filesystem::path& resourceFolder, const SavedProgress& saved = {},
            engine::Size visible = {1024, 768}, Output output = Output::OffScreen);
    ~SdlGame() override;
    SdlGame(const SdlGame&) = delete;
    SdlGame& operator=(const SdlGame&) = delete;

    // False (and error() says why) when SDL or the off-screen picture could not be made; nothing runs then.
    [[nodiscard]] bool ok() const { return m_engine != nullptr; }
    [[nodiscard]] const std::string& error() const { return m_error; }

    [[nodiscard]] engine::Director& director() override;
    void tap(engine::Vec2 point) override;
    void advance(double seconds) override;
    // One frame of 1/60 s, drawn.
    void drawFrame();
    // Frames tick without drawing while off (the default is on).
    void setDrawing(bool drawing);
    // Called after every frame the game runs, drawn or not (the memory benchmarks sample there).
    void setFrameObserver(std::function<void()> observer) { m_frameRun = std::move(observer); }

    [[nodiscard]] engine::Engine& engine() { return *m_engine; }
    [[nodiscard]] engine::Application& application() { return *m_application; }
    // Only with Output::OffScreen.
    [[nodiscard]] engine::sdl::SdlSurfaceTarget& target() { return *m_target; }
    // The game's log lines and diagnostics.
    [[nodiscard]] engine::memory::CapturingLog& log() { return m_log; }
    // Images, fonts, particle files and sounds the game asked for, by the game's names.
    [[nodiscard]] const std::set<std::string>& namesAsked() const { return m_namesAsked; }
    [[nodiscard]] engine::memory::MemoryStore& store() { return m_store; }
    [[nodiscard]] engine::sdl::SdlRenderer& renderer() { return *m_renderer; }
    [[nodiscard]] engine::sdl::SdlResourceProvider& provider() { return *m_provider; }

private:
    class WatchedResources;
    class WatchedAudio;
    void runFrame();

    engine::memory::CapturingLog m_log;
    std::set<std::string> m_namesAsked;
    std::string m_error;
    std::unique_ptr<engine::sdl::SdlLibraries> m_libraries;
    std::unique_ptr<engine::sdl::SdlSurfaceTarget> m_target;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_windowRenderer = nullptr;
    std::unique_ptr<engine::sdl::SdlResourceProvider> m_provider;
    std::unique_ptr<WatchedResources> m_resources;
    std::unique_ptr<engine::sdl::SdlRenderer> m_renderer;
    std::unique_ptr<engine::AudioEngine> m_sdlAudio;
    std::unique_ptr<WatchedAudio> m_audio;
    engine::memory::MemoryStore m_store;
    engine::memory::RecordingAds m_ads;
    std::unique_ptr<engine::Engine> m_engine;
    engine::Application* m_application = nullptr;
    bool m_drawing = true;
    std::function<void()> m_frameRun;
};

} // namespace evidence
