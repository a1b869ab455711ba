#pragma once

#include "engine/core/Action.hpp"

#include <memory>

namespace engine {

// Pure easing curves of progress t in [0, 1]; the back curves overshoot by the classic 1.70158.
namespace easing {
[[nodiscard]] float backIn(float t);
[[nodiscard]] float backOut(float t);
[[nodiscard]] float backInOut(float t);
} // namespace easing

// Wraps one interval action (a move-to, in this game) and reshapes its progress with an easing curve.
class EaseAction : public IntervalAction {
public:
    using Curve = float (*)(float);
    EaseAction(std::unique_ptr<IntervalAction> inner, Curve curve);
    void update(float t) override;

protected:
    void begin(Node& target) override;

private:
    std::unique_ptr<IntervalAction> m_inner;
    Curve m_curve;
};

struct EaseBackIn {
    static std::unique_ptr<EaseAction> create(std::unique_ptr<IntervalAction> inner);
};
struct EaseBackOut {
    static std::unique_ptr<EaseAction> create(std::unique_ptr<IntervalAction> inner);
};
struct EaseBackInOut {
    static std::unique_ptr<EaseAction> create(std::unique_ptr<IntervalAction> inner);
};

} // namespace engine
