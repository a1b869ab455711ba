#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Touch.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
class TouchListener;

// Delivers touches to the listeners of the running scene by scene-graph priority: the listener whose node
// is drawn last (front-most) is asked first. One touch at a time: a second finger while one is down is
// ignored. A claimed touch's moves and end go only to the listeners that claimed it.
class EventDispatcher final : public NodeWatcher {
public:
    // Binds the listener to the node; it is active while the node is running and ends with the node.
    void addListenerWithSceneGraphPriority(std::unique_ptr<TouchListener> listener, Node* node);

    void setRoot(Node* root) { m_root = root; }
    // While disabled (during a transition, in the background) touches are dropped.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);

    // A node is going away: forget the claims of its listeners.
    void forgetNode(const Node* node) override;
    [[nodiscard]] bool isTouchDown() const { return m_down; }

private:
    using TouchHandler = std::function<void(const Touch&)>;

    [[nodiscard]] std::vector<std::pair<Node*, TouchListener*>> listenersFrontToBack() const;
    // Ends the touch at `location` and hands it to the claimers' end or cancel handler.
    void finishTouch(Vec2 location, TouchHandler TouchListener::*handler);

    Node* m_root = nullptr;
    bool m_enabled = true;
    bool m_down = false;
    Touch m_touch{};
    std::vector<std::pair<const Node*, TouchListener*>> m_claimed;
};

} // namespace engine
