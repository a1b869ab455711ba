#pragma once

// The application object: the drawing-surface attributes, the launch handler that loads the saved progress
// and shows the title screen, and the pause and resume of the app's life cycle.

#include "engine/core/Application.hpp"

// Red, green, blue, alpha, depth and stencil bits of every drawing surface.
inline constexpr engine::SurfaceAttributes kGameSurfaceAttributes{8, 8, 8, 8, 24, 8};

class game_application : public engine::Application {
public:
    game_application() = default;
    ~game_application() override;

    // Writes the first-run defaults, loads the saved hints and unlock state, runs the title screen.
    bool onLaunch() override;
    // Stops the drawing, then pauses the background music.
    void onBackground() override;
    // Starts the drawing again, then resumes the background music.
    void onForeground() override;
    void configureSurfaceAttributes() override;
};
