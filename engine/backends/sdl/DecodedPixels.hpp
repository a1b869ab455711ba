#pragma once

#include "engine/backends/sdl/SdlSurfacePtr.hpp"

#include <SDL_rect.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::sdl {

// A QOI picture decoded into memory of its own, four bytes R, G, B, A a pixel, rows width * 4 bytes
// apart: no SDL object in it, so the loader's thread makes it without touching anything SDL shares
// between threads (a surface's pixel format is one SDL keeps for the whole process).
struct DecodedPixels {
    int width = 0;
    int height = 0;
    // Null when the file was broken.
    std::unique_ptr<std::uint8_t[]> pixels;
    // Where the picture is not all fully opaque (translucentArea).
    SDL_Rect translucent{};

    [[nodiscard]] int pitch() const { return width * 4; }
    [[nodiscard]] std::size_t bytes() const {
        return static_cast<std::size_t>(pitch()) * static_cast<std::size_t>(height);
    }
};

// A QOI file read into `buffer` (readResourceFile) and decoded; pixels null when it is not a whole QOI
// picture. Any thread may call it.
[[nodiscard]] DecodedPixels decodeQoiPixels(const std::filesystem::path& file, std::string& buffer);

// An RGBA32 surface over the decoded pixels, which it borrows: they must outlive it. Null when SDL cannot
// make one or there are no pixels. The drawing thread's: it takes one of SDL's shared pixel formats.
[[nodiscard]] SurfacePtr borrowingSurface(const DecodedPixels& decoded);

// A QOI file decoded onto a surface of its own; null when broken (benchmarks, which compare with it).
[[nodiscard]] SurfacePtr decodeQoiSurfaceFile(const std::filesystem::path& file, std::string& buffer);

} // namespace engine::sdl
