#pragma once

// What several benchmarks share: a game that may fail to start, the level that draws the most, and the draws
// of one frame recorded so that plain SDL calls can replay them without the engine.

#include "engine/core/Geometry.hpp"
#include "engine/services/Renderer.hpp"

#include <SDL.h>
#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace engine::sdl {
class SdlRenderer;
class SdlTextureTable;
} // namespace engine::sdl

namespace evidence {
class Player;
class SdlGame;
} // namespace evidence

namespace bench {

// Seconds into a level at which its frames are measured: its opening is over and play runs.
inline constexpr double kIntoLevel = 3.0;
inline constexpr double kFrame = 1.0 / 60.0;
// Frames measured in one visit of a level before it is started again, well inside its time limit.
inline constexpr long kFramesOfPlay = 30 * 60;

// True when `game` started; otherwise false, with the benchmark skipped for the reason SDL gave.
[[nodiscard]] bool gameStarted(benchmark::State& state, const evidence::SdlGame& game);

// Replaces the running scene by a new scene of `level` and plays it for kIntoLevel.
void startLevel(evidence::Player& player, int level);

// The level (1 to 10) whose frame at kIntoLevel draws the most pictures and particles, found once with
// the real resource pack in `game` (which it leaves on that level).
[[nodiscard]] int busiestLevel(evidence::SdlGame& game);

// One picture or particle of a frame as SDL draws it: a texture into four corners of the output.
struct RawDraw {
    SDL_Texture* texture = nullptr;
    std::array<SDL_Vertex, 4> corners{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // An upright rectangle, drawn as a copy (as the engine's renderer does).
    bool upright = false;
    SDL_FRect rect{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
};

// Passes the frame on to the SDL renderer and keeps each draw in output pixels.
class DrawRecorder final : public engine::Renderer {
public:
    DrawRecorder(engine::sdl::SdlRenderer& inner, const engine::sdl::SdlTextureTable& textures,
                 SDL_Texture* softDot);
    void beginFrame() override;
    void endFrame() override;
    void drawImage(engine::TextureHandle texture, engine::Size size, const engine::Affine& toWorld,
                   engine::Color4B modulate) override;
    void drawParticle(engine::TextureHandle texture, engine::Vec2 center, float size, float rotation,
                      engine::Color4B color, bool additive) override;
    void fillRect(engine::Rect rect, engine::Color4B color) override;
    void beginCapture(int slot) override;
    void endCapture() override;
    void drawCapture(int slot, engine::Rect source, engine::Rect target, std::uint8_t alpha) override;

    [[nodiscard]] const std::vector<RawDraw>& draws() const { return m_draws; }

private:
    void add(SDL_Texture* texture, const std::array<engine::Vec2, 4>& corners, engine::Color4B color,
             SDL_BlendMode blend);

    engine::sdl::SdlRenderer& m_inner;
    const engine::sdl::SdlTextureTable& m_textures;
    SDL_Texture* m_softDot;
    std::vector<RawDraw> m_draws;
};

// Draws the recorded frame with plain SDL calls: clear, the draws in order, present.
void replay(SDL_Renderer* renderer, const std::vector<RawDraw>& draws);

// A white round dot for particles without a picture, like the engine's own.
[[nodiscard]] SDL_Texture* makeSoftDot(SDL_Renderer* renderer);

} // namespace bench
