#pragma once

// How the resource pack stores what the game asks for: the pack's format, shared by the SDL resource
// provider, the pack generator and the tests; no SDL in it.
//
// The game asks for pictures by ".png" names; the pack holds them as QOI under the same name with ".qoi",
// which decodes several times faster than PNG and is just as lossless. The game asks for its fonts by the
// names its data gives (FontNames.hpp); the pack holds each under the file name of the font it is, as
// the font's own package installs it. A file of the asked name itself (a picture or font someone put into
// the folder by hand) is read where the stored one is not there.

#include "engine/pack/FontNames.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine::pack {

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

// The pack's file for a name the game asks for: "level1bg.png" is "level1bg.qoi", "fonts/arial.ttf" is
// "fonts/LiberationSans-Regular.ttf"; any other name is stored as it is.
[[nodiscard]] inline std::string storedName(std::string_view asked) {
    const auto* font = std::ranges::find(kFontNames, asked, &FontName::asked);
    if (font != kFontNames.end()) {
        return std::string(font->stored);
    }
    return detail::swapExtension(asked, kAskedPictureExtension, kStoredPictureExtension);
}

// The name the game asks for a file of the pack by: "level1bg.qoi" is asked for as "level1bg.png".
[[nodiscard]] inline std::string askedName(std::string_view stored) {
    const auto* font = std::ranges::find(kFontNames, stored, &FontName::stored);
    if (font != kFontNames.end()) {
        return std::string(font->asked);
    }
    return detail::swapExtension(stored, kStoredPictureExtension, kAskedPictureExtension);
}

} // namespace engine::pack
