/*
 * Holds the helpers that a screen layer is put together from: sprites placed by design
 * coordinates, a sliding and pulsing mascot, tap and press animations, sounds and touch wiring. A
 * caller takes current_scale_ratios() first and hands the result to the sprite and action helpers,
 * so that size, position and animation agree on one scale. The tap and press actions are returned
 * for the caller to run, while the mascot and the touch listener are attached to the layer passed
 * in.
 */
#include "game/menus/scene_frame.hpp"

#include "engine/core/CompositeActions.hpp"
#include "engine/core/EaseActions.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/TouchListener.hpp"
#include "engine/services/AudioEngine.hpp"
#include "game/level/content/level_content.hpp"
#include "game/state/game_state.hpp"

namespace {

constexpr double Press_Step_Time = 0.2;
constexpr double Tap_Scale = 1.1;
constexpr double Press_Scale = 0.95;

constexpr const char* Mascot_Image = "pelk_tovin.png";
constexpr float Mascot_Start_X = 1100.0f;
constexpr float Mascot_Rest_X = 934.0f;
constexpr float Mascot_Y = 603.0f;
constexpr int Mascot_Z = -10;
constexpr double Mascot_Slide_Time = 0.5;
constexpr double Mascot_Pulse_Big = 1.2;
constexpr double Mascot_Pulse_Small = 0.95;
// Seconds of stillness, unlike the two scale factors above. With five steps of 0.2 s, one pulse
// cycle lasts 2 s.
constexpr double Mascot_Pulse_Rest = 1.0;

std::unique_ptr<engine::ScaleTo> scale_to_ratios(double k, Scale_Ratios r) {
    return engine::ScaleTo::create(Press_Step_Time, times_ratio(k, r.SCALE_RATIO_X),
                                   times_ratio(k, r.SCALE_RATIO_Y));
}

} // namespace

// Each axis has its own ratio, so a frame of other proportions stretches the picture.
Scale_Ratios current_scale_ratios() {
    const engine::Size visible = engine::director().visibleSize();
    return {visible.width / Design_Width, visible.height / Design_Height};
}

std::unique_ptr<engine::Action> Tap_Action(Scale_Ratios r) {
    return engine::Sequence::create(engine::DelayTime::create(0.0), scale_to_ratios(Tap_Scale, r),
                                    scale_to_ratios(1.0, r));
}

std::unique_ptr<engine::Action> Press_Action(Scale_Ratios r) {
    return engine::Sequence::create(scale_to_ratios(Press_Scale, r), scale_to_ratios(1.0, r));
}

// The names of all the levels are gathered first, so the cache gets one request however many
// levels are asked for.
void prefetch_level_pictures(std::initializer_list<int> Level_Numbers) {
    std::vector<std::string> names;
    for (const int Level_Number : Level_Numbers) {
        const std::vector<std::string> level = level_picture_names(Level_Number);
        names.insert(names.end(), level.begin(), level.end());
    }
    engine::Engine::current().resourceCache().prefetchImages(names);
}

void Play_Sound(const std::string& file) {
    // Any value other than 1 counts as sound off.
    if (MUSIC == 1) {
        engine::audio().playEffect(file);
    }
}

engine::Sprite* make_scaled_sprite(const std::string& image, float x, float y, Scale_Ratios r) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    sprite->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
    sprite->setPosition(design_point(x, y, r));
    return sprite;
}

engine::Sprite* make_mascot(engine::Layer& layer, Scale_Ratios r, double slide_delay) {
    engine::Sprite* mascot = make_scaled_sprite(Mascot_Image, Mascot_Start_X, Mascot_Y, r);
    layer.addChild(mascot, Mascot_Z);
    // The slide changes the position and the pulse below changes the scale, so the two can run
    // side by side.
    mascot->runAction(
        engine::Sequence::create(engine::DelayTime::create(slide_delay),
                                 engine::EaseBackInOut::create(engine::MoveTo::create(
                                     Mascot_Slide_Time, design_point(Mascot_Rest_X, Mascot_Y, r)))));
    // The pulse begins while the mascot still waits off screen; every cycle ends big, so the next one
    // opens with a step that leaves the size as it is.
    mascot->runAction(engine::RepeatForever::create(engine::Sequence::create(
        scale_to_ratios(Mascot_Pulse_Big, r), scale_to_ratios(Mascot_Pulse_Small, r),
        scale_to_ratios(Mascot_Pulse_Big, r), scale_to_ratios(Mascot_Pulse_Small, r),
        scale_to_ratios(Mascot_Pulse_Big, r), engine::DelayTime::create(Mascot_Pulse_Rest))));
    return mascot;
}

void register_touch_listener(engine::Layer& layer) {
    auto listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // The listener ends with the layer, so the handlers never outlive what they call.
    engine::Layer* screen = &layer;
    // The call is virtual, so a screen's own override runs, and its answer goes back to the
    // dispatcher.
    listener->onTouchBegan = [screen](const engine::Touch& touch) { return screen->onTouchBegan(touch); };
    listener->onTouchMoved = [screen](const engine::Touch& touch) { screen->onTouchMoved(touch); };
    listener->onTouchEnded = [screen](const engine::Touch& touch) { screen->onTouchEnded(touch); };
    engine::director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), screen);
}

engine::Scene* scene_with_layer(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    // A screen's create() can return null; the result is then an empty scene.
    if (layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}
