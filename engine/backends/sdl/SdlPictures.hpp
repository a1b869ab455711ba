#pragma once

#include "engine/backends/sdl/PrescaleCache.hpp"
#include "engine/backends/sdl/SdlPictureLoader.hpp"
#include "engine/backends/sdl/SdlSurfacePtr.hpp"
#include "engine/backends/sdl/TexturePool.hpp"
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
struct SDL_Texture;

namespace engine::sdl {

// A picture's state, from the moment the game names it to the moment its texture goes.
enum class PictureState {
    // Known by its file's header only (its size); nothing decoded, no memory held.
    Named,
    // Named ahead (prefetch): queued, being decoded or decoded on the loader's thread.
    OnLoader,
    // Decoded ahead and made a texture after a frame was shown, for the first draw to take.
    MadeAhead,
    // Its texture exists: drawn at least once (or made in memory: text, the placeholder).
    Texture,
};

// The one owner of the SDL back end's pictures: the textures behind the handles that the resource
// provider gives out and the renderer draws, what is decoded and made ahead of them, their prescaled
// copies and the textures kept for reuse. It must go before its SDL renderer does.
//
// Where a picture's bytes are, and who frees them, at each state:
// - Named: nowhere. A picture file gets its handle at once and its texture when first drawn: pictures
//   built into a scene but kept out of sight (a level's panels, parked off screen) cost nothing.
// - OnLoader: the loader's own memory (DecodedPixels), freed by the loader when the prefetch list drops
//   the picture, or handed to this owner when a frame is shown or a draw takes it.
// - MadeAhead: a texture this owner made after a frame was shown; a draw takes it over, or it goes to the
//   pool when the prefetch list drops the picture.
// - Texture: the entry's texture, given to the pool when the handle is released. A prescaled copy of it
//   (PrescaleCache) is this owner's too, and goes when not drawn for half a second.
// On SDL's software renderer, textures given back wait in the pool (TexturePool) for the next picture
// of their size, and are destroyed a couple of frames later; a graphics card's are destroyed at once.
// Everything not on screen (decoded ahead, made ahead, prescaled, kept for reuse) shares one budget,
// kOffscreenBudget; what the pool keeps is trimmed to it once a frame, and no copy is scaled beyond it.
// Memory goes back at one moment: after a frame is shown (frameShown). Any picture a frame shows is
// decoded by the draw that needs it if nothing got there first, so what a frame shows never depends on
// the loader.
class SdlPictures {
public:
    // Pictures found broken when decoded are reported to `log`; the renderer and the log must outlive
    // this object.
    SdlPictures(SDL_Renderer* renderer, LogSink& log);
    ~SdlPictures();
    SdlPictures(const SdlPictures&) = delete;
    SdlPictures& operator=(const SdlPictures&) = delete;

    // Takes the texture over and returns its new handle (never 0). `translucent` is where the texture is
    // not all fully opaque (see translucentArea); by default anywhere.
    [[nodiscard]] TextureHandle add(SDL_Texture* texture, SDL_Rect translucent = kAnywhere);
    // A picture file whose texture is made when first asked for; `name` is the game's name for it, for the
    // line that reports a file found broken only then.
    [[nodiscard]] TextureHandle addFile(const std::filesystem::path& file, PictureFormat format,
                                        const std::string& name);
    // The texture of a handle, decoded and made now if the picture had none yet; null for 0, a released
    // or an unknown handle. A picture that turns out broken when decoded shows the placeholder, reported
    // in one line.
    [[nodiscard]] SDL_Texture* texture(TextureHandle handle);
    // Where the handle's texture is not all fully opaque, once it has a texture.
    [[nodiscard]] SDL_Rect translucent(TextureHandle handle) const;
    [[nodiscard]] PictureState state(TextureHandle handle) const;
    // The bytes the picture holds now: its texture's pixels, none before it is made.
    [[nodiscard]] std::size_t heldBytes(TextureHandle handle) const;
    // Gives the handle's texture to the pool; an unknown handle does nothing.
    void release(TextureHandle handle);
    void clear();
    // QOI pictures the game is about to show, in place of the last list: decoded on the loader's thread,
    // then made textures after frames are shown. What was made ahead for a picture no longer listed goes.
    void prefetch(std::vector<std::filesystem::path> files);
    // The copy of the handle's texture scaled to width x height for the software renderer
    // (PrescaleCache::copyOf), within the budget; null when there is none.
    [[nodiscard]] SDL_Texture* prescaled(SdlDrawCalls& calls, TextureHandle handle, SDL_Texture* texture,
                                         int width, int height, const PixelRect& frame);
    // A frame was shown: copies not drawn lately and textures kept past their frames go, pictures the
    // loader decoded become textures (up to kAheadBytesPerFrame of pixels, at least one picture if any
    // is decoded, so that the frame a tap opens finds them made), and the pool is trimmed to the budget.
    void frameShown();

    // What the budget counts: every byte of pictures not on screen.
    [[nodiscard]] std::size_t offscreenBytes() const;
    // Pictures made textures ahead that no draw has taken yet (tests).
    [[nodiscard]] std::size_t madeAheadCount() const { return m_ahead.size(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] SdlPictureLoader& loader() { return m_loader; }
    [[nodiscard]] const TexturePool& pool() const { return m_pool; }
    // Told the file of each picture as its texture is made (benchmarks).
    void setTextureMadeObserver(std::function<void(const std::filesystem::path&)> observer) {
        m_textureMade = std::move(observer);
    }

    // A texture of the surface, blended by its alpha; null when SDL cannot make one. `translucent`, if
    // given, is set to where the surface is not all fully opaque.
    [[nodiscard]] static SDL_Texture* textureOf(SDL_Renderer* renderer, const SurfacePtr& surface,
                                                SDL_Rect* translucent = nullptr);

    // A rectangle that holds any picture.
    static constexpr SDL_Rect kAnywhere{0, 0, 1 << 30, 1 << 30};
    // One full-frame picture's pixels: making them a texture costs a few milliseconds on SDL's software
    // renderer (fresh memory for the texture, a copy), which a frame of the level select has to spare.
    static constexpr std::size_t kAheadBytesPerFrame = std::size_t{1024} * 768 * 4;
    // Pictures not on screen hold at most this much beyond what they must (a decoding the loader is
    // asked for is never refused): five full-frame pictures at 2048 x 1536.
    static constexpr std::size_t kOffscreenBudget = std::size_t{64} << 20;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // Empty for a picture made in memory (text, the placeholder).
        std::filesystem::path file;
        PictureFormat format = PictureFormat::Qoi;
        std::string name;
        SDL_Rect translucent = kAnywhere;
    };
    // A prefetched picture made a texture before any draw asked for it.
    struct Ahead {
        SDL_Texture* texture = nullptr;
        SDL_Rect translucent{};
    };
    // What became of a picture file: nullopt when it turned out broken, otherwise its texture (null when
    // SDL could not make one).
    using Made = std::optional<SDL_Texture*>;

    void materialise(Entry& entry);
    [[nodiscard]] Made decoded(Entry& entry);
    // A QOI file decoded into a streaming texture's own pixels (SDL's software renderer).
    [[nodiscard]] Made decodeIntoTexture(const std::filesystem::path& file, SDL_Rect& translucent);
    // Decoded pixels copied into a texture of their size.
    [[nodiscard]] Made textureOfPixels(const DecodedPixels& decoded);
    void makeAhead();
    // The texture access of pictures on this renderer: streaming on SDL's software one, whose streaming
    // textures are plain surfaces it lends out while locked; static on a graphics card, where a streaming
    // one keeps a second copy in memory for locking.
    [[nodiscard]] int pictureAccess() const;

    SDL_Renderer* m_renderer;
    LogSink& m_log;
    // SDL's software renderer, whose textures are surfaces in memory.
    bool m_software = false;
    std::unordered_map<TextureHandle, Entry> m_entries;
    SdlPictureLoader m_loader;
    std::map<std::filesystem::path, Ahead> m_ahead;
    TexturePool m_pool;
    PrescaleCache m_prescaled;
    // The file being decoded by a draw.
    std::string m_fileBytes;
    // The files the last prefetch named.
    std::vector<std::filesystem::path> m_prefetched;
    std::function<void(const std::filesystem::path&)> m_textureMade;
    TextureHandle m_next = 1;
};

// A new 64 x 64 magenta and black checker; null when SDL cannot make one.
[[nodiscard]] SurfacePtr makePlaceholderSurface();

} // namespace engine::sdl
