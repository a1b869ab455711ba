#pragma once

// Whole files as bytes, for tests that write an input and read back what the code under test wrote.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace test_support {

// Replaces the file's content with the bytes; its folder must exist already.
inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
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

} // namespace test_support
