/*
 * Supplies the timed changes a node can run: position, scale, rotation, opacity, tint and plain
 * waiting. begin() records the node's value at that moment, and update(t) computes the value for
 * progress t from that record and the target or delta, then writes it to the node. The result
 * depends on t alone and not on the value last written, so rounding does not pile up from frame to
 * frame. Anything else that sets the same property during the run is overwritten by the next
 * update.
 */
#include "engine/core/IntervalActions.hpp"

#include "engine/core/Node.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr int kChannelLevels = 256;
constexpr float kChannelMax = 255.0f;

// Eased progress may leave [0, 1]; a channel value cannot, so it is clamped rather than wrapped.
std::uint8_t clampedChannel(float value) {
    // Clamping comes before the cast because 260.4 would not fit in eight bits: it becomes 255,
    // and -3.2 becomes 0. Halves round away from zero, so 127.5 gives 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, kChannelMax)));
}

std::uint8_t lerpChannel(std::uint8_t from, std::uint8_t to, float t) {
    return clampedChannel(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
}

// A tint-by counts on past 255 back to 0, like an 8-bit register.
std::uint8_t wrappedChannel(std::uint8_t from, int delta, float t) {
    // The scaled delta is rounded before it is added: from 250 with delta 20 at t = 0.5 this is
    // 250 + 10 = 260, which wraps to 4.
    const long shifted = static_cast<long>(from) + std::lround(static_cast<float>(delta) * t);
    // In C++ the remainder keeps the sign of the dividend, so a negative sum needs the added 256:
    // -6 stays -6, becomes 250, and the second remainder leaves 250.
    const long wrapped = ((shifted % kChannelLevels) + kChannelLevels) % kChannelLevels;
    return static_cast<std::uint8_t>(wrapped);
}

} // namespace

std::unique_ptr<MoveTo> MoveTo::create(double duration, Vec2 target) {
    return std::make_unique<MoveTo>(duration, target);
}

MoveTo::MoveTo(double duration, Vec2 target)
    : IntervalAction(duration)
    , m_to(target) {}

void MoveTo::begin(Node& target) {
    // Read here and not in the constructor, so the move leaves from where the node stands when the
    // action begins.
    m_from = target.position();
}

void MoveTo::update(float t) {
    // std::lerp is exact at t = 1, so the node lands on its target to the last bit.
    target()->setPosition(Vec2{std::lerp(m_from.x, m_to.x, t), std::lerp(m_from.y, m_to.y, t)});
}

std::unique_ptr<ScaleTo> ScaleTo::create(double duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale);
}

std::unique_ptr<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(double duration, float scaleX, float scaleY)
    : IntervalAction(duration)
    , m_toX(scaleX)
    , m_toY(scaleY) {}

void ScaleTo::begin(Node& target) {
    m_fromX = target.scaleX();
    m_fromY = target.scaleY();
}

void ScaleTo::update(float t) {
    target()->setScale(std::lerp(m_fromX, m_toX, t), std::lerp(m_fromY, m_toY, t));
}

std::unique_ptr<RotateBy> RotateBy::create(double duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}

RotateBy::RotateBy(double duration, float degrees)
    : IntervalAction(duration)
    , m_delta(degrees) {}

void RotateBy::begin(Node& target) {
    m_from = target.rotation();
}

void RotateBy::update(float t) {
    // The angle is not reduced to one turn: 350 plus a delta of 20 ends at 370. Node reduces it
    // when it builds its transform.
    target()->setRotation(m_from + m_delta * t);
}

std::unique_ptr<FadeOut> FadeOut::create(double duration) {
    return std::make_unique<FadeOut>(duration);
}

FadeOut::FadeOut(double duration)
    : IntervalAction(duration) {}

void FadeOut::begin(Node& target) {
    m_from = static_cast<float>(target.opacity());
}

void FadeOut::update(float t) {
    // Progress beyond 1 would go below zero: from 200 at t = 1.05 the value is -10, which the
    // clamp turns into 0.
    target()->setOpacity(clampedChannel(std::lerp(m_from, 0.0f, t)));
}

std::unique_ptr<TintTo> TintTo::create(double duration, Color3B target) {
    return std::make_unique<TintTo>(duration, target);
}

TintTo::TintTo(double duration, Color3B target)
    : IntervalAction(duration)
    , m_to(target) {}

void TintTo::begin(Node& target) {
    m_from = target.color();
}

void TintTo::update(float t) {
    // Channels are interpolated separately: 100 towards 200 at t = 0.25 gives 125.
    target()->setColor(Color3B{lerpChannel(m_from.r, m_to.r, t), lerpChannel(m_from.g, m_to.g, t),
                               lerpChannel(m_from.b, m_to.b, t)});
}

std::unique_ptr<TintBy> TintBy::create(double duration, int deltaR, int deltaG, int deltaB) {
    return std::make_unique<TintBy>(duration, deltaR, deltaG, deltaB);
}

TintBy::TintBy(double duration, int deltaR, int deltaG, int deltaB)
    : IntervalAction(duration)
    , m_deltaR(deltaR)
    , m_deltaG(deltaG)
    , m_deltaB(deltaB) {}

void TintBy::begin(Node& target) {
    m_from = target.color();
}

void TintBy::update(float t) {
    // At t = 1 the whole delta has been added modulo 256, so a channel of 200 with delta 100 ends
    // at 44.
    target()->setColor(Color3B{wrappedChannel(m_from.r, m_deltaR, t), wrappedChannel(m_from.g, m_deltaG, t),
                               wrappedChannel(m_from.b, m_deltaB, t)});
}

std::unique_ptr<DelayTime> DelayTime::create(double duration) {
    return std::make_unique<DelayTime>(duration);
}

DelayTime::DelayTime(double duration)
    : IntervalAction(duration) {}

} // namespace engine
