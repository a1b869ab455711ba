#include "engine/core/Application.hpp"

namespace engine {

namespace {
Application* g_application = nullptr;
SurfaceAttributes g_surfaceAttributes{};
} // namespace

void setSurfaceAttributes(const SurfaceAttributes& attributes) {
    g_surfaceAttributes = attributes;
}

SurfaceAttributes surfaceAttributes() {
    return g_surfaceAttributes;
}

Application::Application() {
    g_application = this;
}

Application::~Application() {
    if (g_application == this) {
        g_application = nullptr;
    }
}

Application* Application::instance() {
    return g_application;
}

} // namespace engine
