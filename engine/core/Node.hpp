#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/core/Timer.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class AutoreleasePool;
class NodeFields;
class Renderer;
class TouchListener;

// A node of the scene graph. A node owns its children; a node without a parent is owned by whoever
// holds it, or by the autorelease pool until the end of the frame (see autorelease()).
//
// Drawing order: children are kept sorted by z-order, then by order of arrival, later ones on top.
// Anchor: the default anchor point is the centre of the content, so a position is where the centre goes.
class Node {
public:
    // A new, autoreleased node.
    static Node* create();

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Second-phase initialisation; the factories of subclasses call it and return null when it fails.
    virtual bool init();

    // --- Tree ---
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    // Detaches the node; it is destroyed at the end of the frame (never while a callback may still use it).
    // Without an engine: std::logic_error, and the node stays with its parent.
    void removeFromParent();
    [[nodiscard]] Node* parent() const { return m_parent; }
    // The children in drawing order (z-order, then order of arrival).
    [[nodiscard]] const std::vector<Node*>& children() const { return m_children; }
    [[nodiscard]] int localZOrder() const { return m_zOrder; }
    // Moves the node within its parent's drawing order; among equal z-orders it counts as arriving now.
    void setLocalZOrder(int zOrder);

    // --- Transform and look ---
    [[nodiscard]] Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    [[nodiscard]] Vec2 anchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] float scaleX() const { return m_scaleX; }
    [[nodiscard]] float scaleY() const { return m_scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
    void setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }
    // Degrees; positive turns clockwise on screen.
    [[nodiscard]] float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    [[nodiscard]] std::uint8_t opacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    [[nodiscard]] Color3B color() const { return m_color; }
    void setColor(Color3B color) { m_color = color; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] Size contentSize() const { return m_contentSize; }
    void setContentSize(Size size);

    // Maps the content rectangle (0,0)-(contentSize) into the parent's space.
    [[nodiscard]] Affine nodeToParentTransform() const;
    [[nodiscard]] Affine nodeToWorldTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // The axis-aligned rectangle of the transformed content rectangle, in the parent's space.
    [[nodiscard]] Rect boundingBox() const;

    // --- Actions (stepped each frame in the order they were started, while the node is running) ---
    void runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    [[nodiscard]] std::size_t numberOfRunningActions() const;

    // --- Scheduling (timers wait while the node is not in the running scene) ---
    // Calls update(dt) once a frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    [[nodiscard]] bool isUpdateScheduled() const { return m_updateScheduled; }
    virtual void update(float dt);
    // A repeating timer: first runs `interval` seconds after registration. Registering a key that is
    // already registered keeps that one timer (and its gathered time) and only changes its interval.
    void schedule(std::string_view key, TimerCallback callback, double interval);
    // A one-off timer that runs once, `delay` seconds after registration.
    void scheduleOnce(std::string_view key, TimerCallback callback, double delay);
    // Cancels a timer and drops the time it had gathered; an unknown key does nothing.
    void unschedule(std::string_view key);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(std::string_view key) const;

    // --- Life cycle ---
    // True while the node is part of the running scene.
    [[nodiscard]] bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();

    // --- Memory ---
    // Hands the node to the running engine's autorelease pool: destroyed at the end of the frame unless it
    // has been given a parent or made the running scene by then. Without an engine: std::logic_error.
    Node* autorelease();
    // Destroys the pool's nodes that nobody took, and those their destruction hands to the pool in turn.
    static void releaseUnclaimed(AutoreleasePool& pool);
    [[nodiscard]] bool isAutoreleased() const { return m_autoreleased; }
    // Nodes alive in the process; a test checks it returns to its baseline after a scene change.
    [[nodiscard]] static std::size_t liveCount();

    // --- Description (scene dumps) ---
    [[nodiscard]] virtual std::string_view kind() const { return "node"; }
    // Writes the fields of this kind of node that follow "kind" (a sprite's image, a label's text).
    virtual void describe(NodeFields& fields) const;

    // --- Touch ---
    // Touch listeners bound to this node at scene-graph priority; they end with the node.
    [[nodiscard]] const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const {
        return m_touchListeners;
    }

    // --- Engine internals (called by the director, the dispatcher and the renderer walk) ---
    void addTouchListener(std::unique_ptr<TouchListener> listener);
    void stepUpdate(float dt);
    void stepTimers(double dt);
    void stepActions(double dt);
    // Timers and actions registered during a tick start counting at the next tick.
    void commitPending();
    // Enters or leaves the running scene, with this node's subtree (calls onEnter / onExit).
    void setRunning(bool running);
    // Draws this node's own content (not its children) with the given node-to-screen map.
    virtual void draw(Renderer& renderer, const Affine& nodeToWorld) const;
    void visit(Renderer& renderer, const Affine& parentToWorld) const;
    void releaseFromPool() { m_autoreleased = false; }

private:
    struct ActionSlot {
        std::unique_ptr<Action> action;
        // Started during a tick: first stepped at the next tick.
        bool pending = false;
    };

    void insertChild(Node* child);
    void detachChild(Node* child);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;

    Vec2 m_position{};
    Vec2 m_anchor{0.5f, 0.5f};
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    std::uint8_t m_opacity = 255;
    Color3B m_color{};
    bool m_visible = true;
    Size m_contentSize{};

    bool m_running = false;
    bool m_autoreleased = false;
    bool m_updateScheduled = false;

    std::vector<ActionSlot> m_actions;
    std::vector<Timer> m_timers;
    std::vector<std::unique_ptr<TouchListener>> m_touchListeners;
};

} // namespace engine
