#pragma once

#include "engine/backends/sdl/SdlFontCache.hpp"
#include "engine/backends/sdl/SdlPictures.hpp"
#include "engine/services/ResourceProvider.hpp"

#include <cstddef>
#include <filesystem>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// Resources from files under one folder: images through SDL_image, text through SDL_ttf, both turned
// into textures of the given SDL renderer and kept in the table the SdlRenderer draws from. A name is
// only ever looked up inside the folder (resolveResourcePath). A missing or broken file gives nullopt,
// never a crash; reporting it is the resource cache's job.
class SdlResourceProvider final : public ResourceProvider {
public:
    // Needs SdlLibraries started; the renderer and the log (where pictures found broken only when
    // decoded are reported) must outlive the provider.
    SdlResourceProvider(SDL_Renderer* renderer, std::filesystem::path folder, LogSink& log);
    ~SdlResourceProvider() override;
    SdlResourceProvider(const SdlResourceProvider&) = delete;
    SdlResourceProvider& operator=(const SdlResourceProvider&) = delete;

    // A ".png" name is read from the pack's stored form (engine/pack/PackNames.hpp) or, where that is not
    // there, from the ".png" file itself.
    std::optional<ImageData> loadImage(const std::string& name) override;
    // The text in white (labels tint it with their colour), one line, at the font size rounded to pixels;
    // the font is found as a picture is, by the pack's name for it first.
    std::optional<ImageData> renderText(const std::string& fontFile, float fontSize,
                                        const std::string& text) override;
    void release(TextureHandle handle) override;
    // What the picture owner holds for it now (SdlPictures::heldBytes): nothing until first drawn.
    [[nodiscard]] std::size_t heldBytes(TextureHandle handle) const override;
    // QOI pictures decode on the loader's thread and become textures after frames are shown, held until
    // the next call names other pictures.
    void prefetchImages(const std::vector<std::string>& names) override;
    std::optional<std::string> readText(const std::string& name) override;
    // A new 64 x 64 magenta and black checker each time.
    ImageData placeholder() override;

    [[nodiscard]] const SdlPictures& textures() const { return m_textures; }
    [[nodiscard]] SdlPictures& textures() { return m_textures; }
    [[nodiscard]] SdlPictureLoader& loader() { return m_textures.loader(); }
    [[nodiscard]] const std::filesystem::path& folder() const { return m_folder; }

    // Particle definitions are a few kilobytes; a text resource beyond this is not ours.
    static constexpr std::size_t kMaxTextBytes = std::size_t{4} << 20;
    // Labels are a few dozen pixels high; sizes beyond this range are clamped into it.
    static constexpr int kMinFontPixels = 1;
    static constexpr int kMaxFontPixels = 512;

private:
    // Turns the surface into a texture of the table.
    std::optional<ImageData> adopt(const SurfacePtr& surface);

    SDL_Renderer* m_renderer;
    std::filesystem::path m_folder;
    SdlPictures m_textures;
    SdlFontCache m_fonts;
};

} // namespace engine::sdl
