#pragma once

// What the play operations of the level scene share: the level's row and score, the steps that pause and
// resume play, the countdown's timer, the press of a button and the panel layouts as data.

#include "engine/core/Geometry.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/level_layer.hpp"

#include <array>
#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

namespace level_play {

inline constexpr const char* Countdown_Key = "Show_time";
inline constexpr double Countdown_Interval = 1.0;

// The play columns of the scene's own level.
[[nodiscard]] const level_content& row_of(const level_layer& layer);
// The one score global of the scene's level (its Score_Global).
[[nodiscard]] int& level_score(const level_layer& layer);

// Sound_Item, Level_Item, Hint_Item and Pause_Item, in this order; Setting_Item is never touched, so the
// drop-down opens in every state.
void set_hud_items_enabled(level_layer& layer, bool enabled);
// The countdown is one timer per scene: registering it again only sets its interval again.
void schedule_countdown(level_layer& layer);
void cancel_countdown(level_layer& layer);

// The press animation on a button of the scene.
void tap(const level_layer& layer, engine::Node* button);
// Places a node at design (x, y) of the scene.
void place(const level_layer& layer, engine::Node* node, engine::Vec2 design);

// printf-style text of a label.
[[nodiscard]] std::string text_of(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The look of a score popup and the z-order it is added at.
struct Score_Popup {
    const char* text;
    const char* font;
    float size;
    engine::Color3B colour;
    int z;
};

// Adds a score popup to the scene at a raw touch point: it rises by (SCALE_RATIO_Y + 50) in 0.5 s, then
// vanishes at once. It stays in the layer, transparent, until the scene goes.
engine::Label* show_score_popup(level_layer& layer, const Score_Popup& popup, engine::Vec2 touch_point);

// One step of a panel or popup layout. The layouts only move, show, hide or re-texture nodes that
// construction made, so each one is a fixed list of these, run in order.
struct Layout_Step {
    enum class Kind { Move, Show, Hide, Texture };
    Kind kind;
    engine::Sprite* level_layer::*node;
    engine::Vec2 design{};
    const char* image = nullptr;
};

[[nodiscard]] constexpr Layout_Step move_to(engine::Sprite* level_layer::*node, engine::Vec2 design) {
    return {Layout_Step::Kind::Move, node, design, nullptr};
}
[[nodiscard]] constexpr Layout_Step show(engine::Sprite* level_layer::*node) {
    return {Layout_Step::Kind::Show, node, {}, nullptr};
}
[[nodiscard]] constexpr Layout_Step hide(engine::Sprite* level_layer::*node) {
    return {Layout_Step::Kind::Hide, node, {}, nullptr};
}
[[nodiscard]] constexpr Layout_Step texture(engine::Sprite* level_layer::*node, const char* image) {
    return {Layout_Step::Kind::Texture, node, {}, image};
}

void run_layout_step(level_layer& layer, const Layout_Step& step);

template <std::size_t N>
void run_layout(level_layer& layer, const std::array<Layout_Step, N>& steps) {
    for (const Layout_Step& step : steps) {
        run_layout_step(layer, step);
    }
}

} // namespace level_play
