#pragma once

namespace engine {

// Bits of each drawing surface the shell makes: red, green, blue, alpha, depth, stencil.
struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    friend bool operator==(const SurfaceAttributes&, const SurfaceAttributes&) = default;
};

// The attributes every drawing surface gets; global to the engine, read by the shell before it makes one.
void setSurfaceAttributes(const SurfaceAttributes& attributes);
[[nodiscard]] SurfaceAttributes surfaceAttributes();

// The platform object that owns the app's life cycle. Constructing one registers it as the process's
// application; the shell reaches it through instance().
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] static Application* instance();

    // Called once the drawing surface exists; returns false to quit.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    // Hands the drawing-surface attributes to the engine (setSurfaceAttributes).
    virtual void configureSurfaceAttributes() {}
};

} // namespace engine
