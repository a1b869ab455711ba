/*
 * Keeps non-owning pointers to the running game's parts in one static struct, which the setters
 * and LaunchLog write and the getters read.
 */
#include "engine/core/RunningGame.hpp"

#include "engine/core/EngineContext.hpp"

namespace engine {

namespace {

// The running game's parts; the only process-wide pointers of the engine.
struct Parts {
    Application* application = nullptr;
    Engine* engine = nullptr;
    EngineContext* context = nullptr;
    LogSink* launchLog = nullptr;
};

// Constant-initialised, so code that runs before main already reads nulls.
Parts g_parts;

} // namespace

Application* RunningGame::application() {
    return g_parts.application;
}

Engine* RunningGame::engine() {
    return g_parts.engine;
}

EngineContext* RunningGame::context() {
    return g_parts.context;
}

// The context's log wins even while a LaunchLog is alive; once the context is null again, lines go
// back to the launch log.
LogSink* RunningGame::log() {
    if (g_parts.context != nullptr) {
        return &g_parts.context->log();
    }
    return g_parts.launchLog;
}

void RunningGame::setApplication(Application* application) {
    g_parts.application = application;
}

void RunningGame::setEngine(Engine* engine) {
    g_parts.engine = engine;
}

void RunningGame::setContext(EngineContext* context) {
    g_parts.context = context;
}

// Keeps only the address, so the sink must outlive this object.
RunningGame::LaunchLog::LaunchLog(LogSink& log) {
    g_parts.launchLog = &log;
}

RunningGame::LaunchLog::~LaunchLog() {
    g_parts.launchLog = nullptr;
}

} // namespace engine
