#include "tests/evidence/harness/MemoryGame.hpp"

#include "engine/core/Application.hpp"
#include "game/app/launch_entry.hpp"
#include "game/state/game_state.hpp"

#include <cstdio>
#include <cstdlib>

namespace evidence {

namespace {

// The one boolean of the saved keys; the others are integers.
bool isBoolKey(const std::string& key) {
    return key == game_keys::isRunMoreThanOnce;
}

} // namespace

MemoryGame::MemoryGame(const SavedProgress& saved, engine::Size visible)
    : m_driver(visible) {
    reset_game_state_for_new_process();
    engine::memory::MemoryStore& store = m_driver.store;
    for (const auto& [key, value] : saved) {
        if (isBoolKey(key)) {
            store.setBool(key, value != 0);
        } else {
            store.setInt(key, value);
        }
    }
    if (!saved.empty()) {
        store.flush();
    }
    store.clearJournal();
    launch_entry(nullptr, nullptr);
    m_application = engine::Application::instance();
    if (m_application == nullptr) {
        std::fputs("the launch entry made no application\n", stderr);
        std::abort();
    }
    m_application->configureSurfaceAttributes();
    m_application->onLaunch();
}

MemoryGame::~MemoryGame() {
    // The launch entry hands the application to the process; a relaunch in the same process ends it here.
    delete m_application;
}

void MemoryGame::clearRecords() {
    m_driver.audio.clear();
    m_driver.ads.clear();
    m_driver.log.clear();
    m_driver.store.clearJournal();
}

SavedProgress allLevelsOpen(int hints) {
    return {{game_keys::isRunMoreThanOnce, 1},
            {game_keys::HINTS, hints},
            {game_keys::Get_Level, 9},
            {game_keys::Get_Current_Level, 8}};
}

} // namespace evidence
