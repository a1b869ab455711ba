#include "engine/core/EventDispatcher.hpp"

#include "engine/core/Node.hpp"
#include "engine/core/TouchListener.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Drawing order: children below the node (z < 0), the node itself, then the children above it.
void collectInDrawingOrder(Node* node, std::vector<std::pair<Node*, TouchListener*>>& out) {
    if (!node->isRunning()) {
        return;
    }
    const std::vector<Node*>& children = node->children();
    auto it = children.begin();
    for (; it != children.end() && (*it)->localZOrder() < 0; ++it) {
        collectInDrawingOrder(*it, out);
    }
    for (const auto& listener : node->touchListeners()) {
        out.emplace_back(node, listener.get());
    }
    for (; it != children.end(); ++it) {
        collectInDrawingOrder(*it, out);
    }
}

} // namespace

void EventDispatcher::addListenerWithSceneGraphPriority(std::unique_ptr<TouchListener> listener, Node* node) {
    if (node != nullptr) {
        node->addTouchListener(std::move(listener));
    }
}

void EventDispatcher::setEnabled(bool enabled) {
    if (m_enabled && !enabled && m_down) {
        // Whoever holds the touch lets it go now; its end will never reach them.
        touchCancelled(m_touch.id, m_touch.location);
    }
    m_enabled = enabled;
}

std::vector<std::pair<Node*, TouchListener*>> EventDispatcher::listenersFrontToBack() const {
    std::vector<std::pair<Node*, TouchListener*>> listeners;
    if (m_root != nullptr) {
        collectInDrawingOrder(m_root, listeners);
    }
    std::reverse(listeners.begin(), listeners.end());
    return listeners;
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    if (!m_enabled) {
        return;
    }
    if (m_down) {
        if (id != m_touch.id) {
            // One touch at a time: a second finger is ignored until the first one lifts.
            return;
        }
        // The same finger beginning again means its end was lost; let the old touch go first.
        touchCancelled(id, m_touch.location);
    }
    m_down = true;
    m_touch = Touch{id, location, location, location};
    m_claimed.clear();
    // A snapshot: handlers may add or remove nodes; removed nodes stay alive until the frame ends.
    const auto listeners = listenersFrontToBack();
    for (const auto& [node, listener] : listeners) {
        if (!m_down) {
            // A handler disabled the dispatcher, which cancelled this touch.
            break;
        }
        if (!node->isRunning() || !listener->onTouchBegan) {
            continue;
        }
        if (listener->onTouchBegan(m_touch)) {
            m_claimed.emplace_back(node, listener);
            if (listener->swallowTouches()) {
                break;
            }
        }
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    if (!m_enabled || !m_down || id != m_touch.id) {
        return;
    }
    m_touch.previousLocation = m_touch.location;
    m_touch.location = location;
    const Touch touch = m_touch;
    // A copy: a handler that disables the dispatcher cancels the touch and clears the claims.
    const auto claimed = m_claimed;
    for (const auto& [node, listener] : claimed) {
        if (node->isRunning() && listener->onTouchMoved) {
            listener->onTouchMoved(touch);
        }
    }
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    if (!m_enabled || !m_down || id != m_touch.id) {
        return;
    }
    finishTouch(location, &TouchListener::onTouchEnded);
}

void EventDispatcher::touchCancelled(int id, Vec2 location) {
    if (!m_down || id != m_touch.id) {
        return;
    }
    finishTouch(location, &TouchListener::onTouchCancelled);
}

void EventDispatcher::finishTouch(Vec2 location, TouchHandler TouchListener::*handler) {
    Touch touch = m_touch;
    touch.previousLocation = touch.location;
    touch.location = location;
    // The touch is over before the handlers run, so one of them may already take a new touch.
    auto claimed = std::move(m_claimed);
    m_claimed.clear();
    m_down = false;
    for (const auto& [node, listener] : claimed) {
        if (node->isRunning() && listener->*handler) {
            (listener->*handler)(touch);
        }
    }
}

void EventDispatcher::forgetNode(const Node* node) {
    std::erase_if(m_claimed, [node](const auto& claim) { return claim.first == node; });
    if (m_root == node) {
        m_root = nullptr;
    }
}

} // namespace engine
