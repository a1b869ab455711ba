// Building a level's scene up to its first drawn frame, the way the game does when a level opens:
//   levelBuildCached: every picture already in the resource cache (a revisit soon after);
//   levelBuildCold: nothing cached and nothing decoded ahead, so every picture the first frame shows is
//     read and decoded then. In the same iterations, interleaved, the same pictures are read as raw RGBA
//     (no decoding at all: the least any stored form could cost) and made into textures the same way;
//     `raw_ms` is that, `vs_raw` the ratio of the two. Reading a file into a surface and copying it into a
//     texture does more than the game does, so beside it is the limit: the same decoded bytes, already in
//     memory, written once into new textures of the same sizes (`limit_ms`, and `vs_limit` the ratio of
//     the cold build to it).

#include "bench/BenchSupport.hpp"
#include "engine/backends/sdl/SdlPictureLoader.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/kit/screen_moves.hpp"
#include "tests/evidence/harness/SdlGame.hpp"
#include "tests/support/TempFolder.hpp"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsSince;

// Leaves the level: an empty scene runs, so the level's pictures are no longer held.
void leaveLevel(evidence::SdlGame& game) {
    game.director().replaceScene(engine::Scene::create());
    game.advance(bench::kFrame);
}

// The level's scene made, run and drawn once; returns the seconds it took.
double buildToFirstFrame(evidence::SdlGame& game, int level) {
    const auto start = Clock::now();
    game.director().replaceScene(game::createLevelScene(level));
    game.drawFrame();
    return secondsSince(start);
}

// The pictures as raw RGBA files: width and height, then the rows.
class RawPictures {
public:
    void add(const std::filesystem::path& picture) {
        std::string buffer;
        SDL_Surface* decoded = picture.extension() == ".qoi"
                                   ? engine::sdl::decodeQoiSurfaceFile(picture, buffer).release()
                                   : IMG_Load(picture.c_str());
        if (decoded == nullptr) {
            return;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        m_decoded.push_back({rgba->w, rgba->h, rgba->pitch, bench::pixelsOf(rgba)});
        const std::filesystem::path raw = m_folder.path() / (std::to_string(m_files.size()) + ".rgba");
        std::ofstream out(raw, std::ios::binary);
        const int size[2] = {rgba->w, rgba->h};
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        for (int y = 0; y < rgba->h; ++y) {
            out.write(static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                      static_cast<std::streamsize>(rgba->w) * 4);
        }
        SDL_FreeSurface(rgba);
        m_files.push_back(raw);
    }

    // Reads every file into a surface and makes its texture as the resource provider does; returns the
    // seconds it took (the textures are gone again afterwards).
    double readAll(SDL_Renderer* renderer) const {
        std::vector<SDL_Texture*> textures;
        const auto start = Clock::now();
        for (const std::filesystem::path& file : m_files) {
            std::FILE* in = std::fopen(file.c_str(), "rb");
            int size[2] = {0, 0};
            if (in == nullptr || std::fread(size, sizeof size, 1, in) != 1) {
                continue;
            }
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, size[0], size[1], 32, SDL_PIXELFORMAT_RGBA32);
            const std::size_t bytes =
                static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 4;
            benchmark::DoNotOptimize(std::fread(surface->pixels, 1, bytes, in));
            std::fclose(in);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
            textures.push_back(texture);
        }
        const double seconds = secondsSince(start);
        for (SDL_Texture* texture : textures) {
            SDL_DestroyTexture(texture);
        }
        return seconds;
    }
    // Writes every picture's decoded bytes once into a new texture of its size (a streaming texture of the
    // software renderer is written in place); returns the seconds it took (the textures go afterwards).
    double writeOnceIntoTextures(SDL_Renderer* renderer) const {
        std::vector<SDL_Texture*> textures;
        const auto start = Clock::now();
        for (const Decoded& picture : m_decoded) {
            SDL_Texture* texture = SDL_CreateTexture(
                renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height);
            void* pixels = nullptr;
            int pitch = 0;
            if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
                continue;
            }
            const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
            for (int y = 0; y < picture.height; ++y) {
                std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                            picture.bytes.data() + static_cast<std::ptrdiff_t>(y) * picture.pitch, rowBytes);
            }
            SDL_UnlockTexture(texture);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            textures.push_back(texture);
        }
        const double seconds = secondsSince(start);
        for (SDL_Texture* texture : textures) {
            SDL_DestroyTexture(texture);
        }
        return seconds;
    }
    [[nodiscard]] std::size_t size() const { return m_files.size(); }

private:
    struct Decoded {
        int width = 0;
        int height = 0;
        int pitch = 0;
        std::vector<std::uint8_t> bytes;
    };
    test_support::TempFolder m_folder;
    std::vector<std::filesystem::path> m_files;
    std::vector<Decoded> m_decoded;
};

void levelBuildCached(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen());
    if (!bench::gameStarted(state, game)) {
        return;
    }
    // The first build fills the cache; each later one finds its pictures there.
    buildToFirstFrame(game, level);
    for (auto _ : state) {
        state.SetIterationTime(buildToFirstFrame(game, level));
    }
    state.SetLabel("level " + std::to_string(level));
}

void levelBuildCold(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen());
    if (!bench::gameStarted(state, game)) {
        return;
    }
    engine::sdl::SdlResourceProvider& provider = game.provider();
    RawPictures raw;
    std::vector<std::filesystem::path> decoded;
    provider.textures().setTextureMadeObserver(
        [&](const std::filesystem::path& file) { decoded.push_back(file); });
    double build = 0.0;
    double rawRead = 0.0;
    double limit = 0.0;
    for (auto _ : state) {
        leaveLevel(game);
        game.engine().resourceCache().prefetchImages({});
        game.engine().resourceCache().trim();
        provider.loader().finishQueued();
        decoded.clear();
        const double seconds = buildToFirstFrame(game, level);
        if (raw.size() == 0) {
            for (const std::filesystem::path& file : decoded) {
                raw.add(file);
            }
        }
        const double rawSeconds = raw.readAll(game.target().renderer());
        limit += raw.writeOnceIntoTextures(game.target().renderer());
        state.SetIterationTime(seconds);
        build += seconds;
        rawRead += rawSeconds;
    }
    provider.textures().setTextureMadeObserver({});
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawRead * 1000.0 / iterations;
    state.counters["vs_raw"] = rawRead > 0.0 ? build / rawRead : 0.0;
    state.counters["limit_ms"] = limit * 1000.0 / iterations;
    state.counters["vs_limit"] = limit > 0.0 ? build / limit : 0.0;
    state.counters["pictures"] = static_cast<double>(raw.size());
    state.SetLabel("level " + std::to_string(level));
}

} // namespace

BENCHMARK(levelBuildCached)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(levelBuildCold)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
