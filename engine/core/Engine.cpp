#include "engine/core/Engine.hpp"

#include "engine/core/Node.hpp"
#include "engine/core/RunningGame.hpp"

#include <stdexcept>

namespace engine {

Engine::Engine(Size visibleSize, const EngineServices& services)
    : m_services(services) {
    if (services.resources == nullptr || services.audio == nullptr || services.store == nullptr ||
        services.ads == nullptr || services.log == nullptr) {
        throw std::invalid_argument("engine: every service but the renderer is required");
    }
    m_resources = std::make_unique<ResourceCache>(*services.resources, *services.log);
    // Only one engine at a time: the context refuses a second.
    m_context = std::make_unique<EngineContext>(*m_resources, m_pool, *services.log, visibleSize);
    m_director = std::make_unique<Director>(*m_context);
    RunningGame::setEngine(this);
}

Engine::~Engine() {
    // Scenes first, while the director and the context their nodes use still exist.
    m_director->releaseScenes();
    Node::releaseUnclaimed(m_pool);
    // What the director and the context take down after this finds no engine to ask.
    RunningGame::setEngine(nullptr);
    m_director.reset();
    m_context.reset();
    m_resources.reset();
}

Engine& Engine::current() {
    Engine* engine = RunningGame::engine();
    if (engine == nullptr) {
        throw std::logic_error("engine: no engine exists");
    }
    return *engine;
}

namespace {
// Input is ignored while a transition runs or the app is in the background; a touch that ends then is
// delivered as cancelled, so that whoever claimed it lets it go.
bool acceptsInput(Director& director) {
    return director.isAnimating() && !director.isInTransition();
}
} // namespace

void Engine::touchBegan(int id, Vec2 location) {
    if (acceptsInput(*m_director)) {
        m_director->eventDispatcher().touchBegan(id, location);
    }
}

void Engine::touchMoved(int id, Vec2 location) {
    if (acceptsInput(*m_director)) {
        m_director->eventDispatcher().touchMoved(id, location);
    }
}

void Engine::touchEnded(int id, Vec2 location) {
    if (acceptsInput(*m_director)) {
        m_director->eventDispatcher().touchEnded(id, location);
    } else {
        m_director->eventDispatcher().touchCancelled(id, location);
    }
}

void Engine::touchCancelled(int id, Vec2 location) {
    m_director->eventDispatcher().touchCancelled(id, location);
}

void Engine::frame(double dt) {
    m_director->mainLoop(dt, m_services.renderer);
}

} // namespace engine
