#pragma once

// What the store's crash runs share: saves written from a table of values, and a child process killed
// part way through its work, as a phone kills a game in the middle of a save.

#include "engine/backends/desktop/FileKeyValueStore.hpp"
#include "engine/backends/memory/MemoryServices.hpp"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

// Sets every value of the table in the store, each by its own type; nothing is flushed.
inline void setAll(engine::desktop::FileKeyValueStore& store, const engine::desktop::StoreValues& values) {
    for (const auto& [key, value] : values) {
        if (value.type == engine::desktop::StoreType::Bool) {
            store.setBool(key, value.value != 0);
        } else {
            store.setInt(key, value.value);
        }
    }
}

// Opens the store at `path` and saves each table in turn, one flush per table.
inline void saveInTurn(const std::filesystem::path& path,
                       std::initializer_list<engine::desktop::StoreValues> saves) {
    engine::memory::CapturingLog log;
    engine::desktop::FileKeyValueStore store(path, log);
    for (const engine::desktop::StoreValues& values : saves) {
        setAll(store, values);
        store.flush();
    }
}

// Runs `work` in a forked child and kills the child with SIGKILL after `delayMicroseconds`, wherever its
// work has got to. The child ends with _exit whatever `work` does, so it never runs on into the test.
inline void killPartWay(int delayMicroseconds, const std::function<void()>& work) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(delayMicroseconds));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

} // namespace test_support
