#include "engine/core/EngineContext.hpp"

#include "engine/core/AutoreleasePool.hpp"
#include "engine/core/ResourceCache.hpp"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
EngineContext* g_running = nullptr;
} // namespace

EngineContext::EngineContext(ResourceCache& resources, AutoreleasePool& pool, LogSink& log, Size visibleSize)
    : m_resources(resources)
    , m_pool(pool)
    , m_log(log)
    , m_visibleSize(visibleSize) {
    if (g_running != nullptr) {
        throw std::logic_error("engine: only one engine may exist at a time");
    }
    g_running = this;
}

EngineContext::~EngineContext() {
    g_running = nullptr;
}

EngineContext* EngineContext::running() {
    return g_running;
}

EngineContext& EngineContext::require(std::string_view need) {
    if (g_running == nullptr) {
        throw std::logic_error("engine: " + std::string(need) + " needs a running engine");
    }
    return *g_running;
}

void EngineContext::releaseImage(const ImageRef& image) {
    if (g_running != nullptr) {
        g_running->m_resources.release(image);
    }
}

void EngineContext::nodeGone(Node* node, bool autoreleased) const {
    if (autoreleased) {
        m_pool.forget(node);
    }
    if (m_watcher != nullptr) {
        m_watcher->forgetNode(node);
    }
}

} // namespace engine
