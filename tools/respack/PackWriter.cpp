#include "tools/respack/PackWriter.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace respack {

namespace {

Uint8 toByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string content(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

} // namespace

PackWriter::PackWriter(std::filesystem::path folder)
    : m_folder(std::move(folder)) {}

std::filesystem::path PackWriter::prepare(const std::string& name) {
    if (!m_written.insert(name).second) {
        throw std::runtime_error("the file " + name + " is made twice");
    }
    const std::filesystem::path path = m_folder / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void PackWriter::png(const std::string& name, const Image& image) {
    const std::filesystem::path path = prepare(name);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error("cannot make a surface for " + name + ": " + SDL_GetError());
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < image.height(); ++y) {
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width(); ++x) {
            const Pixel& p = image.at(x, y);
            // PNG holds straight alpha; a fully transparent pixel keeps no colour, so the bytes are stable.
            const Uint8 a = toByte(p.a);
            const float inverse = a == 0 ? 0.0f : 1.0f / p.a;
            Uint8* out = row + static_cast<std::ptrdiff_t>(x) * 4;
            out[0] = a == 0 ? 0 : toByte(p.r * inverse);
            out[1] = a == 0 ? 0 : toByte(p.g * inverse);
            out[2] = a == 0 ? 0 : toByte(p.b * inverse);
            out[3] = a;
        }
    }
    SDL_UnlockSurface(surface);
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

void PackWriter::bytes(const std::string& name, const std::string& content) {
    const std::filesystem::path path = prepare(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void PackWriter::copy(const std::string& name, const std::filesystem::path& source) {
    m_read.insert(source);
    bytes(name, readAll(source));
}

} // namespace respack
