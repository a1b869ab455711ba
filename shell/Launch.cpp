/*
 * Creates the services a run needs, gets the application from the launch entry and passes its
 * surface attributes to SDL. All of it reports through the context's log, which must not be null.
 */
#include "shell/Launch.hpp"

#include "engine/backends/sdl/SdlAudioEngine.hpp"
#include "shell/ShellPaths.hpp"

#include <SDL.h>
#include <string>
#include <utility>

namespace shell {

namespace {

std::filesystem::path storePathFor(const ShellOptions& options, engine::LogSink& log) {
    // A path given in the options wins; the default is worked out only without one.
    return options.storePath ? *options.storePath : defaultStorePath(log);
}

} // namespace

ShellServices::ShellServices(const ShellOptions& options, const ShellContext& context)
    : store(storePathFor(options, *context.log), *context.log, context.storeRanges)
    , ads(*context.log)
    // Without a resource folder there is no sound to play, and one line per effect would say nothing new.
    , audio(engine::sdl::makeAudioEngine(
          options.mute || context.resourceFolder.empty(), context.resourceFolder, *context.log,
          context.endsTheProcess ? engine::sdl::SdlAudioEngine::DeviceRelease::WithTheProcess
                                 : engine::sdl::SdlAudioEngine::DeviceRelease::Close)) {}

engine::Application* enterGame(const ShellContext& context) {
    context.entry(nullptr, nullptr);
    // The entry returns nothing, so the application it made is picked up through the global
    // instance.
    engine::Application* application = engine::Application::instance();
    if (application == nullptr) {
        context.log->diagnostic("shell: the launch entry made no application; nothing to run");
        return nullptr;
    }
    // The application has to set its attributes before the next line reads them.
    application->configureSurfaceAttributes();
    applySurfaceAttributes(engine::surfaceAttributes(), *context.log);
    return application;
}

void applySurfaceAttributes(const engine::SurfaceAttributes& attributes, engine::LogSink& log) {
    const std::pair<SDL_GLattr, int> settings[] = {
        {SDL_GL_RED_SIZE, attributes.redBits},     {SDL_GL_GREEN_SIZE, attributes.greenBits},
        {SDL_GL_BLUE_SIZE, attributes.blueBits},   {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
        {SDL_GL_DEPTH_SIZE, attributes.depthBits}, {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
    };
    for (const auto& [attribute, bits] : settings) {
        if (SDL_GL_SetAttribute(attribute, bits) != 0) {
            log.diagnostic(std::string("shell: drawing-surface attribute not taken: ") + SDL_GetError());
            // The first refusal ends the loop: attributes already set stay, later ones are not
            // tried, and the launch goes on.
            return;
        }
    }
}

} // namespace shell
