#pragma once

namespace shell {

// What happened to the window, as far as the game's life cycle cares.
enum class WindowChange { Minimized, Restored, FocusLost, FocusGained };

// Which application handler a window change calls for.
enum class LifecycleCall { None, Background, Foreground };

// The app is in the foreground while its window is neither minimised nor without focus. Only a real
// change of that calls a handler, so that background and foreground always alternate (minimising
// loses focus too, and must not pause twice).
class LifecycleTracker {
public:
    [[nodiscard]] LifecycleCall onWindowChange(WindowChange change);
    [[nodiscard]] bool inForeground() const { return !m_minimized && m_focused; }

private:
    // The app launches in the foreground; a window manager that never reports focus keeps it there.
    bool m_minimized = false;
    bool m_focused = true;
};

} // namespace shell
