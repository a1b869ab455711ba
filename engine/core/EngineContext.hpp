#pragma once

#include "engine/base/Geometry.hpp"

#include <string_view>

namespace engine {

class AutoreleasePool;
class LogSink;
class Node;
class NodeWatcher;
class ResourceCache;
struct ImageRef;

// What the running engine lends its nodes and its director: the pool that frees the nodes nobody took,
// the resource cache of pictures and particle files, the log, the visible size a scene or layer covers,
// whether a tick is under way, and who must hear of a node that goes away. The engine owns it and hands
// it to its director. Nodes are made by static factories (Sprite::create), the way the game makes them,
// so a node reaches the one context of the running engine through running() or require().
//
// The rule without an engine: whatever a node takes from the engine (a place in the pool, a picture, a
// particle file, the visible size) needs one, and asking without one throws std::logic_error saying what
// was asked. A plain node that takes nothing (moved by actions, drawn by hand, owned by its maker) works
// without one. Giving back once the engine has gone (a sprite destroyed later) does nothing: what it held
// went with the engine.
class EngineContext {
public:
    // Becomes the running context; only one exists at a time (std::logic_error otherwise).
    EngineContext(ResourceCache& resources, AutoreleasePool& pool, LogSink& log, Size visibleSize);
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The running engine's context, or null while no engine runs.
    [[nodiscard]] static EngineContext* running();
    // The running engine's context; without one throws std::logic_error naming `need`.
    [[nodiscard]] static EngineContext& require(std::string_view need);

    [[nodiscard]] ResourceCache& resources() const { return m_resources; }
    [[nodiscard]] AutoreleasePool& pool() const { return m_pool; }
    [[nodiscard]] LogSink& log() const { return m_log; }
    // In points; the visible origin is always (0, 0).
    [[nodiscard]] Size visibleSize() const { return m_visibleSize; }

    // True while the director steps updates, timers and actions: what is started then waits for the next
    // tick.
    [[nodiscard]] bool isInTick() const { return m_inTick; }
    void setInTick(bool inTick) { m_inTick = inTick; }

    // Gives a node's picture back to the running engine's cache; once the engine has gone there is nothing
    // to give it back to.
    static void releaseImage(const ImageRef& image);

    void setNodeWatcher(NodeWatcher* watcher) { m_watcher = watcher; }
    // The node is being destroyed: its place in the pool and every claim on it go.
    void nodeGone(Node* node, bool autoreleased) const;

private:
    ResourceCache& m_resources;
    AutoreleasePool& m_pool;
    LogSink& m_log;
    Size m_visibleSize;
    bool m_inTick = false;
    NodeWatcher* m_watcher = nullptr;
};

// Told of every node that goes away, so that nothing keeps a pointer to it (the touch dispatcher's claims).
class NodeWatcher {
public:
    virtual void forgetNode(const Node* node) = 0;

protected:
    ~NodeWatcher() = default;
};

} // namespace engine
