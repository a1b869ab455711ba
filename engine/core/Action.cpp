#include "engine/core/Action.hpp"

#include "engine/core/Timer.hpp"

#include <algorithm>

namespace engine {

IntervalAction::IntervalAction(double duration)
    : m_duration(std::max(duration, 0.0)) {}

void IntervalAction::start(Node& target) {
    m_target = &target;
    m_elapsed = 0.0;
    m_done = false;
    begin(target);
}

double IntervalAction::step(double dt) {
    if (m_done || m_target == nullptr) {
        return dt;
    }
    m_elapsed += dt;
    // The epsilon lets a whole number of frames finish an action whose length they add up to, despite
    // rounding in the sum.
    if (m_elapsed >= m_duration - kTimeEpsilon) {
        m_done = true;
        // The end state is applied at exactly t = 1, so it does not depend on the step size.
        update(1.0f);
        return std::max(m_elapsed - m_duration, 0.0);
    }
    update(static_cast<float>(m_elapsed / m_duration));
    return 0.0;
}

} // namespace engine
