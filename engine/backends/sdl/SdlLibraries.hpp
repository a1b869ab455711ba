#pragma once

#include <cstdint>
#include <string>

namespace engine::sdl {

// SDL with the given subsystems, SDL_image and SDL_ttf, started for as long as this object lives.
// Every SDL object of the back end must be gone before it ends.
class SdlLibraries {
public:
    explicit SdlLibraries(std::uint32_t subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // Whether everything started; otherwise error() says what did not.
    [[nodiscard]] bool ok() const { return m_error.empty(); }
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    std::uint32_t m_subsystems = 0;
    bool m_sdl = false;
    bool m_image = false;
    bool m_ttf = false;
    std::string m_error;
};

} // namespace engine::sdl
