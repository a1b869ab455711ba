/*
 * Builds an engine over the driver's in-memory services and passes frames and touches on to it.
 * Nothing runs between calls, so a test decides how many frames separate a touch from what it
 * checks.
 */
#include "engine/backends/memory/MemoryDriver.hpp"

#include "engine/core/Scene.hpp"

#include <cmath>

namespace engine::memory {

namespace {
constexpr int kTouchId = 0;
} // namespace

MemoryDriver::MemoryDriver(Size visibleSize) {
    // The renderer stays detached: a test that wants the draws recorded attaches it.
    EngineServices services;
    services.resources = &resources;
    services.audio = &audio;
    services.store = &store;
    services.ads = &ads;
    services.log = &log;
    m_engine = std::make_unique<Engine>(visibleSize, services);
}

// The engine holds pointers to the services; m_engine is declared after them, so it is destroyed
// first.
MemoryDriver::~MemoryDriver() = default;

Scene* MemoryDriver::scene() const {
    return m_engine->director().runningScene();
}

void MemoryDriver::step(double dt) {
    m_engine->frame(dt);
}

void MemoryDriver::advance(double seconds) {
    // The fraction lost in rounding is not carried over to the next call.
    const long long frames = std::llround(seconds * kFramesPerSecond);
    for (long long i = 0; i < frames; ++i) {
        step(kFrameSeconds);
    }
}

void MemoryDriver::touchDown(Vec2 p) {
    m_engine->touchBegan(kTouchId, p);
}

void MemoryDriver::touchMove(Vec2 p) {
    m_engine->touchMoved(kTouchId, p);
}

void MemoryDriver::touchUp(Vec2 p) {
    m_engine->touchEnded(kTouchId, p);
}

void MemoryDriver::tap(Vec2 p) {
    touchDown(p);
    touchUp(p);
}

} // namespace engine::memory
