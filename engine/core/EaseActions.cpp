#include "engine/core/EaseActions.hpp"

namespace engine {

namespace {

// How far the back curves pull away before heading for the end (about 10 % overshoot).
constexpr float kBackOvershoot = 1.70158f;
// The in-out curve stretches the overshoot so that each half pulls away as far as a whole back curve.
constexpr float kBackInOutStretch = 1.525f;

float backInPolynomial(float t) {
    constexpr float s = kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}

float backOutPolynomial(float t) {
    constexpr float s = kBackOvershoot;
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float backInOutPolynomial(float t) {
    constexpr float s = kBackOvershoot * kBackInOutStretch;
    float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// The ends are pinned: the polynomials land on 0 and 1 only up to rounding, and an eased move must end
// exactly on its target.
float withPinnedEnds(float t, float (*polynomial)(float)) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return polynomial(t);
}

} // namespace

namespace easing {

float backIn(float t) {
    return withPinnedEnds(t, backInPolynomial);
}

float backOut(float t) {
    return withPinnedEnds(t, backOutPolynomial);
}

float backInOut(float t) {
    return withPinnedEnds(t, backInOutPolynomial);
}

} // namespace easing

EaseAction::EaseAction(std::unique_ptr<IntervalAction> inner, Curve curve)
    : IntervalAction(inner ? inner->duration() : 0.0)
    , m_inner(std::move(inner))
    , m_curve(curve) {}

void EaseAction::begin(Node& target) {
    // The inner action only reads its start values here; its progress is driven through update().
    if (m_inner) {
        m_inner->start(target);
    }
}

void EaseAction::update(float t) {
    if (m_inner) {
        m_inner->update(m_curve != nullptr ? m_curve(t) : t);
    }
}

std::unique_ptr<EaseAction> EaseBackIn::create(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseAction>(std::move(inner), &easing::backIn);
}

std::unique_ptr<EaseAction> EaseBackOut::create(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseAction>(std::move(inner), &easing::backOut);
}

std::unique_ptr<EaseAction> EaseBackInOut::create(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseAction>(std::move(inner), &easing::backInOut);
}

} // namespace engine
