/*
 * Turns a QOI file into plain RGBA bytes and, as a separate step, wraps those bytes in an SDL
 * surface. Failure at any stage shows as null pixels or a null surface, without an exception for a
 * failed pixel allocation.
 */
#include "engine/backends/sdl/DecodedPixels.hpp"

#include "engine/backends/sdl/QoiDecoder.hpp"
#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/backends/sdl/SdlPictureLoader.hpp"
#include "engine/backends/sdl/TranslucentArea.hpp"

#include <SDL.h>
#include <cstring>
#include <optional>

namespace engine::sdl {

DecodedPixels decodeQoiPixels(const std::filesystem::path& file, std::string& buffer) {
    DecodedPixels decoded;
    const std::optional<std::string_view> bytes = readResourceFile(file, kMaxQoiFileBytes, buffer);
    const std::optional<QoiSize> size = bytes ? qoiSize(*bytes) : std::nullopt;
    if (!size) {
        return decoded;
    }
    decoded.width = size->width;
    decoded.height = size->height;
    // Every pixel is written by the decoder: the memory needs no clearing first.
    decoded.pixels.reset(new (std::nothrow) std::uint8_t[decoded.bytes()]);
    // The null test must come first, as the decoder writes into this memory. A failed decode drops
    // the partly written pixels, but width and height stay set, so callers must test pixels.
    if (decoded.pixels == nullptr || !decodeQoi(*bytes, decoded.pixels.get(), decoded.pitch())) {
        decoded.pixels.reset();
        return decoded;
    }
    decoded.translucent = translucentArea(decoded.pixels.get(), decoded.width, decoded.height,
                                          decoded.pitch(), kRgba32AlphaMask);
    return decoded;
}

SurfacePtr borrowingSurface(const DecodedPixels& decoded) {
    if (decoded.pixels == nullptr) {
        return nullptr;
    }
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(decoded.pixels.get(), decoded.width, decoded.height,
                                                         32, decoded.pitch(), SDL_PIXELFORMAT_RGBA32));
}

SurfacePtr decodeQoiSurfaceFile(const std::filesystem::path& file, std::string& buffer) {
    const DecodedPixels decoded = decodeQoiPixels(file, buffer);
    const SurfacePtr borrowed = borrowingSurface(decoded);
    // The duplicate owns its pixels, which it needs because decoded is freed on return. borrowed,
    // declared later, is destroyed before the memory it points to.
    return borrowed != nullptr ? SurfacePtr(SDL_DuplicateSurface(borrowed.get())) : nullptr;
}

} // namespace engine::sdl
