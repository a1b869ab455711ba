#include "engine/core/Director.hpp"

#include "engine/core/AutoreleasePool.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Timer.hpp"
#include "engine/services/Renderer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Each tile of a tiled fade fades within this share of the transition; the front sweeps the rest.
constexpr double kTileFadeShare = 0.35;

void collectPreOrder(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->children()) {
        collectPreOrder(child, out);
    }
}

} // namespace

Director::Director(EngineContext& context)
    : m_context(context) {
    m_context.setNodeWatcher(&m_dispatcher);
}

Director::~Director() {
    releaseScenes();
    m_context.setNodeWatcher(nullptr);
}

Size Director::visibleSize() const {
    return m_context.visibleSize();
}

bool Director::isInTick() const {
    return m_context.isInTick();
}

void Director::takeFromPool(Scene* scene) {
    if (scene->isAutoreleased()) {
        m_context.pool().forget(scene);
        scene->releaseFromPool();
    }
}

void Director::setView(std::unique_ptr<DrawingView> view) {
    m_view = std::move(view);
}

void Director::releaseScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    scene->setRunning(false);
    delete scene;
}

void Director::releaseScenes() {
    m_dispatcher.setRoot(nullptr);
    releaseScene(m_outgoing);
    m_outgoing = nullptr;
    releaseScene(m_running);
    m_running = nullptr;
    m_pending = nullptr;
}

void Director::runWithScene(Scene* scene) {
    if (m_running != nullptr) {
        replaceScene(scene);
        return;
    }
    if (scene == nullptr) {
        diagnostic("director: asked to run no scene; ignored");
        return;
    }
    takeFromPool(scene);
    m_running = scene;
    m_dispatcher.setRoot(m_running);
    m_running->setRunning(true);
}

void Director::replaceScene(Scene* scene) {
    replaceScene(scene, Transition{});
}

void Director::replaceScene(Scene* scene, Transition transition) {
    if (scene == nullptr) {
        diagnostic("director: asked to replace the scene by no scene; ignored");
        return;
    }
    if (m_running == nullptr) {
        runWithScene(scene);
        return;
    }
    // The last request of a frame wins; an earlier pending scene stays in the pool and is freed with it.
    m_pending = scene;
    m_pendingTransition = transition;
}

bool Director::isInTransition() const {
    return m_outgoing != nullptr;
}

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    m_animating = true;
}

void Director::applyPendingScene() {
    if (m_pending == nullptr) {
        return;
    }
    Scene* incoming = m_pending;
    const Transition transition = m_pendingTransition;
    m_pending = nullptr;
    m_pendingTransition = {};
    if (isInTransition()) {
        finishTransition();
    }
    takeFromPool(incoming);
    Scene* old = m_running;
    m_running = incoming;
    m_dispatcher.setRoot(m_running);
    if (transition.kind == TransitionKind::None || transition.duration <= kTimeEpsilon) {
        releaseScene(old);
    } else {
        m_outgoing = old;
        m_transition = transition;
        m_transitionElapsed = 0.0;
    }
    m_running->setRunning(true);
}

void Director::finishTransition() {
    releaseScene(m_outgoing);
    m_outgoing = nullptr;
    m_transition = {};
    m_transitionElapsed = 0.0;
}

void Director::tick(double dt) {
    m_tickNodes.clear();
    if (m_outgoing != nullptr) {
        collectPreOrder(m_outgoing, m_tickNodes);
    }
    if (m_running != nullptr) {
        collectPreOrder(m_running, m_tickNodes);
    }
    m_context.setInTick(true);
    // Nodes removed by a callback are only detached until the pool drains, so the snapshot stays valid.
    // A node taken out of the scene earlier in this tick is no longer running: it waits from then on.
    for (Node* node : m_tickNodes) {
        if (node->isRunning()) {
            node->stepUpdate(static_cast<float>(dt));
        }
    }
    for (Node* node : m_tickNodes) {
        if (node->isRunning()) {
            node->stepTimers(dt);
        }
    }
    for (Node* node : m_tickNodes) {
        if (node->isRunning()) {
            node->stepActions(dt);
        }
    }
    for (Node* node : m_tickNodes) {
        node->commitPending();
    }
    m_context.setInTick(false);
    m_tickNodes.clear();

    if (isInTransition()) {
        m_transitionElapsed += dt;
        if (m_transitionElapsed >= m_transition.duration - kTimeEpsilon) {
            finishTransition();
        }
    }
}

void Director::mainLoop(double dt, Renderer* renderer) {
    if (!m_animating) {
        // The pool is not drained either: a scene asked for while stopped is still in it and must live
        // until the frame that shows it.
        return;
    }
    ++m_frames;
    // A replacement asked for since the last frame (by a touch, say) takes effect before the old scene
    // ticks again, so none of its timers can run once the player has left it.
    applyPendingScene();
    tick(dt);
    applyPendingScene();
    Node::releaseUnclaimed(m_context.pool());
    if (renderer != nullptr) {
        drawFrame(*renderer);
    }
}

void Director::drawFrame(Renderer& renderer) const {
    const Affine identity{};
    if (!isInTransition()) {
        renderer.beginFrame();
        if (m_running != nullptr) {
            m_running->visit(renderer, identity);
        }
        renderer.endFrame();
        return;
    }
    const double progress = std::clamp(m_transitionElapsed / m_transition.duration, 0.0, 1.0);
    const Rect frame{0.0f, 0.0f, visibleSize().width, visibleSize().height};
    if (m_transition.kind == TransitionKind::FadeThroughBlack) {
        renderer.beginFrame();
        const bool firstHalf = progress < 0.5;
        (firstHalf ? m_outgoing : m_running)->visit(renderer, identity);
        const double black = firstHalf ? progress * 2.0 : (1.0 - progress) * 2.0;
        renderer.fillRect(frame, Color4B{0, 0, 0, static_cast<std::uint8_t>(std::lround(255.0 * black))});
        renderer.endFrame();
        return;
    }
    // Tiled fades: the outgoing scene is captured once and drawn tile by tile over the incoming scene.
    renderer.beginCapture(0);
    m_outgoing->visit(renderer, identity);
    renderer.endCapture();
    renderer.beginFrame();
    m_running->visit(renderer, identity);
    drawTiles(renderer, progress);
    renderer.endFrame();
}

void Director::drawTiles(Renderer& renderer, double progress) const {
    const float tileW = visibleSize().width / static_cast<float>(kTransitionTilesX);
    const float tileH = visibleSize().height / static_cast<float>(kTransitionTilesY);
    for (int row = 0; row < kTransitionTilesY; ++row) {     // row 0 is the bottom row
        for (int col = 0; col < kTransitionTilesX; ++col) { // col 0 is the left column
            // Where the front reaches this tile, 0 (first) to 1 (last).
            double order = 0.0;
            if (m_transition.kind == TransitionKind::FadeTilesTopRight) {
                const double fromTopRight = (kTransitionTilesX - 1 - col) + (kTransitionTilesY - 1 - row);
                order = fromTopRight / static_cast<double>(kTransitionTilesX - 1 + kTransitionTilesY - 1);
            } else {
                order = static_cast<double>(kTransitionTilesY - 1 - row) /
                        static_cast<double>(kTransitionTilesY - 1);
            }
            const double start = order * (1.0 - kTileFadeShare);
            const double gone = std::clamp((progress - start) / kTileFadeShare, 0.0, 1.0);
            if (gone >= 1.0) {
                continue;
            }
            const Rect source{col * tileW, row * tileH, (col + 1) * tileW, (row + 1) * tileH};
            // A fading tile also shrinks towards its centre.
            const float shrink = static_cast<float>(gone) * 0.5f;
            const Rect target{source.minX + tileW * shrink * 0.5f, source.minY + tileH * shrink * 0.5f,
                              source.maxX - tileW * shrink * 0.5f, source.maxY - tileH * shrink * 0.5f};
            renderer.drawCapture(0, source, target,
                                 static_cast<std::uint8_t>(std::lround(255.0 * (1.0 - gone))));
        }
    }
}

} // namespace engine
