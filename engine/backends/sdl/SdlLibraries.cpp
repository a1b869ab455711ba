#include "engine/backends/sdl/SdlLibraries.hpp"

#include "engine/backends/sdl/PictureMemory.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

namespace engine::sdl {

namespace {

// Pictures are blocks of megabytes that come and go with the screens (decoded pixels, textures, the
// graphics driver's copies). glibc raises its threshold for mapping a block on its own to the size of
// each such block freed, and keeps blocks below it in its heaps, where freed pictures stay resident: a
// tour of the levels would keep the memory of every picture it ever showed. With a fixed threshold each
// one goes back to the system when freed (PictureMemory keeps SDL's for the moment a scene change takes).
constexpr int kMappedBlockBytes = 256 * 1024;

} // namespace

SdlLibraries::SdlLibraries(std::uint32_t subsystems)
    : m_subsystems(subsystems) {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    routeSdlAllocations();
    if (SDL_InitSubSystem(subsystems) != 0) {
        m_error = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    m_sdl = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        m_error = std::string("SDL_image could not start: ") + IMG_GetError();
        return;
    }
    m_image = true;
    if (TTF_Init() != 0) {
        m_error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return;
    }
    m_ttf = true;
}

SdlLibraries::~SdlLibraries() {
    if (m_ttf) {
        TTF_Quit();
    }
    if (m_image) {
        IMG_Quit();
    }
    if (m_sdl) {
        SDL_QuitSubSystem(m_subsystems);
    }
}

} // namespace engine::sdl
