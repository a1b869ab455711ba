// Our QOI decoder against SDL_image's IMG_LoadQOI_RW on every picture of the pack, in pairs: each pair
// decodes all of them both ways into textures of SDL's software renderer as the game makes them
// (`*_texture_ms`: ours straight into a streaming texture's own pixels; SDL_image into a surface of its
// own, then copied into a texture); `ratio` is SDL_image's time over ours. Beside it, the decoding alone
// (`*_decode_ms`): ours into one block made beforehand, SDL_image's including the surface it makes.

#include "bench/BenchSupport.hpp"
#include "engine/backends/sdl/QoiDecoder.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"
#include "tests/evidence/harness/SdlGame.hpp"
#include "tests/support/FileBytes.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsSince;

std::vector<std::string> packPictures() {
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(evidence::builtResourceFolder())) {
        if (entry.path().extension() == ".qoi") {
            pictures.push_back(test_support::readFile(entry.path()));
        }
    }
    return pictures;
}

SDL_Surface* sdlImageSurface(const std::string& bytes) {
    return IMG_LoadQOI_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// As the game's software path does it: the texture's own pixels lent out and decoded into.
SDL_Texture* oursIntoTexture(SDL_Renderer* renderer, const std::string& bytes) {
    const std::optional<engine::sdl::QoiSize> size = engine::sdl::qoiSize(bytes);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                             size->width, size->height);
    SDL_Surface* pixels = nullptr;
    SDL_LockTextureToSurface(texture, nullptr, &pixels);
    benchmark::DoNotOptimize(
        engine::sdl::decodeQoi(bytes, static_cast<std::uint8_t*>(pixels->pixels), pixels->pitch));
    SDL_UnlockTexture(texture);
    return texture;
}

SDL_Texture* sdlImageIntoTexture(SDL_Renderer* renderer, const std::string& bytes) {
    SDL_Surface* surface = sdlImageSurface(bytes);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Seconds to make every picture's texture with `make`; the textures go afterwards, untimed.
template <typename Make>
double intoTextures(SDL_Renderer* renderer, const std::vector<std::string>& pictures, Make make) {
    std::vector<SDL_Texture*> textures;
    const auto start = Clock::now();
    for (const std::string& bytes : pictures) {
        textures.push_back(make(renderer, bytes));
    }
    const double seconds = secondsSince(start);
    for (SDL_Texture* texture : textures) {
        SDL_DestroyTexture(texture);
    }
    return seconds;
}

// Into one block, made once for the largest picture, so that only the decoding is timed.
double oursDecodeOnly(const std::vector<std::string>& pictures, std::vector<std::uint8_t>& block) {
    double seconds = 0.0;
    for (const std::string& bytes : pictures) {
        const std::optional<engine::sdl::QoiSize> size = engine::sdl::qoiSize(bytes);
        const std::size_t needed =
            static_cast<std::size_t>(size->width) * static_cast<std::size_t>(size->height) * 4;
        if (block.size() < needed) {
            block.resize(needed);
        }
        const auto start = Clock::now();
        benchmark::DoNotOptimize(engine::sdl::decodeQoi(bytes, block.data(), size->width * 4));
        seconds += secondsSince(start);
    }
    return seconds;
}

double sdlImageDecodeOnly(const std::vector<std::string>& pictures) {
    double seconds = 0.0;
    for (const std::string& bytes : pictures) {
        const auto start = Clock::now();
        SDL_Surface* surface = sdlImageSurface(bytes);
        seconds += secondsSince(start);
        SDL_FreeSurface(surface);
    }
    return seconds;
}

void qoiOursVsSdlImage(benchmark::State& state) {
    engine::sdl::SdlLibraries libraries(0);
    engine::sdl::SdlSurfaceTarget target(1024, 768);
    const std::vector<std::string> pictures = packPictures();
    if (!libraries.ok() || !target.ok() || pictures.empty()) {
        state.SkipWithError("no SDL or no pack");
        return;
    }
    SDL_Renderer* renderer = target.renderer();
    std::vector<double> ours, theirs, oursDecode, theirsDecode, ratios;
    std::vector<std::uint8_t> block;
    for (auto _ : state) {
        ours.push_back(intoTextures(renderer, pictures, oursIntoTexture));
        theirs.push_back(intoTextures(renderer, pictures, sdlImageIntoTexture));
        oursDecode.push_back(oursDecodeOnly(pictures, block));
        theirsDecode.push_back(sdlImageDecodeOnly(pictures));
        ratios.push_back(theirs.back() / ours.back());
        state.SetIterationTime(ours.back());
    }
    state.counters["ours_texture_ms"] = bench::median(ours) * 1000.0;
    state.counters["sdl_image_texture_ms"] = bench::median(theirs) * 1000.0;
    state.counters["ours_decode_ms"] = bench::median(oursDecode) * 1000.0;
    state.counters["sdl_image_decode_ms"] = bench::median(theirsDecode) * 1000.0;
    state.counters["ratio"] = bench::median(ratios);
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

} // namespace

BENCHMARK(qoiOursVsSdlImage)->UseManualTime()->Unit(benchmark::kMillisecond);
