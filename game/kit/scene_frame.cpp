/*
 * Builds the sprites, actions and touch wiring that the screens have in common. Measures start in
 * design units and pass through one pair of ratios taken from the visible size, so a caller gets
 * the pair once and hands it to each helper. Scale actions aim at absolute scales, which is why
 * the ratios are multiplied into every target instead of being left to the sprite. The tap and
 * press actions are only created here; the caller runs them.
 */
#include "game/kit/scene_frame.hpp"

#include "engine/core/CompositeActions.hpp"
#include "engine/core/EaseActions.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/TouchListener.hpp"
#include "engine/services/AudioEngine.hpp"
#include "game/state/game_state.hpp"

namespace game {

namespace {

constexpr double kPressStepTime = 0.2;
constexpr double kTapScale = 1.1;
constexpr double kPressScale = 0.95;

constexpr const char* kMascotImage = "pelk_tovin.png";
// Lies 76 units beyond the right edge of the 1024-wide frame, so the slide comes in from the
// right.
constexpr float kMascotStartX = 1100.0f;
constexpr int kMascotZ = -10;
constexpr double kMascotSlideTime = 0.5;
constexpr double kMascotPulseBig = 1.2;
constexpr double kMascotPulseSmall = 0.95;
constexpr double kMascotPulseStepTime = 0.2;
constexpr double kMascotPulseRest = 1.0;

} // namespace

// On a 2048 x 768 view the ratios are 2 and 1, so k = 1.1 gives targets of about 2.2 across and
// 1.1 up.
std::unique_ptr<engine::ScaleTo> scaleToRatios(double duration, double k, ScaleRatios r) {
    return engine::ScaleTo::create(duration, timesRatio(k, r.SCALE_RATIO_X), timesRatio(k, r.SCALE_RATIO_Y));
}

// The axes are measured separately, so a view of another shape than 4:3 stretches the picture to
// fill it, without borders.
ScaleRatios currentScaleRatios() {
    const engine::Size visible = engine::director().visibleSize();
    return {visible.width / kDesignWidth, visible.height / kDesignHeight};
}

engine::Sprite* makeScaledSprite(const std::string& image, float x, float y, ScaleRatios r) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    sprite->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
    sprite->setPosition(designPoint(x, y, r));
    return sprite;
}

// Runs two independent actions on one sprite: the slide changes only its position and the pulse
// only its scale, so they can overlap. With a delay of 2.5 s the mascot comes to rest 3 s after
// the actions start. One pulse cycle takes 2 s, five steps of 0.2 s and a rest of 1 s.
engine::Sprite* makeMascot(engine::Layer& layer, ScaleRatios r, double slideDelay) {
    engine::Sprite* mascot = makeScaledSprite(kMascotImage, kMascotStartX, kMascotRest.y, r);
    layer.addChild(mascot, kMascotZ);
    mascot->runAction(
        engine::Sequence::create(engine::DelayTime::create(slideDelay),
                                 engine::EaseBackInOut::create(engine::MoveTo::create(
                                     kMascotSlideTime, designPoint(kMascotRest.x, kMascotRest.y, r)))));
    // The pulse begins while the mascot still waits off screen; every cycle ends big, so the next one
    // opens with a step that leaves the size as it is.
    mascot->runAction(engine::RepeatForever::create(
        engine::Sequence::create(scaleToRatios(kMascotPulseStepTime, kMascotPulseBig, r),
                                 scaleToRatios(kMascotPulseStepTime, kMascotPulseSmall, r),
                                 scaleToRatios(kMascotPulseStepTime, kMascotPulseBig, r),
                                 scaleToRatios(kMascotPulseStepTime, kMascotPulseSmall, r),
                                 scaleToRatios(kMascotPulseStepTime, kMascotPulseBig, r),
                                 engine::DelayTime::create(kMascotPulseRest))));
    return mascot;
}

void registerTouchListener(engine::Layer& layer) {
    auto listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // The listener ends with the layer, so the handlers never outlive what they call.
    engine::Layer* screen = &layer;
    // Only this handler returns a value: the screen's own answer on whether it takes the touch is
    // passed back to the dispatcher.
    listener->onTouchBegan = [screen](const engine::Touch& touch) { return screen->onTouchBegan(touch); };
    listener->onTouchMoved = [screen](const engine::Touch& touch) { screen->onTouchMoved(touch); };
    listener->onTouchEnded = [screen](const engine::Touch& touch) { screen->onTouchEnded(touch); };
    engine::director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), screen);
}

engine::Scene* sceneWithLayer(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

} // namespace game

// Grows and settles in 0.4 s. The last step returns to the plain ratios, not to the scale the node
// had before, so it suits nodes whose resting scale is the ratios.
std::unique_ptr<engine::Action> Tap_Action(game::ScaleRatios r) {
    return engine::Sequence::create(engine::DelayTime::create(0.0),
                                    game::scaleToRatios(game::kPressStepTime, game::kTapScale, r),
                                    game::scaleToRatios(game::kPressStepTime, 1.0, r));
}

// Shrinks first where the tap grows, and ends at the plain ratios in the same 0.4 s.
std::unique_ptr<engine::Action> Press_Action(game::ScaleRatios r) {
    return engine::Sequence::create(game::scaleToRatios(game::kPressStepTime, game::kPressScale, r),
                                    game::scaleToRatios(game::kPressStepTime, 1.0, r));
}

// The setting is read at each call, so a change affects the next effect and leaves one already
// playing alone.
void Play_Sound(const std::string& file) {
    if (MUSIC == 1) {
        engine::audio().playEffect(file);
    }
}
