#include "engine/core/Application.hpp"

#include "engine/core/RunningGame.hpp"

namespace engine {

namespace {
SurfaceAttributes g_surfaceAttributes{};
} // namespace

void setSurfaceAttributes(const SurfaceAttributes& attributes) {
    g_surfaceAttributes = attributes;
}

SurfaceAttributes surfaceAttributes() {
    return g_surfaceAttributes;
}

// The latest made is the process's application, as on the platform.
Application::Application() {
    RunningGame::setApplication(this);
}

Application::~Application() {
    if (RunningGame::application() == this) {
        RunningGame::setApplication(nullptr);
    }
}

Application* Application::instance() {
    return RunningGame::application();
}

} // namespace engine
