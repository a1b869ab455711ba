#pragma once

#include "engine/core/FrameRate.hpp"

namespace shell {

// Turns the wall-clock time between two displayed frames into whole engine frames. The engine
// only ever sees the fixed step; time left over waits for the next frame, and after a stall (a dragged
// window, a breakpoint) at most a few steps run and the rest is dropped, so the game slows down instead
// of racing to catch up.
class FixedStepClock {
public:
    static constexpr double kStep = engine::kFrameSeconds;
    static constexpr int kMaxStepsPerFrame = 4;

    // Adds elapsed seconds (negative counts as none) and returns the steps due now.
    [[nodiscard]] int advance(double seconds);
    // Forgets gathered time, as when coming back from the background.
    void reset() { m_pending = 0.0; }
    [[nodiscard]] double pending() const { return m_pending; }

private:
    double m_pending = 0.0;
};

} // namespace shell
