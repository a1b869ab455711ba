#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Opaque handle of a picture that the renderer of the same back end can draw; 0 is no picture.
using TextureHandle = std::uint32_t;

struct ImageData {
    TextureHandle handle = 0;
    int width = 0;
    int height = 0;
};

// Where resources come from: files under a resource folder (SDL back end) or generated sizes (tests).
// Names are the game's own file names ("level1bg.png", "fonts/arial.ttf"); a provider never lets a name
// leave its resource folder. Nothing here logs: the resource cache reports failures once per name.
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;

    // Decodes an image; nullopt when it is missing or broken.
    virtual std::optional<ImageData> loadImage(const std::string& name) = 0;
    // Renders one line of text; nullopt when the font is missing or broken.
    virtual std::optional<ImageData> renderText(const std::string& fontFile, float fontSize,
                                                const std::string& text) = 0;
    // Frees a picture made by loadImage, renderText or placeholder.
    virtual void release(TextureHandle handle) = 0;
    // The memory the picture holds now: none for one known only by its name, its pixels once decoded;
    // none for an unknown handle. The cache's budget counts this, not the picture's size.
    [[nodiscard]] virtual std::size_t heldBytes(TextureHandle handle) const = 0;
    // Pictures the game is about to ask for: a provider may start decoding them now, off the game's
    // thread, in place of the list it was given last. Nothing the game sees depends on it.
    virtual void prefetchImages(const std::vector<std::string>& names) { static_cast<void>(names); }
    // The whole content of a text resource (particle definitions); nullopt when missing.
    virtual std::optional<std::string> readText(const std::string& name) = 0;
    // The fixed-size picture shown in place of a missing one (a magenta checker, 64 x 64).
    virtual ImageData placeholder() = 0;
};

inline constexpr int kPlaceholderSize = 64;

// The one line that reports a picture that cannot be shown, whether its file is missing or found broken
// only when decoded.
[[nodiscard]] inline std::string missingImageLine(const std::string& name) {
    return "missing or unreadable image: " + name;
}

} // namespace engine
