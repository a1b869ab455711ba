/*
 * Reads the list of expected file names into a sorted set and compares it with the set of names a
 * run wrote.
 */
#include "tools/respack/Manifest.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace respack {

namespace {

// Carriage returns count as blanks, so a file with Windows line endings gives the same names.
std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

} // namespace

std::set<std::string> readManifest(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the manifest " + path.string());
    }
    std::set<std::string> names;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so the number in the error is the line's real place in
        // the file.
        ++number;
        const std::string name = trimmed(line);
        if (name.empty() || name.front() == '#') {
            continue;
        }
        if (!names.insert(name).second) {
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + name +
                                     " is listed twice");
        }
    }
    return names;
}

ManifestDifference compareWithManifest(const std::set<std::string>& manifest,
                                       const std::set<std::string>& written) {
    ManifestDifference difference;
    // set_difference needs both ranges sorted alike, which std::set provides. With manifest {a, b}
    // and written {b, c}, missing is {a} and unlisted is {c}.
    std::set_difference(manifest.begin(), manifest.end(), written.begin(), written.end(),
                        std::back_inserter(difference.missing));
    std::set_difference(written.begin(), written.end(), manifest.begin(), manifest.end(),
                        std::back_inserter(difference.unlisted));
    return difference;
}

} // namespace respack
