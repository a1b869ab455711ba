/*
 * Construction publishes the context through RunningGame and destruction withdraws it; the static
 * functions look it up there on each call, while nodeGone works on the instance it is called on.
 */
#include "engine/core/EngineContext.hpp"

#include "engine/core/AutoreleasePool.hpp"
#include "engine/core/ResourceCache.hpp"
#include "engine/core/RunningGame.hpp"

#include <stdexcept>
#include <string>

namespace engine {

EngineContext::EngineContext(ResourceCache& resources, AutoreleasePool& pool, LogSink& log, Size visibleSize)
    : m_resources(resources)
    , m_pool(pool)
    , m_log(log)
    , m_visibleSize(visibleSize) {
    // Checked before publishing: a constructor that throws runs no destructor, so the first
    // context stays registered.
    if (RunningGame::context() != nullptr) {
        throw std::logic_error("engine: only one engine may exist at a time");
    }
    RunningGame::setContext(this);
}

EngineContext::~EngineContext() {
    RunningGame::setContext(nullptr);
}

EngineContext* EngineContext::running() {
    return RunningGame::context();
}

EngineContext& EngineContext::require(std::string_view need) {
    EngineContext* context = RunningGame::context();
    if (context == nullptr) {
        // A need of "a sprite" gives "engine: a sprite needs a running engine".
        throw std::logic_error("engine: " + std::string(need) + " needs a running engine");
    }
    return *context;
}

void EngineContext::releaseImage(const ImageRef& image) {
    if (EngineContext* context = RunningGame::context()) {
        context->m_resources.release(image);
    }
}

void EngineContext::nodeGone(Node* node, bool autoreleased) const {
    if (autoreleased) {
        m_pool.forget(node);
    }
    // Null until a Director is constructed and again once it is destroyed.
    if (m_watcher != nullptr) {
        m_watcher->forgetNode(node);
    }
}

} // namespace engine
