/*
 * Implements the scene tree: ownership, transforms, timers, actions and drawing. A parent owns its
 * children and deletes them with itself, while a node without a parent can be held by the
 * autorelease pool, which frees it if nobody adopts it. Children stay sorted by z-order and then
 * by arrival, and both drawing and touch order rely on that. Timers and actions added during an
 * engine tick are marked pending and stand still until commitPending() releases them. Running
 * state spreads from a node to its subtree.
 */
#include "engine/core/Node.hpp"

#include "engine/core/Action.hpp"
#include "engine/core/AutoreleasePool.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/NodeFactory.hpp"
#include "engine/core/TouchListener.hpp"
#include "engine/services/Renderer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

std::size_t g_liveNodes = 0;
// Order of arrival among siblings: one counter for the process, so "later" is always well defined.
std::uint64_t g_arrivalCounter = 0;

// With no running context this is false, so timers and actions added then are active at once.
bool inEngineTick() {
    const EngineContext* context = EngineContext::running();
    return context != nullptr && context->isInTick();
}

// Exact sine and cosine for quarter turns, so a box turned by 90 degrees stays exact.
void sinCosDegrees(float degrees, float& s, float& c) {
    const double turns = std::fmod(static_cast<double>(degrees), 360.0);
    // fmod keeps the sign of its input, so negative angles are lifted by a full turn: -450 leaves
    // -90, which becomes 270 and meets the exact case below.
    const double normalized = turns < 0.0 ? turns + 360.0 : turns;
    if (normalized == 0.0) {
        s = 0.0f, c = 1.0f;
    } else if (normalized == 90.0) {
        s = 1.0f, c = 0.0f;
    } else if (normalized == 180.0) {
        s = 0.0f, c = -1.0f;
    } else if (normalized == 270.0) {
        s = -1.0f, c = 0.0f;
    } else {
        const double radians = normalized * std::numbers::pi / 180.0;
        s = static_cast<float>(std::sin(radians));
        c = static_cast<float>(std::cos(radians));
    }
}

constexpr bool kRepeating = true;
constexpr bool kOnce = false;

// Registering a key again keeps the one timer and what it has gathered; only the interval, whether it
// repeats and the callback change.
void registerTimer(std::vector<Timer>& timers, std::string_view key, TimerCallback callback, double interval,
                   bool repeat) {
    for (Timer& timer : timers) {
        // Cancelled entries are passed over, so unscheduling a key and scheduling it again within
        // one callback makes a fresh timer while the old one waits to be erased.
        if (!timer.cancelled && timer.key == key) {
            timer.interval = interval;
            timer.repeat = repeat;
            timer.callback = std::move(callback);
            return;
        }
    }
    // The new timer starts with no elapsed time. The last field marks it pending when it is made
    // inside a tick.
    timers.push_back(
        Timer{std::string(key), std::move(callback), interval, 0.0, repeat, false, inEngineTick()});
}

bool drawsBefore(const Node* lhs, const Node* rhs, std::uint64_t lhsArrival, std::uint64_t rhsArrival) {
    if (lhs->localZOrder() != rhs->localZOrder()) {
        return lhs->localZOrder() < rhs->localZOrder();
    }
    return lhsArrival < rhsArrival;
}

} // namespace

Node* Node::create() {
    return autoreleasedIfBuilt(new Node());
}

Node::Node() {
    ++g_liveNodes;
}

Node::~Node() {
    if (const EngineContext* context = EngineContext::running()) {
        // Reported before the children are deleted, together with whether the pool still lists
        // this node.
        context->nodeGone(this, m_autoreleased);
    }
    for (Node* child : m_children) {
        // Cleared first so that the child's destructor cannot reach back into a parent that is
        // being destroyed.
        child->m_parent = nullptr;
        delete child;
    }
    --g_liveNodes;
}

void Node::describe(NodeFields&) const {}

bool Node::init() {
    return true;
}

std::size_t Node::liveCount() {
    return g_liveNodes;
}

void Node::addChild(Node* child) {
    // Keeps the z-order the child already has; null falls through to the check in the other
    // overload.
    addChild(child, child != nullptr ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    if (child == nullptr || child == this) {
        return;
    }
    assert(child->m_parent == nullptr && "a node has one parent");
    // Ownership passes from the pool to this parent, so the pool must drop its entry.
    if (child->m_autoreleased) {
        EngineContext::require("a node's place in the pool").pool().forget(child);
        child->m_autoreleased = false;
    }
    child->m_zOrder = zOrder;
    child->m_parent = this;
    insertChild(child);
    // Comes after the insertion so that the child's onEnter() already finds its parent and
    // siblings.
    if (m_running) {
        child->setRunning(true);
    }
}

void Node::insertChild(Node* child) {
    // A fresh number on each insertion puts the child behind none of its equals: among z-orders 0,
    // 0, 1 a new 0 goes in at index 2. The search needs m_children to be sorted already, so a
    // child's z-order must not change while it is in the list.
    child->m_arrival = ++g_arrivalCounter;
    // Later arrivals go after every sibling of the same z-order.
    auto at =
        std::upper_bound(m_children.begin(), m_children.end(), child, [](const Node* lhs, const Node* rhs) {
            return drawsBefore(lhs, rhs, lhs->m_arrival, rhs->m_arrival);
        });
    m_children.insert(at, child);
}

// Only unlinks the two nodes. Running state and ownership are left to the caller.
void Node::detachChild(Node* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
    }
    child->m_parent = nullptr;
}

void Node::removeFromParent() {
    if (m_parent == nullptr) {
        return;
    }
    // Destroyed at the end of the frame, never under a callback that may still hold it: without an engine
    // nothing would ever free it, so the node stays where it is.
    static_cast<void>(
        EngineContext::require("removeFromParent (the pool that frees the node at the end of the frame)"));
    // Done while the node is still attached, so onExit() can still reach the parent.
    if (m_running) {
        setRunning(false);
    }
    m_parent->detachChild(this);
    // The parent no longer owns the node, so the pool takes it. Adding it to a parent again before
    // the pool is emptied keeps it alive.
    autorelease();
}

void Node::setLocalZOrder(int zOrder) {
    if (m_parent == nullptr) {
        m_zOrder = zOrder;
        return;
    }
    // Saved because detachChild() clears m_parent. The node is taken out under its old z-order and
    // inserted under the new one without onExit() or onEnter(). It also gets a new arrival number,
    // so setting the same value again moves it in front of its equals.
    Node* parent = m_parent;
    parent->detachChild(this);
    m_zOrder = zOrder;
    m_parent = parent;
    parent->insertChild(this);
}

void Node::setPosition(Vec2 position) {
    m_position = position;
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
}

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
}

Affine Node::nodeToParentTransform() const {
    float s = 0.0f;
    float c = 1.0f;
    sinCosDegrees(m_rotation, s, c);
    // Clockwise rotation in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    Affine t;
    t.a = c * m_scaleX;
    t.b = -s * m_scaleX;
    t.c = s * m_scaleY;
    t.d = c * m_scaleY;
    // Shifts the content so that the anchor lands on the position. A 100 by 50 node with anchor
    // (0.5, 0.5), scale 2 and position (200, 100) has ox = -50 and oy = -25, giving a translation
    // of (100, 50); its centre (50, 25) then maps to (200, 100).
    const float ox = -m_anchor.x * m_contentSize.width;
    const float oy = -m_anchor.y * m_contentSize.height;
    t.tx = m_position.x + t.a * ox + t.c * oy;
    t.ty = m_position.y + t.b * ox + t.d * oy;
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent) {
        // Each ancestor multiplies from the left, so the node's own transform is applied to a
        // point first and the root's last.
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Rect Node::boundingBox() const {
    // The result is in the parent's space and covers this node's content size, not its children.
    return nodeToParentTransform().boundsOf(m_contentSize);
}

void Node::runAction(std::unique_ptr<Action> action) {
    if (!action) {
        return;
    }
    // Started at once, even inside a tick, but a pending slot is not stepped until
    // commitPending().
    action->start(*this);
    m_actions.push_back(ActionSlot{std::move(action), inEngineTick()});
}

void Node::stopAllActions() {
    m_actions.clear();
}

std::size_t Node::numberOfRunningActions() const {
    return m_actions.size();
}

void Node::scheduleUpdate() {
    m_updateScheduled = true;
}

void Node::unscheduleUpdate() {
    m_updateScheduled = false;
}

void Node::update(float) {}

void Node::schedule(std::string_view key, TimerCallback callback, double interval) {
    registerTimer(m_timers, key, std::move(callback), interval, kRepeating);
}

void Node::scheduleOnce(std::string_view key, TimerCallback callback, double delay) {
    registerTimer(m_timers, key, std::move(callback), delay, kOnce);
}

void Node::unschedule(std::string_view key) {
    for (Timer& timer : m_timers) {
        if (!timer.cancelled && timer.key == key) {
            timer.cancelled = true;
        }
    }
    // Inside a tick stepTimers() may be walking the vector by index, so entries are only marked
    // here and erased when that walk is over.
    if (!inEngineTick()) {
        std::erase_if(m_timers, [](const Timer& t) { return t.cancelled; });
    }
}

void Node::unscheduleAll() {
    for (Timer& timer : m_timers) {
        timer.cancelled = true;
    }
    if (!inEngineTick()) {
        m_timers.clear();
    }
}

bool Node::isScheduled(std::string_view key) const {
    // A pending timer counts as scheduled; a cancelled one does not, even before it is erased.
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return !t.cancelled && t.key == key; });
}

void Node::onEnter() {}

void Node::onExit() {}

void Node::setRunning(bool running) {
    // Makes repeated calls harmless, so a child that addChild() has already started does not enter
    // twice.
    if (running == m_running) {
        return;
    }
    // Set before onEnter(), so children added there are started by addChild(). Entering goes from
    // parent to children and leaving from children to parent.
    m_running = running;
    if (running) {
        onEnter();
    }
    // A copy: onEnter/onExit of a child may add children.
    const std::vector<Node*> children = m_children;
    for (Node* child : children) {
        child->setRunning(running);
    }
    if (!running) {
        onExit();
    }
}

Node* Node::autorelease() {
    // The flag keeps a node from being listed in the pool twice, which would mean deleting it
    // twice.
    if (!m_autoreleased) {
        EngineContext::require("autorelease (the pool that frees a node nobody took)").pool().add(this);
        m_autoreleased = true;
    }
    return this;
}

void Node::releaseUnclaimed(AutoreleasePool& pool) {
    // Destroying a node may autorelease others (a removed child); keep going until the pool stays empty.
    for (std::vector<Node*> nodes = pool.takeAll(); !nodes.empty(); nodes = pool.takeAll()) {
        for (Node* node : nodes) {
            node->releaseFromPool();
            // A node that has a parent by now belongs to that parent and is only dropped from the
            // pool.
            if (node->parent() == nullptr) {
                delete node;
            }
        }
    }
}

void Node::addTouchListener(std::unique_ptr<TouchListener> listener) {
    if (listener) {
        m_touchListeners.push_back(std::move(listener));
    }
}

void Node::stepUpdate(float dt) {
    if (m_updateScheduled) {
        update(dt);
    }
}

void Node::stepTimers(double dt) {
    // Index-based: a callback may register timers (the vector may grow and move) or cancel any of them.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        if (m_timers[i].cancelled || m_timers[i].pending) {
            continue;
        }
        m_timers[i].elapsed += dt;
        // Limits a zero interval to one call per step; its elapsed time is reset to 0, which would
        // otherwise satisfy the loop condition forever.
        bool firedZeroInterval = false;
        // Catches up after a long step: with interval 0.5 and 1.2 elapsed the callback runs twice
        // and 0.2 is carried over. The tolerance lets a timer fire when summed frame times fall
        // just short of the interval. The entry is looked up afresh on each pass because the
        // callback may have moved, cancelled or changed it.
        while (!m_timers[i].cancelled && !firedZeroInterval &&
               m_timers[i].elapsed >= m_timers[i].interval - kTimeEpsilon) {
            Timer& timer = m_timers[i];
            if (timer.interval <= kTimeEpsilon) {
                // An interval of zero means once a frame.
                timer.elapsed = 0.0;
                firedZeroInterval = true;
            } else {
                timer.elapsed -= timer.interval;
            }
            if (!timer.repeat) {
                // Marked before the callback, so a one-shot timer that schedules its own key again
                // gets a new entry instead of reviving this one.
                timer.cancelled = true;
            }
            // Copied out because the timer reference may dangle once the callback has registered
            // another timer.
            const float interval = static_cast<float>(timer.interval);
            // A copy: the callback may re-register this very key and replace the stored function.
            TimerCallback callback = timer.callback;
            if (callback) {
                callback(interval);
            }
        }
    }
    std::erase_if(m_timers, [](const Timer& t) { return t.cancelled; });
}

void Node::stepActions(double dt) {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        ActionSlot& slot = m_actions[i];
        if (slot.pending || !slot.action) {
            continue;
        }
        slot.action->step(dt);
    }
    // Finished actions go only after the whole pass. Pending ones stay even if already done, until
    // a later step.
    std::erase_if(m_actions,
                  [](const ActionSlot& s) { return !s.pending && (!s.action || s.action->isDone()); });
}

void Node::commitPending() {
    // Until this runs, a timer or action added during a tick is not charged for that tick's time.
    for (Timer& timer : m_timers) {
        timer.pending = false;
    }
    for (ActionSlot& slot : m_actions) {
        slot.pending = false;
    }
}

void Node::draw(Renderer&, const Affine&) const {}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) const {
    // Hides the whole subtree, as the children are reached only through this call.
    if (!m_visible) {
        return;
    }
    const Affine world = parentToWorld * nodeToParentTransform();
    // One iterator serves both loops because the children are sorted: with z-orders -2, -1, 0 and
    // 3, the first two are drawn, then this node, then the others on top. The dispatcher collects
    // listeners in this same order and reverses it, so the two must stay in step.
    auto it = m_children.begin();
    for (; it != m_children.end() && (*it)->m_zOrder < 0; ++it) {
        (*it)->visit(renderer, world);
    }
    draw(renderer, world);
    for (; it != m_children.end(); ++it) {
        (*it)->visit(renderer, world);
    }
}

} // namespace engine
