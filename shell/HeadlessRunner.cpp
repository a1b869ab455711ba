#include "shell/HeadlessRunner.hpp"

#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneDump.hpp"
#include "shell/FixedStepClock.hpp"
#include "shell/SdlEngine.hpp"

#include <SDL.h>
#include <fstream>
#include <string>

namespace shell {

namespace {

constexpr int kTouchId = 0;

// No display and no loudspeaker for as long as the run lasts, whatever the environment says.
class DriverOverride {
public:
    DriverOverride() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    ~DriverOverride() {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    DriverOverride(const DriverOverride&) = delete;
    DriverOverride& operator=(const DriverOverride&) = delete;
};
constexpr const char* kEmptyDump = "{\"layer\": null, \"level\": null, \"nodes\": []}";

class ScriptPlayer {
public:
    ScriptPlayer(engine::Engine& engine, engine::Renderer& renderer, engine::Application& application,
                 engine::sdl::SdlSurfaceTarget& target, engine::LogSink& log)
        : m_engine(engine)
        , m_renderer(renderer)
        , m_application(application)
        , m_target(target)
        , m_log(log) {}

    // Runs the commands in order; false when one of them failed.
    bool play(const std::vector<ScriptCommand>& script) {
        bool allDone = true;
        for (const ScriptCommand& command : script) {
            if (command.kind == ScriptCommand::Kind::Quit) {
                break;
            }
            allDone = run(command) && allDone;
        }
        return allDone;
    }

private:
    using Kind = ScriptCommand::Kind;

    bool run(const ScriptCommand& command) {
        switch (command.kind) {
        case Kind::Wait:
            for (long frame = 0; frame < command.frames; ++frame) {
                m_engine.frame(FixedStepClock::kStep);
            }
            return true;
        case Kind::Tap:
            m_engine.touchBegan(kTouchId, command.point);
            m_engine.touchEnded(kTouchId, command.point);
            return true;
        case Kind::Down:
            m_engine.touchBegan(kTouchId, command.point);
            return true;
        case Kind::Move:
            m_engine.touchMoved(kTouchId, command.point);
            return true;
        case Kind::Up:
            m_engine.touchEnded(kTouchId, command.point);
            return true;
        case Kind::Background:
            m_application.onBackground();
            return true;
        case Kind::Foreground:
            m_application.onForeground();
            return true;
        case Kind::Screenshot:
            return screenshot(command);
        case Kind::Dump:
            return dump(command);
        case Kind::Quit:
            return true;
        }
        return true;
    }

    bool screenshot(const ScriptCommand& command) {
        // Frames run undrawn (drawing is most of a frame's cost and changes nothing); the picture of the
        // frame that was shown last is drawn now.
        m_engine.director().drawFrame(m_renderer);
        if (const auto problem = m_target.savePng(command.file)) {
            fail(command, "cannot write screenshot \"" + command.file + "\": " + *problem);
            return false;
        }
        return true;
    }

    bool dump(const ScriptCommand& command) {
        const engine::Scene* scene = m_engine.director().runningScene();
        if (scene == nullptr) {
            m_log.diagnostic("script line " + std::to_string(command.line) +
                             ": no scene is running; dumping none");
        }
        const std::string json = scene != nullptr ? engine::dumpSceneJson(*scene) : std::string(kEmptyDump);
        std::ofstream out(command.file, std::ios::binary | std::ios::trunc);
        out << json << '\n';
        out.close();
        if (!out) {
            fail(command, "cannot write dump \"" + command.file + "\"");
            return false;
        }
        return true;
    }

    void fail(const ScriptCommand& command, const std::string& message) {
        m_log.diagnostic("script line " + std::to_string(command.line) + ": " + message);
    }

    engine::Engine& m_engine;
    engine::Renderer& m_renderer;
    engine::Application& m_application;
    engine::sdl::SdlSurfaceTarget& m_target;
    engine::LogSink& m_log;
};

} // namespace

int runHeadless(const ShellOptions& options, const std::vector<ScriptCommand>& script,
                const ShellContext& context) {
    engine::LogSink& log = *context.log;
    EarlyLogScope earlyLog(log);
    // Off screen and silent (sounds are still decoded, so a broken one is still reported).
    const DriverOverride drivers;
    engine::sdl::SdlLibraries libraries(SDL_INIT_VIDEO);
    if (!libraries.ok()) {
        log.diagnostic("headless: " + libraries.error());
        return kExitFailure;
    }
    ShellServices services(options, context);
    engine::Application* application = enterGame(context);
    if (application == nullptr) {
        return kExitFailure;
    }

    engine::sdl::SdlSurfaceTarget target(options.windowWidth, options.windowHeight);
    if (!target.ok()) {
        log.diagnostic("headless: " + target.error());
        return kExitFailure;
    }
    SdlEngine game(target.renderer(), options, context, services);

    if (!application->onLaunch()) {
        return 0;
    }
    // Only screenshots draw: the clock then runs as fast as the game's logic allows.
    game.engine().setRenderer(nullptr);
    ScriptPlayer player(game.engine(), game.renderer(), *application, target, log);
    return player.play(script) ? 0 : kExitFailure;
}

} // namespace shell
