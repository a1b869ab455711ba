#include "shell/FixedStepClock.hpp"

#include <cmath>

namespace shell {

namespace {
// Float sums of 1/60 fall a hair short of a whole step; this much short still counts as one.
constexpr double kStepTolerance = 1e-9;
} // namespace

int FixedStepClock::advance(double seconds) {
    if (seconds > 0.0 && std::isfinite(seconds)) {
        m_pending += seconds;
    }
    int steps = 0;
    while (m_pending + kStepTolerance >= kStep && steps < kMaxStepsPerFrame) {
        m_pending -= kStep;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame && m_pending >= kStep) {
        m_pending = std::fmod(m_pending, kStep);
    }
    if (m_pending < 0.0) {
        m_pending = 0.0;
    }
    return steps;
}

} // namespace shell
