/*
 * Checks a resource name purely as text, then joins it to the folder one part at a time. The disk
 * is never consulted, so a returned path may name nothing that exists.
 */
#include "engine/backends/sdl/ResourcePath.hpp"

namespace engine::sdl {

namespace {

bool isAcceptablePart(std::string_view part) {
    return !part.empty() && part != "." && part != "..";
}

bool hasForbiddenCharacter(std::string_view name) {
    for (const char c : name) {
        // In a signed char, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || byte < 0x20 || byte == 0x7f) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::filesystem::path> resolveResourcePath(const std::filesystem::path& folder,
                                                         std::string_view name) {
    // An empty folder is no folder; a name resolved against it would reach the current directory.
    if (folder.empty() || name.empty() || name.front() == '/' || hasForbiddenCharacter(name)) {
        return std::nullopt;
    }
    std::filesystem::path resolved = folder;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!isAcceptablePart(part)) {
            return std::nullopt;
        }
        resolved /= std::filesystem::path(std::string(part));
        if (slash == std::string_view::npos) {
            return resolved;
        }
        // For "a/b" this moves from 0 to 2. For "a/" it equals the name's length, so the next part
        // is empty and the name is refused.
        start = slash + 1;
    }
}

} // namespace engine::sdl
