#include "game/level/panels.hpp"

#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_ratios.hpp"

#include <array>

using namespace game;

namespace {

constexpr const char* kHintParticleFile = "hint_particle.plist";
constexpr int kHintParticleZ = 5;

struct Panel_Part {
    engine::Sprite* level_layer::*field;
    const char* image;
    engine::Vec2 position;
    int z;
    bool visible;
};

// Init_Park_Layout: where the build step leaves every panel and popup node. The board, its buttons and the
// popup are parked by their x alone, right of the frame, so nothing of a closed panel shows or can be
// touched; the back panel and the game-over caption wait hidden at their places in the frame.
constexpr std::array<Panel_Part, 7> kInitParkLayoutPanel{{
    {&level_layer::Panel_Back, "levelcompletback.png", {512.0f, 384.0f}, 20, false},
    // The only node at z 30: the caption draws above everything else of the scene.
    {&level_layer::Game_Over_Text, "gameovertext.png", {518.0f, 535.0f}, 30, false},
    {&level_layer::Pause_Panel, "pause_screen_panal.png", {1513.0f, 568.0f}, 20, true},
    {&level_layer::Resume_Button, "pause_resume_button.png", {1389.0f, 398.0f}, 20, true},
    {&level_layer::Next_Level_Button, "levelcompleteplay_button.png", {1512.0f, 403.0f}, 20, true},
    {&level_layer::Restart_Button, "pause_restart_button.png", {1663.0f, 398.0f}, 20, true},
    {&level_layer::Home_Button, "pause_home_button.png", {1519.0f, 277.0f}, 20, true},
}};

constexpr std::array<Panel_Part, 3> kInitParkLayoutPopup{{
    {&level_layer::No_Hint_Popup, "poup_screen.png", {111512.0f, 384.0f}, 20, true},
    {&level_layer::Video_Button, "videoButton.png", {1508.0f, 328.0f}, 20, true},
    {&level_layer::Close_Button, "close_button.png", {1690.0f, 568.0f}, 20, true},
}};

template <std::size_t N>
void make_parts(level_layer& layer, const std::array<Panel_Part, N>& parts) {
    const ScaleRatios r = ratiosOf(layer);
    for (const Panel_Part& part : parts) {
        engine::Sprite* sprite = makeScaledSprite(part.image, part.position.x, part.position.y, r);
        layer.addChild(sprite, part.z);
        layer.*part.field = sprite;
        if (!part.visible) {
            sprite->setVisible(false);
        }
    }
}

} // namespace

void make_panel_run(level_layer& layer) {
    make_parts(layer, kInitParkLayoutPanel);

    // Not scaled: the particles keep the sizes of their definition file; only the place follows the ratios.
    engine::ParticleSystem* hint = engine::ParticleSystem::create(kHintParticleFile);
    hint->setPosition(designPoint(Hint_Park_Position.x, Hint_Park_Position.y, ratiosOf(layer)));
    layer.addChild(hint, kHintParticleZ);
    layer.Hint_Particle = hint;
}

void make_popup_run(level_layer& layer) {
    make_parts(layer, kInitParkLayoutPopup);
}
