#pragma once

#include "engine/backends/sdl/SdlPictureLoader.hpp"
#include "engine/backends/sdl/SdlSurfacePtr.hpp"
#include "engine/services/LogSink.hpp"
#include "engine/services/ResourceProvider.hpp"

#include <SDL_rect.h>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// The textures behind the handles that the resource provider gives out and the renderer draws: the one
// table both sides share. It owns the textures; they must go before their SDL renderer does.
//
// A picture file gets its handle at once (its size comes from its header) and its texture when it is
// first drawn: pictures built into a scene but kept out of sight (a level's panels, parked off screen) cost
// no decoding and no memory until they show. A QOI picture the game named ahead (prefetch) may have been
// decoded on the loader's thread meanwhile, and made a texture after a frame was shown (makeAhead); any
// other is decoded by the draw that needs it, so what a frame shows never depends on the loader.
class SdlTextureTable {
public:
    // Pictures found broken when decoded are reported to `log`, which must outlive the table.
    SdlTextureTable(SDL_Renderer* renderer, LogSink& log);
    ~SdlTextureTable();
    SdlTextureTable(const SdlTextureTable&) = delete;
    SdlTextureTable& operator=(const SdlTextureTable&) = delete;

    // Takes the texture over and returns its new handle (never 0). `translucent` is where the texture is
    // not all fully opaque (see translucentArea); by default anywhere.
    [[nodiscard]] TextureHandle add(SDL_Texture* texture, SDL_Rect translucent = kAnywhere);
    // A picture file whose texture is made when first asked for; `name` is the game's name for it, for the
    // line that reports a file found broken only then.
    [[nodiscard]] TextureHandle addFile(const std::filesystem::path& file, PictureFormat format,
                                        const std::string& name);
    // The texture of a handle, made now if the picture had none yet; null for 0, a released or an unknown
    // handle. A picture that turns out broken when decoded shows the placeholder, reported in one line.
    [[nodiscard]] SDL_Texture* find(TextureHandle handle) const;
    // Where the handle's texture is not all fully opaque, once it has a texture (find makes it).
    [[nodiscard]] SDL_Rect translucent(TextureHandle handle) const;
    // Whether the handle's texture exists already (tests and benchmarks).
    [[nodiscard]] bool hasTexture(TextureHandle handle) const;
    // Destroys the handle's texture; an unknown handle does nothing.
    void release(TextureHandle handle);
    void clear();
    // QOI pictures the game is about to show, in place of the last list: decoded on the loader's thread,
    // then made textures by makeAhead. What was made ahead for a picture no longer listed goes.
    void prefetch(std::vector<std::filesystem::path> files);
    // Makes textures of pictures the loader has decoded, up to kAheadBytesPerFrame of pixels (at least one
    // picture, if any is decoded): for the time after a frame is shown, so that the frame a tap opens
    // finds them made. A drawn picture takes its texture made ahead; makes nothing the frame shows.
    void makeAhead() const;
    // Pictures made textures ahead that no draw has taken yet (tests).
    [[nodiscard]] std::size_t madeAheadCount() const { return m_ahead.size(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] SdlPictureLoader& loader() const { return m_loader; }
    // Told the file of each picture as its texture is made (benchmarks).
    void setTextureMadeObserver(std::function<void(const std::filesystem::path&)> observer) {
        m_textureMade = std::move(observer);
    }

    // A texture of the surface, blended by its alpha; null when SDL cannot make one.
    // `translucent`, if given, is set to where the surface is not all fully opaque.
    [[nodiscard]] static SDL_Texture* textureOf(SDL_Renderer* renderer, const SurfacePtr& surface,
                                                SDL_Rect* translucent = nullptr);

    // A rectangle that holds any picture.
    static constexpr SDL_Rect kAnywhere{0, 0, 1 << 30, 1 << 30};
    // One full-frame picture's pixels: making them a texture costs a few milliseconds on SDL's software
    // renderer (fresh memory for the texture, a copy), which a frame of the level select has to spare.
    static constexpr std::size_t kAheadBytesPerFrame = std::size_t{1024} * 768 * 4;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // Empty for a picture made in memory (text, the placeholder).
        std::filesystem::path file;
        PictureFormat format = PictureFormat::Qoi;
        std::string name;
        SDL_Rect translucent = kAnywhere;
    };
    void materialise(Entry& entry) const;
    // A QOI file decoded into a new streaming texture's own pixels (SDL's software renderer); nullopt when
    // the file is broken, null when SDL could not make the texture.
    [[nodiscard]] std::optional<SDL_Texture*> decodeIntoTexture(const std::filesystem::path& file,
                                                                SDL_Rect& translucent) const;
    // Frees the entry's texture, if it has one.
    void drop(const Entry& entry) const;
    // A prefetched picture made a texture before any draw asked for it.
    struct Ahead {
        SDL_Texture* texture = nullptr;
        SDL_Rect translucent{};
    };

    SDL_Renderer* m_renderer;
    LogSink& m_log;
    // SDL's software renderer, whose textures are surfaces in memory.
    bool m_software = false;
    // Drawing is what makes textures; the table is the same to everyone who reads it.
    mutable std::unordered_map<TextureHandle, Entry> m_entries;
    mutable SdlPictureLoader m_loader;
    mutable std::map<std::filesystem::path, Ahead> m_ahead;
    // The file being decoded by a draw.
    mutable std::string m_fileBytes;
    // The files the last prefetch named.
    std::vector<std::filesystem::path> m_prefetched;
    std::function<void(const std::filesystem::path&)> m_textureMade;
    TextureHandle m_next = 1;
};

// A new 64 x 64 magenta and black checker; null when SDL cannot make one.
[[nodiscard]] SurfacePtr makePlaceholderSurface();

} // namespace engine::sdl
