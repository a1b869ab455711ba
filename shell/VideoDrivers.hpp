#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

// With no XDG_RUNTIME_DIR, a Wayland compositor can only be reached through an absolute WAYLAND_DISPLAY.
// Where neither is there, SDL's probe of its Wayland driver (tried when X11 is not there, as in a
// container without a desktop) has libwayland-client print "error: XDG_RUNTIME_DIR is invalid or not set
// in the environment." on standard error, which reads as the game's own error. This gives the drivers
// SDL should try instead (`available`, SDL's own order, without "wayland"), or nullopt to leave SDL's
// choice alone: Wayland can be reached, or the player named a driver (SDL_VIDEODRIVER).
[[nodiscard]] std::optional<std::string>
driversWithoutUnreachableWayland(const char* videoDriver, const char* runtimeFolder,
                                 const char* waylandDisplay, const std::vector<std::string>& available);

// The same for this process, before SDL starts its video: sets SDL's driver list where it must.
void leaveOutUnreachableWayland();

} // namespace shell
