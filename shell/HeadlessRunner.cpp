#include "shell/HeadlessRunner.hpp"

#include "engine/backends/desktop/DurableFile.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunningGame.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneDump.hpp"
#include "engine/core/Text.hpp"
#include "shell/FixedStepClock.hpp"
#include "shell/LaunchSequence.hpp"
#include "shell/SdlEngine.hpp"

#include <SDL.h>
#include <array>
#include <csignal>
#include <memory>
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

// The signal that asked the run to end, or 0. A signal handler may only set a flag of this type, so this
// one piece of state is global; the player looks at it between frames.
volatile std::sig_atomic_t g_interruptedBy = 0;

extern "C" void noteInterrupt(int signalNumber) {
    g_interruptedBy = signalNumber;
}

// While alive, SIGINT (Ctrl-C) and SIGTERM end the run at the next frame rather than kill it mid-frame
// (SDL would turn them into a quit event that a script run never reads). Installed before SDL starts,
// which then leaves them alone. A signal the program was started ignoring stays ignored, as for a
// background job; a second one ends the program at once. Without SA_RESTART: a screenshot or a dump
// waiting on a FIFO nobody opens or a pipe nobody reads is cut short, so that it ends too.
class InterruptWatch {
public:
    InterruptWatch() {
        g_interruptedBy = 0;
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = noteInterrupt;
            action.sa_flags = SA_RESETHAND;
            sigemptyset(&action.sa_mask);
            m_installed[i] = ::sigaction(kSignals[i], nullptr, &m_previous[i]) == 0 &&
                             m_previous[i].sa_handler != SIG_IGN &&
                             ::sigaction(kSignals[i], &action, nullptr) == 0;
        }
    }
    ~InterruptWatch() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            if (m_installed[i]) {
                ::sigaction(kSignals[i], &m_previous[i], nullptr);
            }
        }
    }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    [[nodiscard]] static int interruptedBy() { return g_interruptedBy; }
    [[nodiscard]] static bool interrupted() { return g_interruptedBy != 0; }

private:
    static constexpr std::array<int, 2> kSignals{SIGINT, SIGTERM};
    std::array<struct sigaction, kSignals.size()> m_previous{};
    std::array<bool, kSignals.size()> m_installed{};
};

// As shells report a program ended by a signal: 128 + its number (130 for SIGINT, 143 for SIGTERM).
constexpr int kExitBySignalBase = 128;

class ScriptPlayer {
public:
    ScriptPlayer(engine::Engine& engine, engine::Renderer& renderer, engine::Application& application,
                 engine::sdl::SdlSurfaceTarget& target, engine::LogSink& log)
        : m_engine(engine)
        , m_renderer(renderer)
        , m_application(application)
        , m_target(target)
        , m_log(log) {}

    // Runs the commands in order, until the end, `quit` or an interrupt; false when one of them failed.
    bool play(const std::vector<ScriptCommand>& script) {
        bool allDone = true;
        for (const ScriptCommand& command : script) {
            if (command.kind == ScriptCommand::Kind::Quit || InterruptWatch::interrupted()) {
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
            for (long frame = 0; frame < command.frames && !InterruptWatch::interrupted(); ++frame) {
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
        std::string png;
        if (const auto problem = m_target.encodePng(png)) {
            fail(command,
                 "cannot make screenshot \"" + engine::text::escapeBytes(command.file) + "\": " + *problem);
            return false;
        }
        return write(command, "screenshot", png);
    }

    bool dump(const ScriptCommand& command) {
        const engine::Scene* scene = m_engine.director().runningScene();
        if (scene == nullptr) {
            m_log.diagnostic("script line " + std::to_string(command.line) +
                             ": no scene is running; dumping none");
        }
        const std::string json = scene != nullptr ? engine::dumpSceneJson(*scene) : std::string(kEmptyDump);
        return write(command, "dump", json + '\n');
    }

    // A file that cannot be written whole is not left behind in part.
    bool write(const ScriptCommand& command, std::string_view what, std::string_view bytes) {
        if (const auto problem =
                engine::desktop::writeWholeFile(command.file, bytes, &InterruptWatch::interrupted)) {
            fail(command, "cannot write " + std::string(what) + " \"" +
                              engine::text::escapeBytes(command.file) + "\": " + *problem);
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
    const engine::RunningGame::LaunchLog launchLog(log);
    const InterruptWatch interrupts;
    // Off screen and silent (sounds are still decoded, so a broken one is still reported).
    const DriverOverride drivers;
    engine::sdl::SdlLibraries libraries(SDL_INIT_VIDEO);
    if (!libraries.ok()) {
        log.diagnostic("headless: " + libraries.error());
        return kExitFailure;
    }
    const auto makeTarget = [&]() {
        auto target =
            std::make_unique<engine::sdl::SdlSurfaceTarget>(options.windowWidth, options.windowHeight);
        if (!target->ok()) {
            log.diagnostic("headless: " + target->error());
            target.reset();
        }
        return target;
    };
    const auto playScript = [&](SdlEngine& game, engine::Application& application,
                                engine::sdl::SdlSurfaceTarget& target) {
        // Only screenshots draw: the clock then runs as fast as the game's logic allows.
        game.engine().setRenderer(nullptr);
        ScriptPlayer player(game.engine(), game.renderer(), application, target, log);
        // An interrupted run ends the way the script's end does: the game saves as it goes (every change is
        // flushed at once), and the store, SDL and the rest close as they always do.
        const bool allDone = player.play(script);
        if (const int signalNumber = InterruptWatch::interruptedBy(); signalNumber != 0) {
            log.diagnostic(std::string("headless: interrupted by SIG") + sigabbrev_np(signalNumber) +
                           "; the run ends here");
            return kExitBySignalBase + signalNumber;
        }
        return allDone ? 0 : kExitFailure;
    };
    return launchAndPlay(options, context, makeTarget, playScript);
}

} // namespace shell
