/*
 * Starts SDL, SDL_image and SDL_ttf in that order and stops at the first failure, leaving its
 * message. One flag per library lets the destructor shut down, in reverse, just those that
 * started.
 */
#include "engine/backends/sdl/SdlLibraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {

SdlLibraries::SdlLibraries(std::uint32_t subsystems)
    : m_subsystems(subsystems) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        m_error = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    m_sdl = true;
    // IMG_Init returns a mask of the formats available, so the PNG bit itself is tested.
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
