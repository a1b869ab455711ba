#include "game/level/hud_menus.hpp"

#include "engine/core/Menu.hpp"
#include "game/level/level_ratios.hpp"
#include "game/state/game_state.hpp"

#include <string>

using namespace game;

namespace {

constexpr const char* kPauseImage = "pause.png";
constexpr const char* kSettingImage = "setting.png";
constexpr const char* kHintImage = "hint.png";
constexpr const char* kLevelMenuImage = "panalmenu.png";

constexpr int kHudMenuZ = 20;
// Gaps in points: the items are drawn at their images' own size, so the gaps do not follow the ratios.
constexpr float kSettingMenuPadding = 20.0f;
constexpr float kHudMenuPadding = 2.0f;
// The drop-down waits far above any frame until the settings item first opens it.
constexpr engine::Vec2 kSettingMenuParked{956.0f, 32500.0f};
constexpr engine::Vec2 kHudMenuPosition{959.0f, 64.0f};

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

    layer.Pause_Item = make_item(kPauseImage, layer, &level_layer::pause_button_Click);
    layer.Setting_Item = make_item(kSettingImage, layer, &level_layer::seting_method);
    layer.Hint_Item = make_item(kHintImage, layer, &level_layer::Hint_button_Click);
    layer.Level_Item = make_item(kLevelMenuImage, layer, &level_layer::level_button_Click);
    layer.Sound_Item =
        make_item(MUSIC == 1 ? kSoundOnImage : kSoundOffImage, layer, &level_layer::sound_button_Click);

    layer.Setting_Menu = engine::Menu::create({layer.Level_Item, layer.Pause_Item, layer.Sound_Item});
    layer.Setting_Menu->alignItemsVerticallyWithPadding(kSettingMenuPadding);
    layer.Setting_Menu->setPosition(designPoint(kSettingMenuParked.x, kSettingMenuParked.y, r));
    layer.addChild(layer.Setting_Menu, kHudMenuZ);

    layer.Hud_Menu = engine::Menu::create({layer.Setting_Item, layer.Hint_Item});
    layer.Hud_Menu->alignItemsVerticallyWithPadding(kHudMenuPadding);
    layer.Hud_Menu->setPosition(designPoint(kHudMenuPosition.x, kHudMenuPosition.y, r));
    layer.addChild(layer.Hud_Menu, kHudMenuZ);
}
