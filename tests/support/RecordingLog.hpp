#pragma once

// A log that keeps its lines as plain fields, for tests that read them directly.

#include "engine/services/LogSink.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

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

} // namespace test_support
