#pragma once

// Small helpers for the SDL back-end tests: a temporary folder and pictures written into it.

#include "tests/support/TempFolder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>
// QoiDecoder.test.cpp holds the reference QOI code.
#include <qoi.h>

namespace sdltest {

using test_support::TempFolder;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Writes a PNG whose pixel (x, y) (y down) is colourAt(x, y).
inline bool writePng(const std::filesystem::path& file, int width, int height,
                     const std::function<Rgba(int, int)>& colourAt) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgba c = colourAt(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    std::filesystem::create_directories(file.parent_path());
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

inline bool writeSolidPng(const std::filesystem::path& file, int width, int height, Rgba colour) {
    return writePng(file, width, height, [colour](int, int) { return colour; });
}

// Writes a QOI picture, as the pack generator does, whose pixel (x, y) (y down) is colourAt(x, y).
inline bool writeQoi(const std::filesystem::path& file, int width, int height,
                     const std::function<Rgba(int, int)>& colourAt) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = colourAt(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    const qoi_desc description{static_cast<unsigned>(width), static_cast<unsigned>(height), 4, QOI_SRGB};
    int size = 0;
    const std::unique_ptr<void, decltype(&std::free)> encoded(qoi_encode(pixels.data(), &description, &size),
                                                              &std::free);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(static_cast<const char*>(encoded.get()), size);
    return encoded != nullptr && static_cast<bool>(out);
}

inline bool writeSolidQoi(const std::filesystem::path& file, int width, int height, Rgba colour) {
    return writeQoi(file, width, height, [colour](int, int) { return colour; });
}

// A system font from a Debian package the project installs (fonts-liberation2).
inline const std::filesystem::path kSystemFont =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

} // namespace sdltest
