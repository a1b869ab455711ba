#pragma once

// Small helpers shared by the tests of the desktop services.

#include "engine/services/LogSink.hpp"
#include "tests/support/TempFolder.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace desktop_test {

// Keeps every line it is given, by kind.
class RecordingLog final : public engine::LogSink {
public:
    void gameLine(std::string_view line) override { game.emplace_back(line); }
    void androidLine(engine::LogPriority, std::string_view tag, std::string_view line) override {
        game.push_back(std::string(tag) + ": " + std::string(line));
    }
    void diagnostic(std::string_view line) override { diagnostics.emplace_back(line); }

    std::vector<std::string> game;
    std::vector<std::string> diagnostics;
};

// The shared temporary folder and file helpers, under the names these tests have always used.
using test_support::readFile;
using test_support::TempFolder;
using test_support::writeFile;

} // namespace desktop_test
