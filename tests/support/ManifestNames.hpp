#pragma once

// The resource manifest as the tests read it, apart from the generator's own reader, so that a fault
// there cannot hide itself.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

// The names of the manifest in file order: one a line, blank lines and lines starting with '#' left out.
// Empty when the file cannot be read.
inline std::vector<std::string> manifestNames(const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const auto last = line.find_last_not_of(" \t\r");
        names.push_back(line.substr(first, last - first + 1));
    }
    return names;
}

} // namespace test_support
