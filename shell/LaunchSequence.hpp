#pragma once

// The launch both runners share, in the order it happens: the services that exist before the game, the
// game's entry (which makes the application and sets the drawing-surface attributes), the drawing surface
// the runner makes with those attributes, the engine on that surface, the application's launch handler,
// and then the runner's own play. Each runner says only what differs: how it makes its surface and how
// it plays.

#include "shell/Launch.hpp"
#include "shell/SdlEngine.hpp"

#include <memory>

namespace shell {

// `makeSurface()` gives a std::unique_ptr to something with a renderer() (null when it failed, having said
// why); `play(SdlEngine&, engine::Application&, Surface&)` gives the exit status. Everything made here goes
// in the reverse order: the engine before the surface, the surface before the services.
template <typename MakeSurface, typename Play>
int launchAndPlay(const ShellOptions& options, const ShellContext& context, MakeSurface makeSurface,
                  Play play) {
    ShellServices services(options, context);
    engine::Application* application = enterGame(context);
    if (application == nullptr) {
        return kExitFailure;
    }
    const auto surface = makeSurface();
    if (!surface) {
        return kExitFailure;
    }
    SdlEngine game(surface->renderer(), options, context, services);
    if (!application->onLaunch()) {
        return 0;
    }
    return play(game, *application, *surface);
}

} // namespace shell
