#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Transition.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class EngineContext;
class Node;
class Renderer;
class Scene;

// The drawing surface the director draws into (the shell's window or off-screen surface).
class DrawingView {
public:
    explicit DrawingView(std::string name, Size frameSize = {})
        : m_name(std::move(name))
        , m_frameSize(frameSize) {}
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] Size frameSize() const { return m_frameSize; }

private:
    std::string m_name;
    Size m_frameSize;
};

// Runs one scene at a time and changes scenes. A replacement asked for during a frame takes effect before
// that frame is drawn; the old scene is then released with all its nodes, listeners, actions and timers.
class Director {
public:
    // Runs on the engine's context: its pool, its visible size, its tick state.
    explicit Director(EngineContext& context);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The visible size in points; the visible origin is always (0, 0).
    [[nodiscard]] Size visibleSize() const;
    [[nodiscard]] Vec2 visibleOrigin() const { return {}; }

    [[nodiscard]] DrawingView* view() const { return m_view.get(); }
    void setView(std::unique_ptr<DrawingView> view);

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, Transition transition);
    [[nodiscard]] Scene* runningScene() const { return m_running; }
    // The scene being replaced while a transition runs, else null.
    [[nodiscard]] Scene* outgoingScene() const { return m_outgoing; }
    // The kind of the transition that runs now; None while none runs.
    [[nodiscard]] TransitionKind transitionKind() const { return m_transition.kind; }
    [[nodiscard]] bool isInTransition() const;

    // The app went to the background and back: while stopped, frames neither tick nor draw.
    void stopAnimation();
    void startAnimation();
    [[nodiscard]] bool isAnimating() const { return m_animating; }

    [[nodiscard]] EventDispatcher& eventDispatcher() { return m_dispatcher; }

    // One frame of the given length: per-frame updates, timers, then actions; then a pending scene change;
    // then the autoreleased nodes nobody took are freed; then (with a renderer) the frame is drawn.
    void mainLoop(double dt, Renderer* renderer);
    // Releases the running and outgoing scenes (engine shutdown).
    void releaseScenes();
    // Draws what the running scene (or the transition) shows now; drawing changes nothing, so a frame
    // that nobody looks at need not be drawn.
    void drawFrame(Renderer& renderer) const;
    [[nodiscard]] bool isInTick() const;
    [[nodiscard]] unsigned long long frameCount() const { return m_frames; }

private:
    void tick(double dt);
    void applyPendingScene();
    void finishTransition();
    void drawTiles(Renderer& renderer, double progress) const;
    static void releaseScene(Scene* scene);
    void takeFromPool(Scene* scene);

    std::vector<Node*> m_tickNodes;

    EngineContext& m_context;
    std::unique_ptr<DrawingView> m_view;
    // Owned: released (onExit, then deleted) when replaced.
    Scene* m_running = nullptr;
    Scene* m_outgoing = nullptr;
    Scene* m_pending = nullptr;
    Transition m_pendingTransition{};
    Transition m_transition{};
    double m_transitionElapsed = 0.0;
    bool m_animating = true;
    unsigned long long m_frames = 0;
    EventDispatcher m_dispatcher;
};

} // namespace engine
