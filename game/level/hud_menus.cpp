#include "game/level/hud_menus.hpp"

#include "engine/core/Menu.hpp"
#include "game/level/level_ratios.hpp"
#include "game/state/game_state.hpp"

#include <string>

using namespace game;

namespace {

constexpr const char* Pause_Image = "pause.png";
constexpr const char* Setting_Image = "setting.png";
constexpr const char* Hint_Image = "hint.png";
constexpr const char* Level_Menu_Image = "panalmenu.png";
constexpr const char* Sound_On_Image = "panalsound.png";
constexpr const char* Sound_Off_Image = "panalmute.png";

constexpr int Hud_Menu_Z = 20;
// Gaps in points: the items are drawn at their images' own size, so the gaps do not follow the ratios.
constexpr float Setting_Menu_Padding = 20.0f;
constexpr float Hud_Menu_Padding = 2.0f;
// The drop-down waits far above any frame until the settings item first opens it.
constexpr engine::Vec2 Setting_Menu_Parked{956.0f, 32500.0f};
constexpr engine::Vec2 Hud_Menu_Position{959.0f, 64.0f};

// An item whose normal and selected images are the same file; the sender it passes is not used.
engine::MenuItemImage* make_item(const std::string& image, level_layer& layer,
                                 void (level_layer::*callback)()) {
    level_layer* scene = &layer;
    return engine::MenuItemImage::create(image, image,
                                         [scene, callback](engine::Node*) { (scene->*callback)(); });
}

} // namespace

void make_hud_menus(level_layer& layer) {
    const ScaleRatios r = ratiosOf(layer);

    layer.Pause_Item = make_item(Pause_Image, layer, &level_layer::pause_button_Click);
    layer.Setting_Item = make_item(Setting_Image, layer, &level_layer::seting_method);
    layer.Hint_Item = make_item(Hint_Image, layer, &level_layer::Hint_button_Click);
    layer.Level_Item = make_item(Level_Menu_Image, layer, &level_layer::level_button_Click);
    layer.Sound_Item =
        make_item(MUSIC == 1 ? Sound_On_Image : Sound_Off_Image, layer, &level_layer::sound_button_Click);

    layer.Setting_Menu = engine::Menu::create({layer.Level_Item, layer.Pause_Item, layer.Sound_Item});
    layer.Setting_Menu->alignItemsVerticallyWithPadding(Setting_Menu_Padding);
    layer.Setting_Menu->setPosition(designPoint(Setting_Menu_Parked.x, Setting_Menu_Parked.y, r));
    layer.addChild(layer.Setting_Menu, Hud_Menu_Z);

    layer.Hud_Menu = engine::Menu::create({layer.Setting_Item, layer.Hint_Item});
    layer.Hud_Menu->alignItemsVerticallyWithPadding(Hud_Menu_Padding);
    layer.Hud_Menu->setPosition(designPoint(Hud_Menu_Position.x, Hud_Menu_Position.y, r));
    layer.addChild(layer.Hud_Menu, Hud_Menu_Z);
}
