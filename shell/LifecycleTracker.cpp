/*
 * Folds window events into two flags and reports a call only when their combined state flips.
 */
#include "shell/LifecycleTracker.hpp"

namespace shell {

LifecycleCall LifecycleTracker::onWindowChange(WindowChange change) {
    const bool wasForeground = inForeground();
    switch (change) {
    case WindowChange::Minimized:
        m_minimized = true;
        break;
    case WindowChange::Restored:
        m_minimized = false;
        break;
    case WindowChange::FocusLost:
        m_focused = false;
        break;
    case WindowChange::FocusGained:
        m_focused = true;
        break;
    }
    // Minimized gives Background; a FocusLost after it gives None, and Restored alone still gives
    // None until FocusGained.
    if (wasForeground == inForeground()) {
        return LifecycleCall::None;
    }
    return inForeground() ? LifecycleCall::Foreground : LifecycleCall::Background;
}

} // namespace shell
