/*
 * Wires an engine to the driver's own service objects and lets a test play it by hand. Time moves
 * through step, one engine frame a call, and advance repeats it. Touches go straight to the engine
 * under one fixed id, so they form a single finger.
 */
#include "engine/backends/headless/HeadlessDriver.hpp"

#include "engine/core/Scene.hpp"

#include <cmath>

namespace engine::headless {

namespace {
constexpr int kTouchId = 0;
constexpr double kFramesPerSecond = 60.0;
} // namespace

HeadlessDriver::HeadlessDriver(Size visibleSize) {
    // The renderer stays detached: a test that wants the draws recorded attaches it.
    EngineServices services;
    services.resources = &resources;
    services.audio = &audio;
    services.store = &store;
    services.ads = &ads;
    services.log = &log;
    m_engine = std::make_unique<Engine>(visibleSize, services);
}

HeadlessDriver::~HeadlessDriver() = default;

Scene* HeadlessDriver::scene() const {
    return m_engine->director().runningScene();
}

void HeadlessDriver::step(double dt) {
    m_engine->frame(dt);
}

void HeadlessDriver::advance(double seconds) {
    // Rounds to the nearest whole frame: 0.25 s gives 15, 0.01 s (0.6) gives 1. A negative time
    // runs none.
    const long long frames = std::llround(seconds * kFramesPerSecond);
    for (long long i = 0; i < frames; ++i) {
        step(kFrame);
    }
}

void HeadlessDriver::touchDown(Vec2 p) {
    m_engine->touchBegan(kTouchId, p);
}

void HeadlessDriver::touchMove(Vec2 p) {
    m_engine->touchMoved(kTouchId, p);
}

void HeadlessDriver::touchUp(Vec2 p) {
    m_engine->touchEnded(kTouchId, p);
}

void HeadlessDriver::tap(Vec2 p) {
    touchDown(p);
    touchUp(p);
}

} // namespace engine::headless
