#include "engine/core/Engine.hpp"

#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"

#include <stdexcept>

namespace engine {

namespace {
Engine* g_current = nullptr;
} // namespace

namespace detail {

void nodeDestroyed(const Node* node) {
    if (g_current != nullptr) {
        g_current->director().eventDispatcher().forgetNode(node);
    }
}

void autoreleasePoolForget(Node* node) {
    if (g_current != nullptr) {
        g_current->autoreleasePool().forget(node);
    }
}

} // namespace detail

Engine::Engine(Size visibleSize, const EngineServices& services)
    : m_services(services) {
    if (services.resources == nullptr || services.audio == nullptr || services.store == nullptr ||
        services.ads == nullptr || services.log == nullptr) {
        throw std::invalid_argument("engine: every service but the renderer is required");
    }
    if (g_current != nullptr) {
        throw std::logic_error("engine: only one engine may exist at a time");
    }
    m_resources = std::make_unique<ResourceCache>(*services.resources, *services.log);
    m_director = std::make_unique<Director>(visibleSize);
    g_current = this;
}

Engine::~Engine() {
    // Scenes first, while the director, the pool and the resource cache their nodes use still exist.
    m_director->releaseScenes();
    m_pool.drain();
    g_current = nullptr;
    m_director.reset();
    m_resources.reset();
}

Engine& Engine::current() {
    if (g_current == nullptr) {
        throw std::logic_error("engine: no engine exists");
    }
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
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
