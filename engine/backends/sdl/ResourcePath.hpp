#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::sdl {

// The file a resource name stands for inside a resource folder, or nullopt when the name could reach
// anything else. A name is one or more '/'-separated parts, none empty, "." or ".."; absolute names,
// backslashes and control characters are refused. So no name, however it was put together, opens a file
// outside the folder through the name itself. An empty folder holds nothing. (Links inside the folder are
// trusted: the folder is ours.)
[[nodiscard]] std::optional<std::filesystem::path> resolveResourcePath(const std::filesystem::path& folder,
                                                                       std::string_view name);

} // namespace engine::sdl
