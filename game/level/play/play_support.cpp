#include "game/level/play/play_support.hpp"

#include "engine/core/CompositeActions.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_ratios.hpp"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace level_play {

namespace {

constexpr double Popup_Rise_Time = 0.5;
constexpr double Popup_Fade_Time = 0.0;
constexpr float Popup_Rise = 50.0f;

// Long enough for every text of play ("GET_LEVEL_NO 111 ::::::: ===%d" is the longest).
constexpr std::size_t Text_Capacity = 128;

} // namespace

const level_content& row_of(const level_layer& layer) {
    return Level_Content_Table[layer.Level_Number];
}

int& level_score(const level_layer& layer) {
    return *row_of(layer).Score_Global;
}

void set_hud_items_enabled(level_layer& layer, bool enabled) {
    for (engine::MenuItemImage* item :
         {layer.Sound_Item, layer.Level_Item, layer.Hint_Item, layer.Pause_Item}) {
        if (item != nullptr) {
            item->setEnabled(enabled);
        }
    }
}

void schedule_countdown(level_layer& layer) {
    level_layer* scene = &layer;
    layer.schedule(
        Countdown_Key, [scene](float dt) { scene->Show_time(dt); }, Countdown_Interval);
}

void cancel_countdown(level_layer& layer) {
    layer.unschedule(Countdown_Key);
}

void tap(const level_layer& layer, engine::Node* button) {
    if (button != nullptr) {
        button->runAction(Tap_Action(ratios_of(layer)));
    }
}

void place(const level_layer& layer, engine::Node* node, engine::Vec2 design) {
    if (node != nullptr) {
        node->setPosition(design_point(design.x, design.y, ratios_of(layer)));
    }
}

std::string text_of(const char* format, ...) {
    std::array<char, Text_Capacity> text{};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    return text.data();
}

engine::Label* show_score_popup(level_layer& layer, const Score_Popup& popup, engine::Vec2 touch_point) {
    engine::Label* label = engine::Label::createWithTTF(popup.text, popup.font, popup.size);
    label->setPosition(touch_point);
    label->setColor(popup.colour);
    layer.addChild(label, popup.z);
    // The ratio is added to the rise, not multiplied with it.
    const engine::Vec2 top{touch_point.x, touch_point.y + (layer.SCALE_RATIO_Y + Popup_Rise)};
    label->runAction(engine::Sequence::create(engine::MoveTo::create(Popup_Rise_Time, top),
                                              engine::FadeOut::create(Popup_Fade_Time)));
    return label;
}

void run_layout_step(level_layer& layer, const Layout_Step& step) {
    engine::Sprite* node = layer.*step.node;
    if (node == nullptr) {
        return;
    }
    switch (step.kind) {
    case Layout_Step::Kind::Move:
        place(layer, node, step.design);
        break;
    case Layout_Step::Kind::Show:
        node->setVisible(true);
        break;
    case Layout_Step::Kind::Hide:
        node->setVisible(false);
        break;
    case Layout_Step::Kind::Texture:
        node->setTexture(step.image);
        break;
    }
}

} // namespace level_play
