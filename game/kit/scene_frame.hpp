#pragma once

// What every screen shares: the 1024 x 768 design frame and its two ratios, the screen factory, the touch
// listener, the mascot and the two press animations.

#include "engine/base/Geometry.hpp"
#include "engine/core/Action.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/NodeFactory.hpp"
#include "engine/core/Scene.hpp"
#include "game/kit/design_frame.hpp"

#include <memory>
#include <new>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

// Slide delays of the mascot on each screen.
inline constexpr double kHomeMascotDelay = 2.5;
inline constexpr double kLevelScreenMascotDelay = 1.5;
inline constexpr double kLevelMascotDelay = 0.5;

struct ScaleRatios {
    float SCALE_RATIO_X;
    float SCALE_RATIO_Y;
};

// visible width / 1024 and visible height / 768 of the director's visible size.
[[nodiscard]] ScaleRatios currentScaleRatios();

// k times a ratio: formed in double precision from the float ratio, then converted to float.
[[nodiscard]] inline float timesRatio(double k, float ratio) {
    return static_cast<float>(k * static_cast<double>(ratio));
}

// A scale-to over `duration` to k times the ratios (timesRatio on each axis).
[[nodiscard]] std::unique_ptr<engine::ScaleTo> scaleToRatios(double duration, double k, ScaleRatios r);

// (x * SCALE_RATIO_X, y * SCALE_RATIO_Y), in single precision.
[[nodiscard]] inline engine::Vec2 designPoint(float x, float y, ScaleRatios r) {
    return {x * r.SCALE_RATIO_X, y * r.SCALE_RATIO_Y};
}

// The position code of the ad banner: the title screen shows it there, a level's video button hides it.
inline constexpr int kBannerPosition = 1;

// The click of every button of every screen.
inline constexpr const char* kButtonSound = "Button.mp3";

// A sprite of `image`, scaled by the ratios and placed at design (x, y); the caller adds it to its layer.
engine::Sprite* makeScaledSprite(const std::string& image, float x, float y, ScaleRatios r);

// Makes the mascot "pelk_tovin.png": scaled by the ratios, at design (1100, 603), added at z -10, sliding
// to (934, 603) after `slideDelay` with a back-in-out move of 0.5 s, pulsing for ever from the start.
engine::Sprite* makeMascot(engine::Layer& layer, ScaleRatios r, double slideDelay);

// Registers the screen's swallowing one-by-one touch listener, bound to its three virtual handlers (no
// cancelled handler), at the scene-graph priority of the layer.
void registerTouchListener(engine::Layer& layer);

// The screen factory: non-throwing allocation and construction, then the engine's last step of every
// factory (the build step; autoreleased on success, destroyed and null on failure). Every field of a screen
// has an initialiser of 0, false or null, so what construction leaves alone starts zero-filled.
// `beforeBuild` runs between construction and the build step (the level scene stores its number there).
template <typename Screen, typename BeforeBuild = void (*)(Screen&)>
Screen* createScreen(BeforeBuild beforeBuild = [](Screen&) {}) {
    Screen* screen = new (std::nothrow) Screen();
    if (screen == nullptr) {
        return nullptr;
    }
    beforeBuild(*screen);
    return engine::autoreleasedIfBuilt(screen);
}

// A new scene with the layer as its only child. A factory that yields no layer gives an empty scene
// instead of crashing, so the game stays on a (blank) screen rather than dying.
engine::Scene* sceneWithLayer(engine::Layer* layer);

} // namespace game

// The press animations: the sequence (delay 0, scale-to 0.2 s to 1.1 times the ratios, scale-to 0.2 s to
// the ratios), and (scale-to 0.2 s to 0.95 times the ratios, scale-to 0.2 s to the ratios).
[[nodiscard]] std::unique_ptr<engine::Action> Tap_Action(game::ScaleRatios r);
[[nodiscard]] std::unique_ptr<engine::Action> Press_Action(game::ScaleRatios r);

// Plays a sound effect once, only while MUSIC is 1.
void Play_Sound(const std::string& file);
