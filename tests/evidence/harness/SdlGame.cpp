/*
 * Builds the SDL objects, the engine and the game in the constructor, then drives them frame by
 * frame through advance() and drawFrame(). Game requests for files and sounds pass through two
 * wrappers that write the names into one shared set before forwarding the call. A failed start
 * leaves m_engine null and a text in m_error, so callers must check ok() before they use the game.
 * Objects hold references or plain pointers to those built before them, which is why the
 * destructor takes them down in a set order.
 */
#include "tests/evidence/harness/SdlGame.hpp"

#include "engine/backends/sdl/SdlAudioEngine.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FrameRate.hpp"
#include "game/app/launch_entry.hpp"
#include "game/state/game_state.hpp"
#include "shell/ProcessMemory.hpp"

#include <SDL.h>
#include <cmath>

#ifndef EVIDENCE_RESOURCE_FOLDER
#error "EVIDENCE_RESOURCE_FOLDER names the built resource pack"
#endif

namespace evidence {

namespace {

// Both halves of a tap carry this same id, so the engine sees one finger go down and come up.
constexpr int kTouchId = 0;

// No loudspeaker, and without a window no display either, whatever the environment says.
void useDummyDrivers(Output output) {
    // Override priority beats an environment variable of the same name, which a plain SDL_SetHint
    // would not.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (output == Output::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    } else {
        // An off-screen game before this one in the same process set them.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // A reset gives the hint back its environment value, or SDL's default if there is none, so
        // the user's display settings apply to the window.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
}

} // namespace

std::filesystem::path builtResourceFolder() {
    return EVIDENCE_RESOURCE_FOLDER;
}

// Passes every call on to the SDL provider and notes the names asked for.
class SdlGame::WatchedResources final : public engine::ResourceProvider {
public:
    // Keeps references only, so the provider and the set must outlive this object.
    WatchedResources(engine::sdl::SdlResourceProvider& inner, std::set<std::string>& namesAsked)
        : m_inner(inner)
        , m_namesAsked(namesAsked) {}
    std::optional<engine::ImageData> loadImage(const std::string& name) override {
        m_namesAsked.insert(name);
        return m_inner.loadImage(name);
    }
    std::optional<engine::ImageData> renderText(const std::string& fontFile, float fontSize,
                                                const std::string& text) override {
        // Notes the font file, not the text drawn with it.
        m_namesAsked.insert(fontFile);
        return m_inner.renderText(fontFile, fontSize, text);
    }
    void release(engine::TextureHandle handle) override { m_inner.release(handle); }
    [[nodiscard]] std::size_t heldBytes(engine::TextureHandle handle) const override {
        return m_inner.heldBytes(handle);
    }
    // Prefetched names are not noted; an image counts as asked for once loadImage() is called for
    // it.
    void prefetchImages(const std::vector<std::string>& names) override { m_inner.prefetchImages(names); }
    std::optional<std::string> readText(const std::string& name) override {
        m_namesAsked.insert(name);
        return m_inner.readText(name);
    }
    engine::ImageData placeholder() override { return m_inner.placeholder(); }

private:
    engine::sdl::SdlResourceProvider& m_inner;
    std::set<std::string>& m_namesAsked;
};

// Passes every call on to the SDL audio engine and notes the sounds played.
class SdlGame::WatchedAudio final : public engine::AudioEngine {
public:
    // Only playEffect() carries a file name, so the other calls are forwarded without a note.
    WatchedAudio(engine::AudioEngine& inner, std::set<std::string>& namesAsked)
        : m_inner(inner)
        , m_namesAsked(namesAsked) {}
    void playEffect(const std::string& file) override {
        m_namesAsked.insert(file);
        m_inner.playEffect(file);
    }
    void stopAllEffects() override { m_inner.stopAllEffects(); }
    void setBackgroundMusicVolume(float volume) override { m_inner.setBackgroundMusicVolume(volume); }
    void pauseBackgroundMusic() override { m_inner.pauseBackgroundMusic(); }
    void resumeBackgroundMusic() override { m_inner.resumeBackgroundMusic(); }

private:
    engine::AudioEngine& m_inner;
    std::set<std::string>& m_namesAsked;
};

// Each early return leaves m_engine null, so ok() is false; what was already built is released by
// the destructor, which still runs because nothing is thrown.
SdlGame::SdlGame(const std::filesystem::path& resourceFolder, const SavedProgress& saved,
                 engine::Size visible, Output output) {
    // As main does, so that what the game's process holds is measured here.
    shell::useGameMemorySettings();
    // Must come before the libraries start, because SDL chooses its video driver during
    // initialisation.
    useDummyDrivers(output);
    m_libraries = std::make_unique<engine::sdl::SdlLibraries>(SDL_INIT_VIDEO);
    if (!m_libraries->ok()) {
        m_error = m_libraries->error();
        return;
    }
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    SDL_Renderer* target = nullptr;
    if (output == Output::Window) {
        // As the shell opens its window, without waiting for the display's refresh.
        m_window = SDL_CreateWindow("Pelk Tovin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_OPENGL);
        // SDL reads this hint when a texture is created, so it has to be set before any picture is
        // loaded.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_windowRenderer =
            m_window != nullptr ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        // Catches both failures, since the renderer is also null when the window could not be
        // made.
        if (m_windowRenderer == nullptr) {
            m_error = std::string("cannot open a window to draw in: ") + SDL_GetError();
            return;
        }
        target = m_windowRenderer;
    } else {
        m_target = std::make_unique<engine::sdl::SdlSurfaceTarget>(width, height);
        if (!m_target->ok()) {
            m_error = m_target->error();
            return;
        }
        target = m_target->renderer();
    }
    // Provider and renderer share one target because an SDL texture can be drawn only by the
    // SDL_Renderer that created it.
    m_provider = std::make_unique<engine::sdl::SdlResourceProvider>(target, resourceFolder, m_log);
    m_resources = std::make_unique<WatchedResources>(*m_provider, m_namesAsked);
    m_renderer = std::make_unique<engine::sdl::SdlRenderer>(target, m_provider->textures(), visible, m_log);
    m_sdlAudio = engine::sdl::makeAudioEngine(false, resourceFolder, m_log);
    m_audio = std::make_unique<WatchedAudio>(*m_sdlAudio, m_namesAsked);

    // Game state is reset and the store filled before the launch, because the launch handler loads
    // the saved progress from that store.
    reset_game_state_for_new_process();
    for (const auto& [key, value] : saved) {
        if (key == game_keys::isRunMoreThanOnce) {
            m_store.setBool(key, value != 0);
        } else {
            m_store.setInt(key, value);
        }
    }
    m_store.flush();
    // Empties the journal so that it starts with the game's own writes, not with this setup.
    m_store.clearJournal();

    // The engine gets the two watching wrappers, not the SDL objects behind them; otherwise
    // namesAsked() would stay empty.
    engine::EngineServices services;
    services.resources = m_resources.get();
    services.audio = m_audio.get();
    services.store = &m_store;
    services.ads = &m_ads;
    services.log = &m_log;
    services.renderer = m_renderer.get();
    m_engine = std::make_unique<engine::Engine>(visible, services);

    launch_entry(nullptr, nullptr);
    m_application = engine::Application::instance();
    if (m_application == nullptr) {
        m_error = "the launch entry made no application";
        // Everything else is built by now, so the engine is dropped to make ok() report the
        // failure.
        m_engine.reset();
        return;
    }
    m_application->configureSurfaceAttributes();
    m_application->onLaunch();
}

// Also runs after a failed start, when many of these are null: delete and reset() accept that, and
// the two raw SDL pointers are checked.
SdlGame::~SdlGame() {
    // The application first, then the engine and its scenes, then the SDL objects, then SDL itself.
    delete m_application;
    // The resets are written out because the window and its renderer are raw pointers that must go
    // after the objects drawing with them and before SDL shuts down.
    m_engine.reset();
    m_audio.reset();
    m_sdlAudio.reset();
    m_renderer.reset();
    m_resources.reset();
    m_provider.reset();
    m_target.reset();
    if (m_windowRenderer != nullptr) {
        SDL_DestroyRenderer(m_windowRenderer);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    m_libraries.reset();
}

// Needs ok() to be true, as do the tap and frame methods below, because they use m_engine
// unchecked.
engine::Director& SdlGame::director() {
    return m_engine->director();
}

// No frame runs between the two calls, so the game reacts to the whole tap before time moves on.
void SdlGame::tap(engine::Vec2 point) {
    m_engine->touchBegan(kTouchId, point);
    m_engine->touchEnded(kTouchId, point);
}

void SdlGame::advance(double seconds) {
    // Rounds to the nearest frame: at 60 frames a second, 0.5 s runs 30, 0.01 s runs 1 and 0.005 s
    // runs none.
    const long long frames = std::llround(seconds * engine::kFramesPerSecond);
    for (long long i = 0; i < frames; ++i) {
        runFrame();
    }
}

// Attaches the renderer for a single frame without touching m_drawing, so the last line can
// restore the caller's choice.
void SdlGame::drawFrame() {
    m_engine->setRenderer(m_renderer.get());
    runFrame();
    setDrawing(m_drawing);
}

void SdlGame::runFrame() {
    m_engine->frame(engine::kFrameSeconds);
    // An empty std::function throws when called, so the observer is tested first; it runs after
    // the frame and sees its results.
    if (m_frameRun) {
        m_frameRun();
    }
}

// Remembers the choice for drawFrame() to return to; a null renderer lets frames advance the game
// without drawing.
void SdlGame::setDrawing(bool drawing) {
    m_drawing = drawing;
    m_engine->setRenderer(drawing ? m_renderer.get() : nullptr);
}

} // namespace evidence
