/*
 * Feeds sequences of window changes to a fresh LifecycleTracker and compares the call it returns
 * for each one. Losing focus or being minimised, whichever comes first, gives Background;
 * Foreground follows only when the window is both focused and restored.
 */
#include "shell/LifecycleTracker.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace shell {
namespace {

using enum WindowChange;
constexpr LifecycleCall B = LifecycleCall::Background;
constexpr LifecycleCall F = LifecycleCall::Foreground;
constexpr LifecycleCall N = LifecycleCall::None;

// The two lists run in step: calls[i] is the answer to changes[i], with N where no handler is due.
struct Case {
    const char* name;
    std::vector<WindowChange> changes;
    std::vector<LifecycleCall> calls;
};

TEST(LifecycleTracker, OnlyRealChangesCallAHandlerAndTheyAlternate) {
    const std::vector<Case> cases = {
        {"focus gained at start changes nothing", {FocusGained}, {N}},
        {"restored at start changes nothing", {Restored}, {N}},
        {"focus lost and back", {FocusLost, FocusGained}, {B, F}},
        {"minimise loses focus too: one pause", {FocusLost, Minimized, Restored, FocusGained}, {B, N, N, F}},
        {"minimised before the focus goes", {Minimized, FocusLost, FocusGained, Restored}, {B, N, N, F}},
        {"repeated events", {Minimized, Minimized, Restored, Restored}, {B, N, F, N}},
        {"still without focus after restore", {FocusLost, Minimized, Restored}, {B, N, N}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tracker counts as focused and not minimised, which is why a first FocusGained or
        // Restored returns N.
        LifecycleTracker tracker;
        std::vector<LifecycleCall> calls;
        for (const WindowChange change : c.changes) {
            calls.push_back(tracker.onWindowChange(change));
        }
        EXPECT_EQ(calls, c.calls);
    }
}

} // namespace
} // namespace shell
