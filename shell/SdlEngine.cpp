/*
 * Builds one engine on a given SDL renderer: the resource provider comes first, the renderer draws
 * with that provider's textures, and the engine gets pointers to both along with the shell's
 * audio, store, ads and log.
 */
#include "shell/SdlEngine.hpp"

namespace shell {

namespace {

engine::EngineServices engineServices(engine::ResourceProvider& resources, engine::Renderer& renderer,
                                      const ShellContext& context, ShellServices& services) {
    engine::EngineServices wired;
    wired.resources = &resources;
    wired.audio = services.audio.get();
    wired.store = &services.store;
    wired.ads = &services.ads;
    wired.log = context.log;
    wired.renderer = &renderer;
    return wired;
}

} // namespace

engine::Size visibleSizeOf(const ShellOptions& options) {
    return {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
}

// The initialisers rely on the order in which the class declares its members: m_renderer uses
// m_resources, and m_engine is wired to both, so reordering the fields would hand over objects not
// yet built.
SdlEngine::SdlEngine(SDL_Renderer* target, const ShellOptions& options, const ShellContext& context,
                     ShellServices& services)
    : m_resources(target, context.resourceFolder, *context.log)
    , m_renderer(target, m_resources.textures(), visibleSizeOf(options), *context.log)
    , m_engine(visibleSizeOf(options), engineServices(m_resources, m_renderer, context, services)) {
    if (context.resourceFolder.empty()) {
        // The launch said once that no folder holds the pack; every file the game asks for fails alike.
        m_engine.resourceCache().stopReportingFailures();
    }
}

} // namespace shell
