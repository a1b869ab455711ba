/*
 * Writes the files of a pack below one folder and refuses to make the same name twice. Pictures
 * are turned from premultiplied floats into straight RGBA bytes, then saved as PNG by png() or
 * encoded as QOI by picture(). picture() and copy() pass their content to bytes(), and both
 * bytes() and png() go through prepare(), which records the name and creates the folders before a
 * file is opened. Failures are thrown.
 */
#include "tools/respack/PackWriter.hpp"

#include "engine/pack/PackNames.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#define QOI_NO_STDIO
#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace respack {

namespace {

// Adding 0.5 before the cut rounds to nearest: 0.5 becomes 128, and 1.0 becomes 255.
Uint8 toByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::string readAll(const std::filesystem::path& path) {
    // Opened at its end, so that tellg() gives the size to allocate before seeking back to the
    // start.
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

// Straight-alpha RGBA bytes, row 0 first. A fully transparent pixel keeps no colour, so the bytes are
// stable.
std::vector<Uint8> straightRgba(const Image& image) {
    std::vector<Uint8> bytes(static_cast<std::size_t>(image.width()) *
                             static_cast<std::size_t>(image.height()) * 4);
    Uint8* out = bytes.data();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, out += 4) {
            const Pixel& p = image.at(x, y);
            const Uint8 a = toByte(p.a);
            // The test is on the rounded byte, so a coverage of 0.001 also counts as transparent,
            // and p.a is never zero in the division. For p.r = 0.25 and p.a = 0.5 the straight red
            // is 0.5, stored as 128.
            const float inverse = a == 0 ? 0.0f : 1.0f / p.a;
            out[0] = a == 0 ? 0 : toByte(p.r * inverse);
            out[1] = a == 0 ? 0 : toByte(p.g * inverse);
            out[2] = a == 0 ? 0 : toByte(p.b * inverse);
            out[3] = a;
        }
    }
    return bytes;
}

// Releases the encoder's buffer with the library's own macro, also when bytes() throws.
struct QoiFree {
    void operator()(void* data) const { QOI_FREE(data); }
};

} // namespace

PackWriter::PackWriter(std::filesystem::path folder)
    : m_folder(std::move(folder)) {}

std::filesystem::path PackWriter::prepare(const std::string& name) {
    // The name is recorded before anything is written, so a name whose write failed still counts
    // as made.
    if (!m_written.insert(name).second) {
        throw std::runtime_error("the file " + name + " is made twice");
    }
    const std::filesystem::path path = m_folder / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void PackWriter::png(const std::string& name, const Image& image) {
    const std::filesystem::path path = prepare(name);
    std::vector<Uint8> pixels = straightRgba(image);
    // The surface borrows the pixel memory instead of copying it, so the vector must outlive the
    // surface. RGBA32 means the byte order R, G, B, A on every platform, as straightRgba() lays it
    // out.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width(), image.height(),
                                                              32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error("cannot make a surface for " + name + ": " + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

void PackWriter::picture(const std::string& askedName, const Image& image) {
    const std::string stored = engine::pack::storedName(askedName);
    const std::vector<Uint8> pixels = straightRgba(image);
    const qoi_desc description{static_cast<unsigned int>(image.width()),
                               static_cast<unsigned int>(image.height()), 4, QOI_SRGB};
    int size = 0;
    const std::unique_ptr<void, QoiFree> encoded(qoi_encode(pixels.data(), &description, &size));
    if (!encoded || size <= 0) {
        throw std::runtime_error("cannot encode " + stored + " as QOI");
    }
    bytes(stored, std::string(static_cast<const char*>(encoded.get()), static_cast<std::size_t>(size)));
    // Comes after bytes() has returned, so an exception before this point leaves the older copy in
    // place.
    removeOlderCopy(askedName, stored);
}

// A file of the asked name left by an older pack (a PNG, a font under the game's name for it) would be
// read in place of the stored one once that is gone.
void PackWriter::removeOlderCopy(const std::string& askedName, const std::string& stored) {
    // When both names are equal, removing the asked one would delete the file just written. A file
    // that does not exist is no error, and other failures to remove are ignored.
    if (stored != askedName) {
        std::error_code ignored;
        std::filesystem::remove(m_folder / askedName, ignored);
    }
}

void PackWriter::bytes(const std::string& name, const std::string& content) {
    const std::filesystem::path path = prepare(name);
    // Binary mode keeps line-end bytes untouched, and an existing file is replaced whole.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void PackWriter::copy(const std::string& name, const std::filesystem::path& source) {
    m_read.insert(source);
    bytes(name, readAll(source));
    // Here the caller gives the stored name, so the asked one is derived from it, the reverse of
    // picture().
    removeOlderCopy(engine::pack::askedName(name), name);
}

} // namespace respack
