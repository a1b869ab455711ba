#pragma once

#include <functional>
#include <string>

namespace engine {

// Callback of a timer; receives the time since its previous run (the interval, for a steady clock).
using TimerCallback = std::function<void(float)>;

// One timer of a node. Owned by the node: it ends with the node.
struct Timer {
    std::string key;
    TimerCallback callback;
    double interval = 0.0;
    double elapsed = 0.0;
    bool repeat = true;
    // Cancelled timers are dropped after the tick, so callbacks may cancel any timer safely.
    bool cancelled = false;
    // Registered during a tick: starts gathering time at the next tick.
    bool pending = false;
};

// Two times closer than this count as equal, so that 60 steps of 1/60 s make exactly one second.
inline constexpr double kTimeEpsilon = 1e-6;

} // namespace engine
