#include "bench/BenchSupport.hpp"

#include "engine/backends/sdl/SdlRenderer.hpp"
#include "engine/backends/sdl/SdlResourceProvider.hpp"
#include "engine/backends/sdl/SdlTextureTable.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/level/level_scenes.hpp"
#include "tests/evidence/harness/Player.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bench {

namespace {

constexpr int kLevels = 10;
constexpr int kSoftDotSize = 32;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Texture corners in the order the corners are given: the picture is y-up, the texture's rows run down.
constexpr SDL_FPoint kUv[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

} // namespace

bool gameStarted(benchmark::State& state, const evidence::SdlGame& game) {
    if (!game.ok()) {
        state.SkipWithError(game.error().c_str());
    }
    return game.ok();
}

void startLevel(evidence::Player& player, int level) {
    player.director().replaceScene(game::createLevelScene(level));
    player.advance(kIntoLevel);
}

int busiestLevel(evidence::SdlGame& game) {
    static int busiest = 0;
    if (busiest == 0) {
        SDL_Texture* softDot = makeSoftDot(game.target().renderer());
        DrawRecorder recorder(game.renderer(), game.provider().textures(), softDot);
        std::size_t most = 0;
        for (int level = 1; level <= kLevels; ++level) {
            game.setDrawing(false);
            startLevel(game, level);
            game.engine().setRenderer(&recorder);
            game.advance(kFrame);
            if (recorder.draws().size() > most) {
                most = recorder.draws().size();
                busiest = level;
            }
        }
        game.setDrawing(false);
        SDL_DestroyTexture(softDot);
    }
    startLevel(game, busiest);
    return busiest;
}

DrawRecorder::DrawRecorder(engine::sdl::SdlRenderer& inner, const engine::sdl::SdlTextureTable& textures,
                           SDL_Texture* softDot)
    : m_inner(inner)
    , m_textures(textures)
    , m_softDot(softDot) {}

void DrawRecorder::beginFrame() {
    m_draws.clear();
    m_inner.beginFrame();
}

void DrawRecorder::endFrame() {
    m_inner.endFrame();
}

void DrawRecorder::add(SDL_Texture* texture, const std::array<engine::Vec2, 4>& corners,
                       engine::Color4B color, SDL_BlendMode blend) {
    if (texture == nullptr || color.a == 0) {
        return;
    }
    RawDraw draw;
    draw.texture = texture;
    draw.blend = blend;
    draw.color = SDL_Color{color.r, color.g, color.b, color.a};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vec2 p = m_inner.letterbox().toOutput(corners[i]);
        draw.corners[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, draw.color, kUv[i]};
    }
    const auto& c = draw.corners;
    draw.upright = c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
                   c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x;
    if (draw.upright) {
        const float left = std::min(c[0].position.x, c[1].position.x);
        const float right = std::max(c[0].position.x, c[1].position.x);
        const float top = std::min(c[0].position.y, c[2].position.y);
        const float bottom = std::max(c[0].position.y, c[2].position.y);
        draw.rect = SDL_FRect{left, top, right - left, bottom - top};
        const int horizontal = c[0].position.x > c[1].position.x ? SDL_FLIP_HORIZONTAL : 0;
        // The first corner is the picture's bottom-left: above the third one on screen means flipped.
        const int vertical = c[0].position.y < c[2].position.y ? SDL_FLIP_VERTICAL : 0;
        draw.flip = static_cast<SDL_RendererFlip>(horizontal | vertical);
    }
    m_draws.push_back(std::move(draw));
}

void DrawRecorder::drawImage(engine::TextureHandle texture, engine::Size size, const engine::Affine& toWorld,
                             engine::Color4B modulate) {
    // A picture draws with its texture's own blend mode (opaque pictures copy without blending).
    SDL_Texture* sdlTexture = m_textures.find(texture);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (sdlTexture != nullptr) {
        SDL_GetTextureBlendMode(sdlTexture, &blend);
    }
    add(sdlTexture,
        std::array<engine::Vec2, 4>{toWorld.apply({0.0f, 0.0f}), toWorld.apply({size.width, 0.0f}),
                                    toWorld.apply({size.width, size.height}),
                                    toWorld.apply({0.0f, size.height})},
        modulate, blend);
    m_inner.drawImage(texture, size, toWorld, modulate);
}

void DrawRecorder::drawParticle(engine::TextureHandle texture, engine::Vec2 center, float size,
                                float rotation, engine::Color4B color, bool additive) {
    const float half = size * 0.5f;
    const float cosine = std::cos(rotation * kDegreesToRadians);
    const float sine = std::sin(rotation * kDegreesToRadians);
    const auto corner = [&](float dx, float dy) {
        return engine::Vec2{center.x + dx * cosine + dy * sine, center.y - dx * sine + dy * cosine};
    };
    if (size > 0.0f) {
        add(texture == 0 ? m_softDot : m_textures.find(texture),
            std::array<engine::Vec2, 4>{corner(-half, -half), corner(half, -half), corner(half, half),
                                        corner(-half, half)},
            color, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    m_inner.drawParticle(texture, center, size, rotation, color, additive);
}

void DrawRecorder::fillRect(engine::Rect rect, engine::Color4B color) {
    m_inner.fillRect(rect, color);
}

void DrawRecorder::beginCapture(int slot) {
    m_inner.beginCapture(slot);
}

void DrawRecorder::endCapture() {
    m_inner.endCapture();
}

void DrawRecorder::drawCapture(int slot, engine::Rect source, engine::Rect target, std::uint8_t alpha) {
    m_inner.drawCapture(slot, source, target, alpha);
}

void replay(SDL_Renderer* renderer, const std::vector<RawDraw>& draws) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const RawDraw& draw : draws) {
        SDL_SetTextureBlendMode(draw.texture, draw.blend);
        if (draw.upright) {
            SDL_SetTextureColorMod(draw.texture, draw.color.r, draw.color.g, draw.color.b);
            SDL_SetTextureAlphaMod(draw.texture, draw.color.a);
            SDL_RenderCopyExF(renderer, draw.texture, nullptr, &draw.rect, 0.0, nullptr, draw.flip);
        } else {
            SDL_RenderGeometry(renderer, draw.texture, draw.corners.data(),
                               static_cast<int>(draw.corners.size()), kQuadIndices, 6);
        }
    }
    SDL_RenderPresent(renderer);
}

SDL_Texture* makeSoftDot(SDL_Renderer* renderer) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSoftDotSize, kSoftDotSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    const float radius = kSoftDotSize / 2.0f;
    for (int y = 0; y < kSoftDotSize; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSoftDotSize; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
            const float a = std::clamp(1.0f - d / radius, 0.0f, 1.0f);
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace bench
