#pragma once

// The one place that knows the running game. A process runs one game at a time, and this is all of it
// that anyone reaches without being handed it: the application the launch entry made, the engine once it
// exists (with the context it lends its nodes), and the launch log, where lines go before the engine
// exists and after it has gone. Each part enters itself here for its lifetime and nothing else writes
// here. The game reaches the parts as it reaches its engine's singletons: Application::instance(),
// Engine::current() (and director(), audio(), store(), ads()), and log() and diagnostic() for its lines.

namespace engine {

class Application;
class Engine;
class EngineContext;
class LogSink;

class RunningGame {
public:
    // Each null while there is none.
    [[nodiscard]] static Application* application();
    [[nodiscard]] static Engine* engine();
    [[nodiscard]] static EngineContext* context();
    // The running engine's log, else the launch log; null when there is neither.
    [[nodiscard]] static LogSink* log();

    // While alive, lines written while no engine runs go to `log`. The shell makes one first thing, so
    // that the launch reaches the run's log from its first line; a test of something that logs without an
    // engine makes one too.
    class LaunchLog {
    public:
        explicit LaunchLog(LogSink& log);
        ~LaunchLog();
        LaunchLog(const LaunchLog&) = delete;
        LaunchLog& operator=(const LaunchLog&) = delete;
    };

private:
    // The parts enter and leave themselves, at the moments their own files explain.
    friend class Application;
    friend class Engine;
    friend class EngineContext;
    static void setApplication(Application* application);
    static void setEngine(Engine* engine);
    static void setContext(EngineContext* context);
};

} // namespace engine
