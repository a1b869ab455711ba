#pragma once

#include "engine/backends/sdl/SdlRenderer.hpp"
#include "engine/backends/sdl/SdlResourceProvider.hpp"
#include "engine/core/Engine.hpp"
#include "shell/CommandLine.hpp"
#include "shell/Launch.hpp"

struct SDL_Renderer;

namespace shell {

// The visible size the game lays itself out in: the window's size at launch.
[[nodiscard]] engine::Size visibleSizeOf(const ShellOptions& options);

// The engine both runners play: the resource provider and the renderer on one SDL renderer (a window's
// or an off-screen surface's), and the services the shell made before the game's entry ran. It must go
// before the SDL renderer and the services do.
class SdlEngine {
public:
    SdlEngine(SDL_Renderer* target, const ShellOptions& options, const ShellContext& context,
              ShellServices& services);
    SdlEngine(const SdlEngine&) = delete;
    SdlEngine& operator=(const SdlEngine&) = delete;

    [[nodiscard]] engine::Engine& engine() { return m_engine; }
    [[nodiscard]] engine::sdl::SdlRenderer& renderer() { return m_renderer; }

private:
    engine::sdl::SdlResourceProvider m_resources;
    engine::sdl::SdlRenderer m_renderer;
    engine::Engine m_engine;
};

} // namespace shell
