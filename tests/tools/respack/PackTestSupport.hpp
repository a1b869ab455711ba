#pragma once

// Helpers shared by the tests of the resource pack: where the build put it, what the manifest lists, and
// the SDL libraries that decode it.

#include "engine/pack/PackNames.hpp"
#include "tests/support/ManifestNames.hpp"
#include "tests/support/TempFolder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pack_test {

// CTest sets both folders for every test; run by hand, the test binary needs them in its environment.
inline std::filesystem::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) {
        ADD_FAILURE() << variable << " is not set: run the tests through ctest";
        return {};
    }
    return value;
}

inline std::filesystem::path sourceFolder() {
    return folderFromEnvironment("PROJECT_SOURCE_DIR");
}
inline std::filesystem::path buildFolder() {
    return folderFromEnvironment("PROJECT_BINARY_DIR");
}
inline std::filesystem::path packFolder() {
    return buildFolder() / "resources";
}
inline std::filesystem::path manifestPath() {
    return sourceFolder() / "resources" / "manifest.txt";
}
inline std::filesystem::path generatorPath() {
    return buildFolder() / "tools" / "respack" / "respack";
}

// The names of the manifest, in file order, without comments and blank lines.
inline std::vector<std::string> manifestNames() {
    return test_support::manifestNames(manifestPath());
}

inline bool endsWith(const std::string& name, const std::string& suffix) {
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A picture of the pack, by the name the game asks for or the stored one, decoded by SDL2_image and
// converted to RGBA bytes, or null.
inline Surface loadPicture(const std::string& name) {
    Surface loaded(IMG_Load((packFolder() / engine::pack::storedName(name)).c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Coverage (0..255) of a pixel, or 0 outside the picture.
inline int alphaAt(const SDL_Surface& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) {
        return 0;
    }
    const auto* row =
        static_cast<const Uint8*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch;
    return row[static_cast<std::ptrdiff_t>(x) * 4 + 3];
}

using test_support::readFile;
using test_support::TempFolder;

// SDL2_image, SDL2_ttf and SDL2_mixer (on the dummy audio driver when none is chosen) for one test.
class SdlLibraries {
public:
    SdlLibraries() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        m_ready =
            SDL_Init(SDL_INIT_AUDIO) == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0 && TTF_Init() == 0;
        Mix_Init(MIX_INIT_MP3);
        m_audio = m_ready && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    ~SdlLibraries() {
        if (m_audio) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] bool audio() const { return m_audio; }

private:
    bool m_ready = false;
    bool m_audio = false;
};

} // namespace pack_test
