#pragma once

// The whole game on the engine's in-memory driver, launched the way the shell launches it: the launch
// entry makes the application, the application's launch handler loads the saved progress and shows the
// title screen. One process's run of the game; a new object is a relaunch.

#include "engine/backends/memory/MemoryDriver.hpp"
#include "tests/evidence/harness/Player.hpp"

#include <map>
#include <string>

namespace engine {
class Application;
}

namespace evidence {

// Saved progress as MemoryStore::flushed() gives it: what a relaunch finds in the store.
using SavedProgress = std::map<std::string, int>;

class MemoryGame final : public Player {
public:
    // A first run when `saved` is empty; the store then holds `saved` as flushed values.
    explicit MemoryGame(const SavedProgress& saved = {}, engine::Size visible = {1024, 768});
    ~MemoryGame() override;
    MemoryGame(const MemoryGame&) = delete;
    MemoryGame& operator=(const MemoryGame&) = delete;

    [[nodiscard]] engine::memory::MemoryDriver& driver() { return m_driver; }
    [[nodiscard]] engine::Director& director() override { return m_driver.engine().director(); }
    void tap(engine::Vec2 point) override { m_driver.tap(point); }
    void advance(double seconds) override { m_driver.advance(seconds); }
    [[nodiscard]] engine::Application& application() { return *m_application; }

    // Forgets the recorded calls and log lines, so a long run does not keep them all.
    void clearRecords();

private:
    engine::memory::MemoryDriver m_driver;
    engine::Application* m_application = nullptr;
};

// Every level open: what a player has after completing levels 3 to 9 in order.
[[nodiscard]] SavedProgress allLevelsOpen(int hints = 3);

} // namespace evidence
