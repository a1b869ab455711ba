#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/core/AutoreleasePool.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/ResourceCache.hpp"

#include <memory>

namespace engine {

class AdService;
class AudioEngine;
class KeyValueStore;
class LogSink;
class Renderer;
class ResourceProvider;

// The platform services one engine runs on; the shell (or a test) owns them and outlives the engine.
struct EngineServices {
    ResourceProvider* resources = nullptr;
    AudioEngine* audio = nullptr;
    KeyValueStore* store = nullptr;
    AdService* ads = nullptr;
    LogSink* log = nullptr;
    // May be null: frames then tick without drawing.
    Renderer* renderer = nullptr;
};

// One running engine: the director, the resource cache, the autorelease pool and the services. Exactly
// one exists at a time; game code reaches it through Engine::current() (or the helpers below), as the
// game's code reaches its engine's singletons (RunningGame.hpp knows it). The engine's own nodes take
// only what its context lends them (EngineContext.hpp).
class Engine {
public:
    Engine(Size visibleSize, const EngineServices& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& current();

    [[nodiscard]] Director& director() { return *m_director; }
    [[nodiscard]] ResourceCache& resourceCache() { return *m_resources; }
    [[nodiscard]] AutoreleasePool& autoreleasePool() { return m_pool; }
    [[nodiscard]] AudioEngine& audio() { return *m_services.audio; }
    [[nodiscard]] KeyValueStore& store() { return *m_services.store; }
    [[nodiscard]] AdService& ads() { return *m_services.ads; }
    [[nodiscard]] LogSink& log() { return *m_services.log; }
    [[nodiscard]] Renderer* renderer() { return m_services.renderer; }
    void setRenderer(Renderer* renderer) { m_services.renderer = renderer; }

    // Input, in points of the visible frame (y up); delivered at once.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);

    // One frame of dt seconds (the shell's one clock decides dt; the headless runner uses 1/60).
    void frame(double dt);

private:
    EngineServices m_services;
    AutoreleasePool m_pool;
    std::unique_ptr<ResourceCache> m_resources;
    std::unique_ptr<EngineContext> m_context;
    std::unique_ptr<Director> m_director;
};

// Shorthands for game code.
[[nodiscard]] inline Director& director() {
    return Engine::current().director();
}
[[nodiscard]] inline AudioEngine& audio() {
    return Engine::current().audio();
}
[[nodiscard]] inline KeyValueStore& store() {
    return Engine::current().store();
}
[[nodiscard]] inline AdService& ads() {
    return Engine::current().ads();
}

} // namespace engine
