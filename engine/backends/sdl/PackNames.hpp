#pragma once

// How the resource pack stores what the game asks for. The game asks for pictures by ".png" names; the
// pack holds them as QOI under the same name with ".qoi", which decodes several times faster than PNG and
// is just as lossless. A ".png" file of the name itself (a picture someone put into the folder by hand)
// is read where the ".qoi" one is not there. Shared by the SDL resource provider, the pack generator and
// the tests; no SDL in it.

#include <string>
#include <string_view>

namespace engine::sdl {

inline constexpr std::string_view kAskedPictureExtension = ".png";
inline constexpr std::string_view kStoredPictureExtension = ".qoi";

// The file the generator writes last into a finished pack (a copy of its manifest): a folder holds the
// pack when it has this file, so a half-written pack or another folder is told apart from it.
inline constexpr const char* kPackStamp = "manifest.txt";

namespace detail {
[[nodiscard]] inline std::string swapExtension(std::string_view name, std::string_view from,
                                               std::string_view to) {
    std::string swapped(name);
    if (swapped.ends_with(from)) {
        swapped.replace(swapped.size() - from.size(), from.size(), to);
    }
    return swapped;
}
} // namespace detail

// The pack's file for a name the game asks for: "level1bg.png" is "level1bg.qoi"; any other name is
// stored as it is.
[[nodiscard]] inline std::string storedName(std::string_view asked) {
    return detail::swapExtension(asked, kAskedPictureExtension, kStoredPictureExtension);
}

// The name the game asks for a file of the pack by: "level1bg.qoi" is asked for as "level1bg.png".
[[nodiscard]] inline std::string askedName(std::string_view stored) {
    return detail::swapExtension(stored, kStoredPictureExtension, kAskedPictureExtension);
}

} // namespace engine::sdl
