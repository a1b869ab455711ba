/*
 * Turns resource names into texture handles with sizes, or into plain text, looking only inside
 * one folder. Names are resolved by regularFile, and pictures and fonts try the pack's stored name
 * first. QOI and PNG pictures are registered by path once their header is accepted, while other
 * formats, rendered text and the checker become surfaces here and then textures at once through
 * adopt. The handles all come from m_textures, so releasing, measuring and prefetching are passed
 * straight on to it.
 */
#include "engine/backends/sdl/SdlResourceProvider.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/backends/sdl/ResourcePath.hpp"
#include "engine/pack/PackNames.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

namespace engine::sdl {

namespace {

std::optional<std::filesystem::path> regularFile(const std::filesystem::path& folder,
                                                 const std::string& name) {
    // An empty path means the name did not resolve inside the folder. The error_code overload
    // makes an unreadable or missing file answer false instead of throwing, and a directory is
    // turned down as well.
    auto path = resolveResourcePath(folder, name);
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        return std::nullopt;
    }
    return path;
}

// The pack's stored form of a picture or font first, then the asked name itself.
std::optional<std::filesystem::path> packFile(const std::filesystem::path& folder, const std::string& name) {
    if (auto stored = regularFile(folder, pack::storedName(name))) {
        return stored;
    }
    return regularFile(folder, name);
}

} // namespace

SdlResourceProvider::SdlResourceProvider(SDL_Renderer* renderer, std::filesystem::path folder, LogSink& log)
    : m_renderer(renderer)
    , m_folder(std::move(folder))
    , m_textures(renderer, log) {}

SdlResourceProvider::~SdlResourceProvider() = default;

namespace {

ImageData imageOf(TextureHandle handle, int width, int height) {
    ImageData image;
    image.handle = handle;
    image.width = width;
    image.height = height;
    return image;
}

} // namespace

// The surface is only borrowed and its size is read from it, while the new texture passes to
// m_textures. A null surface gives nullopt, so callers can hand over the result of a failed decode
// or text rendering unchecked.
std::optional<ImageData> SdlResourceProvider::adopt(const SurfacePtr& surface) {
    if (surface == nullptr) {
        return std::nullopt;
    }
    const int width = surface->w;
    const int height = surface->h;
    SDL_Rect translucent{};
    SDL_Texture* texture = SdlPictures::textureOf(m_renderer, surface, &translucent);
    if (texture == nullptr) {
        return std::nullopt;
    }
    return imageOf(m_textures.add(texture, translucent), width, height);
}

std::optional<ImageData> SdlResourceProvider::loadImage(const std::string& name) {
    const auto path = packFile(m_folder, name);
    if (!path) {
        return std::nullopt;
    }
    // QOI and PNG give their size in their first bytes: the decoding waits for the first draw. A header
    // refused is the file's last word: another decoder would take it at its word and the memory it claims.
    const PictureFileStart start = examinePictureFile(*path);
    switch (start.verdict) {
    case HeaderVerdict::Ours:
        return imageOf(m_textures.addFile(*path, start.header.format, name), start.header.width,
                       start.header.height);
    case HeaderVerdict::Refused:
        return std::nullopt;
    case HeaderVerdict::OtherFormat:
        break;
    }
    // Anything else SDL_image may still know: decoded now, and held to the sides ours are held to.
    const SurfacePtr surface(loadCheckedPicture(*path));
    // A null surface skips this test on purpose and becomes nullopt in adopt.
    if (surface != nullptr && (!acceptablePictureSide(static_cast<std::uint32_t>(surface->w)) ||
                               !acceptablePictureSide(static_cast<std::uint32_t>(surface->h)))) {
        return std::nullopt;
    }
    return adopt(surface);
}

std::optional<ImageData> SdlResourceProvider::renderText(const std::string& fontFile, float fontSize,
                                                         const std::string& text) {
    // Rounding NaN or infinity to an integer has no defined result, so such sizes are turned away
    // before lround.
    if (!std::isfinite(fontSize)) {
        return std::nullopt;
    }
    const auto path = packFile(m_folder, fontFile);
    if (!path) {
        return std::nullopt;
    }
    // For example 23.5 becomes 24, 0.2 rounds to 0 and is raised to 1, and 900 is lowered to 512.
    const int pixels = std::clamp(static_cast<int>(std::lround(fontSize)), kMinFontPixels, kMaxFontPixels);
    TTF_Font* font = m_fonts.font(*path, pixels);
    if (font == nullptr) {
        return std::nullopt;
    }
    if (text.empty()) {
        // Nothing to draw, but a label still has its line height: a transparent picture of no width.
        const SurfacePtr blank(SDL_CreateRGBSurfaceWithFormat(0, 1, std::max(1, TTF_FontHeight(font)), 32,
                                                              SDL_PIXELFORMAT_ARGB8888));
        // The surface is one pixel wide because a texture cannot have zero width; only the
        // reported width is then set to 0. With a line height of 30 the texture is 1 x 30 and the
        // label is told 0 x 30.
        auto image = adopt(blank);
        if (image) {
            image->width = 0;
        }
        return image;
    }
    const SDL_Color white{255, 255, 255, 255};
    return adopt(SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), white)));
}

void SdlResourceProvider::release(TextureHandle handle) {
    m_textures.release(handle);
}

std::size_t SdlResourceProvider::heldBytes(TextureHandle handle) const {
    return m_textures.heldBytes(handle);
}

void SdlResourceProvider::prefetchImages(const std::vector<std::string>& names) {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names) {
        const auto path = packFile(m_folder, name);
        if (!path) {
            continue;
        }
        // Only the header is read here. Names that are missing or in another format are skipped
        // silently and still load by the usual way when asked for.
        const std::optional<PictureHeader> header = readPictureHeader(*path);
        if (header && header->format == PictureFormat::Qoi) {
            // This is the path packFile also gives loadImage for the same name, so the prefetched
            // picture and the registered one agree on their file.
            files.push_back(*path);
        }
    }
    // Called even when no file qualified, since the new list replaces the last one and an empty
    // list lets the earlier pictures go.
    m_textures.prefetch(std::move(files));
}

std::optional<std::string> SdlResourceProvider::readText(const std::string& name) {
    // Text is looked up under its own name only, with no stored form tried first. The size limit
    // is 4 MiB.
    const auto path = regularFile(m_folder, name);
    if (!path) {
        return std::nullopt;
    }
    return readResourceFile(*path, kMaxTextBytes);
}

ImageData SdlResourceProvider::placeholder() {
    // If the checker cannot be made either, the caller gets a default ImageData rather than an
    // error.
    return adopt(makePlaceholderSurface()).value_or(ImageData{});
}

} // namespace engine::sdl
