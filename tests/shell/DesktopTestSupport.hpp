#pragma once

// Small helpers shared by the tests of the desktop services.

#include "engine/services/LogSink.hpp"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelk-tovin-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The whole file, or "" when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    std::array<char, 4096> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

} // namespace desktop_test
