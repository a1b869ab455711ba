/*
 * Opens a window through SDL and plays the game in it until the player quits. runDesktop() first
 * makes sure there is a display that can be seen, then gives launchAndPlay() two callbacks, one
 * that makes the Window and one that runs a DesktopLoop in it. The loop passes SDL's events on as
 * touches and lifecycle calls, turns the time passed into fixed steps, and draws only the last
 * step of each batch.
 */
#include "shell/DesktopRunner.hpp"

#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunningGame.hpp"
#include "shell/FixedStepClock.hpp"
#include "shell/InputMapping.hpp"
#include "shell/LaunchSequence.hpp"
#include "shell/LifecycleTracker.hpp"
#include "shell/SdlEngine.hpp"
#include "shell/ShellPaths.hpp"
#include "shell/VideoDrivers.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

namespace {

constexpr const char* kWindowTitle = "Pelk Tovin";
// The mouse shares the touch router with the fingers, so it needs an id that no finger has.
constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::min();
// While nothing is due, give the processor back this long rather than spin.
constexpr Uint32 kIdleMilliseconds = 1;
// In the background nothing is drawn; look at the events this often.
constexpr int kBackgroundWaitMilliseconds = 100;

// SDL's stand-in video drivers make windows nobody can see; playing in one would never end.
bool isInvisibleVideoDriver(const char* driver) {
    // A null name becomes an empty one, which counts as invisible.
    const std::string_view name = driver != nullptr ? driver : "";
    return name.empty() || name == "offscreen" || name == "dummy" || name == "evdev";
}

void reportNoDisplay(const ShellContext& context, const std::string& why) {
    const std::string play =
        context.headlessExample.empty()
            ? "replay a script: pelk-tovin --headless --script FILE"
            : "replay a script, for example the one that plays level 1:\n  " + context.headlessExample;
    context.log->diagnostic("pelk-tovin: no display to open a window on (" + why +
                            ").\nTo play without a display, " + play);
}

// The window shows the same icon as the game's menu entry. Without it the window still plays, said once.
void setWindowIcon(SDL_Window* window, const std::filesystem::path& resourceFolder, engine::LogSink& log) {
    const std::filesystem::path path = windowIconPath(resourceFolder);
    // No icon path is not an error and is passed over without a message.
    if (path.empty()) {
        return;
    }
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon == nullptr) {
        log.diagnostic("shell: the window has no icon (\"" + path.string() + "\": " + IMG_GetError() + ")");
        return;
    }
    // SDL keeps its own copy of the picture, so the surface can be freed right after.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Carries the router's touches to the engine. It holds only a reference, so the engine has to
// outlive it.
class EngineTouches final : public TouchSink {
public:
    explicit EngineTouches(engine::Engine& engine)
        : m_engine(engine) {}
    void touchBegan(int id, engine::Vec2 location) override { m_engine.touchBegan(id, location); }
    void touchMoved(int id, engine::Vec2 location) override { m_engine.touchMoved(id, location); }
    void touchEnded(int id, engine::Vec2 location) override { m_engine.touchEnded(id, location); }

private:
    engine::Engine& m_engine;
};

// Folds SDL's window events into the four changes the lifecycle tracker knows. Others, such as a
// move or a resize, give nothing; a resize needs no handling here because frameAt() asks for the
// window's size each time.
std::optional<WindowChange> windowChangeOf(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return WindowChange::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return WindowChange::Restored;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return WindowChange::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowChange::FocusGained;
    default:
        return std::nullopt;
    }
}

// Owns neither the window nor the engine, application and renderer it is given; all of them must
// stay alive until run() returns.
class DesktopLoop {
public:
    DesktopLoop(SDL_Window* window, engine::Engine& engine, engine::Application& application,
                engine::sdl::SdlRenderer& renderer, engine::Size visible)
        : m_window(window)
        , m_engine(engine)
        , m_application(application)
        , m_renderer(renderer)
        , m_visible(visible)
        , m_touches(engine)
        , m_router(m_touches) {}

    void run() {
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        while (!m_quit) {
            if (!m_lifecycle.inForeground()) {
                // With a null event SDL leaves what arrived in the queue, so the polling below
                // still receives it. The wait ends early when an event comes.
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
            }
            SDL_Event event;
            // The queue is emptied before time advances, so the steps below already see the newest
            // input.
            while (SDL_PollEvent(&event) != 0) {
                handle(event);
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const int steps = m_clock.advance(static_cast<double>(now - last) / ticksPerSecond);
            last = now;
            // With 3 steps due, steps 0 and 1 run without a renderer and step 2 draws.
            for (int step = 0; step < steps; ++step) {
                // Catch-up steps tick without drawing; only the newest state is shown.
                m_engine.setRenderer(step + 1 == steps ? &m_renderer : nullptr);
                m_engine.frame(FixedStepClock::kStep);
            }
            // Leaves the engine with a renderer whatever the batch above did, also when no step
            // was due.
            m_engine.setRenderer(&m_renderer);
            if (steps == 0) {
                SDL_Delay(kIdleMilliseconds);
            }
        }
    }

private:
    // The size is read for each event, so points stay right after the player resizes the window.
    // m_visible stays the same, as the frame does not change with the window.
    [[nodiscard]] FramePoint frameAt(float x, float y) const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        return windowToFrame({x, y}, {static_cast<float>(width), static_cast<float>(height)}, m_visible);
    }

    // SDL gives finger positions as fractions of the window, so they are scaled to window units
    // first: 0.5 across an 800-wide window is 400.
    [[nodiscard]] FramePoint frameAtFinger(const SDL_TouchFingerEvent& finger) const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        return frameAt(finger.x * static_cast<float>(width), finger.y * static_cast<float>(height));
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            // The rest of this pass still runs: remaining events are handled and due steps are
            // played before the loop ends.
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (const auto change = windowChangeOf(event.window)) {
                lifecycle(*change);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches already arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                m_router.pointerDown(kMousePointer, frameAt(static_cast<float>(event.button.x),
                                                            static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                m_router.pointerMoved(kMousePointer, frameAt(static_cast<float>(event.motion.x),
                                                             static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // The same two conditions as for the press, so a right button or a copied touch cannot
            // end a press it did not start.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                m_router.pointerUp(kMousePointer, frameAt(static_cast<float>(event.button.x),
                                                          static_cast<float>(event.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
            // Each finger keeps SDL's own id, so several can be down at once and be told apart.
            m_router.pointerDown(event.tfinger.fingerId, frameAtFinger(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            m_router.pointerMoved(event.tfinger.fingerId, frameAtFinger(event.tfinger));
            break;
        case SDL_FINGERUP:
            m_router.pointerUp(event.tfinger.fingerId, frameAtFinger(event.tfinger));
            break;
        default:
            break;
        }
    }

    void lifecycle(WindowChange change) {
        // The tracker decides whether a window change matters; the application hears of it only
        // when a call comes back.
        switch (m_lifecycle.onWindowChange(change)) {
        case LifecycleCall::Background:
            m_application.onBackground();
            break;
        case LifecycleCall::Foreground:
            m_application.onForeground();
            // The time spent away is not game time.
            m_clock.reset();
            break;
        case LifecycleCall::None:
            break;
        }
    }

    SDL_Window* m_window;
    engine::Engine& m_engine;
    engine::Application& m_application;
    engine::sdl::SdlRenderer& m_renderer;
    engine::Size m_visible;
    // Must be declared before m_router, which is constructed from it; members are built in the
    // order of declaration.
    EngineTouches m_touches;
    TouchRouter m_router;
    LifecycleTracker m_lifecycle;
    FixedStepClock m_clock;
    bool m_quit = false;
};

// The window and its SDL renderer, destroyed in the right order.
class Window {
public:
    // A failure does not throw. It leaves its reason in error(), so ok() has to be checked before
    // the window and renderer are used.
    Window(const ShellOptions& options, engine::LogSink& log) {
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        // A GL window takes the surface attributes; without GL, a plain window and software drawing.
        m_window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.windowWidth, options.windowHeight, flags | SDL_WINDOW_OPENGL);
        if (m_window == nullptr) {
            // The second try differs only in the missing OpenGL flag.
            m_window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.windowWidth, options.windowHeight, flags);
        }
        if (m_window == nullptr) {
            m_error = std::string("cannot open a window: ") + SDL_GetError();
            return;
        }
        // The same lower limit as the command line sets, so resizing cannot go below what
        // --window-size accepts.
        SDL_SetWindowMinimumSize(m_window, kMinWindowSide, kMinWindowSide);
        // SDL reads this hint when a texture is created, so it is set before anything can be
        // loaded.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // An index of -1 takes the first driver that supports the flags. Presenting waits for the
        // display's refresh.
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (m_renderer == nullptr) {
            log.diagnostic(std::string("shell: no accelerated drawing (") + SDL_GetError() +
                           "); drawing in software");
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (m_renderer == nullptr) {
            m_error = std::string("cannot draw in the window: ") + SDL_GetError();
        }
    }
    // The renderer goes first because it draws to the window. After a failed constructor either
    // may be null, hence the tests.
    ~Window() {
        if (m_renderer != nullptr) {
            SDL_DestroyRenderer(m_renderer);
        }
        if (m_window != nullptr) {
            SDL_DestroyWindow(m_window);
        }
    }
    // A copy would destroy the same window and renderer a second time.
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The renderer alone is enough to test, as it is created only once there is a window.
    [[nodiscard]] bool ok() const { return m_renderer != nullptr; }
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] SDL_Window* window() const { return m_window; }
    [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::string m_error;
};

} // namespace

int runDesktop(const ShellOptions& options, const ShellContext& context) {
    engine::LogSink& log = *context.log;
    const engine::RunningGame::LaunchLog launchLog(log);
    // Has to come before SDL starts, because SDL chooses its video driver while starting.
    leaveOutUnreachableWayland();
    // Declared ahead of the callbacks and the launch, so SDL stays up until launchAndPlay() has
    // returned.
    engine::sdl::SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries.ok()) {
        reportNoDisplay(context, libraries.error());
        return kExitFailure;
    }
    if (isInvisibleVideoDriver(SDL_GetCurrentVideoDriver())) {
        reportNoDisplay(context,
                        std::string("SDL's video driver is \"") +
                            (SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "") +
                            "\", which shows nothing");
        return kExitFailure;
    }
    // Hands back an empty pointer when the window or its renderer could not be made; the reason
    // has been reported by then, so the receiver need not report it again.
    const auto makeWindow = [&]() {
        auto window = std::make_unique<Window>(options, log);
        if (!window->ok()) {
            reportNoDisplay(context, window->error());
            window.reset();
        } else {
            setWindowIcon(window->window(), context.resourceFolder, log);
        }
        return window;
    };
    const auto playInWindow = [&](SdlEngine& game, engine::Application& application, Window& window) {
        // The window opens under kWindowTitle and takes the view's name once the launched game has
        // a view.
        if (const engine::DrawingView* view = game.engine().director().view()) {
            SDL_SetWindowTitle(window.window(), view->name().c_str());
        }
        // The visible size comes from the launch options rather than from the window, which may
        // have another size in fullscreen.
        DesktopLoop loop(window.window(), game.engine(), application, game.renderer(),
                         visibleSizeOf(options));
        loop.run();
        return 0;
    };
    // Both callbacks capture locals by reference, so they may be called only while this function
    // is running.
    return launchAndPlay(options, context, makeWindow, playInWindow);
}

} // namespace shell
