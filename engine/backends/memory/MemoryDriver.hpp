#pragma once

#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FrameRate.hpp"

#include <memory>

namespace engine {
class Scene;
}

namespace engine::memory {

// An engine on in-memory services for tests: a visible size, one clock stepped by hand, touches injected.
// Nothing reads the wall clock.
class MemoryDriver {
public:
    explicit MemoryDriver(Size visibleSize = {1024, 768});
    ~MemoryDriver();

    [[nodiscard]] Engine& engine() { return *m_engine; }
    [[nodiscard]] Scene* scene() const;

    // One frame of dt seconds.
    void step(double dt = kFrameSeconds);
    // Whole frames until `seconds` have passed (rounded to the nearest frame).
    void advance(double seconds);

    void touchDown(Vec2 p);
    void touchMove(Vec2 p);
    void touchUp(Vec2 p);
    // Down and up at once, between two frames.
    void tap(Vec2 p);

    MemoryResources resources;
    MemoryStore store;
    RecordingAudio audio;
    RecordingAds ads;
    CapturingLog log;
    RecordingRenderer renderer;

private:
    std::unique_ptr<Engine> m_engine;
};

} // namespace engine::memory
