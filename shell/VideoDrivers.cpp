/*
 * Takes Wayland off the list of drivers SDL tries when the environment offers no way to reach a
 * compositor. One function decides purely from the values passed in; the other feeds it this
 * process's hint, environment and driver list, and stores any answer as SDL's hint.
 */
#include "shell/VideoDrivers.hpp"

#include <SDL.h>
#include <cstdlib>
#include <string_view>

namespace shell {

namespace {

constexpr std::string_view kWayland = "wayland";

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string> driversWithoutUnreachableWayland(const char* videoDriver,
                                                            const char* runtimeFolder,
                                                            const char* waylandDisplay,
                                                            const std::vector<std::string>& available) {
    // The isSet test must come first, since waylandDisplay may be null; "wayland-0" is not
    // absolute, "/run/wayland-0" is.
    const bool absoluteDisplay = isSet(waylandDisplay) && waylandDisplay[0] == '/';
    if (isSet(videoDriver) || isSet(runtimeFolder) || absoluteDisplay) {
        return std::nullopt;
    }
    std::string drivers;
    for (const std::string& driver : available) {
        if (driver != kWayland) {
            // With x11, wayland and dummy available this builds "x11,dummy", the comma-separated
            // form the hint takes.
            drivers += (drivers.empty() ? "" : ",") + driver;
        }
    }
    return drivers;
}

void leaveOutUnreachableWayland() {
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        available.emplace_back(SDL_GetVideoDriver(i));
    }
    const auto drivers =
        driversWithoutUnreachableWayland(SDL_GetHint(SDL_HINT_VIDEODRIVER), std::getenv("XDG_RUNTIME_DIR"),
                                         std::getenv("WAYLAND_DISPLAY"), available);
    if (drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers->c_str());
    }
}

} // namespace shell
