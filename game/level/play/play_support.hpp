#pragma once

// What the play operations of the level scene share: the level's row and score, the steps that pause and
// resume play, the countdown's timer, the press of a button and the panel layouts as data.

#include "engine/base/Geometry.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/level_layer.hpp"
#include "game/level/panel_layouts.hpp"

#include <array>
#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

namespace game {

inline constexpr const char* kCountdownKey = "Show_time";
inline constexpr double kCountdownInterval = 1.0;

// The play columns of the scene's own level.
[[nodiscard]] const level_content& rowOf(const level_layer& layer);
// The one score global of the scene's level (its Score_Global).
[[nodiscard]] int& levelScore(const level_layer& layer);

// Sound_Item, Level_Item, Hint_Item and Pause_Item, in this order; Setting_Item is never touched, so the
// drop-down opens in every state.
void setHudItemsEnabled(level_layer& layer, bool enabled);
// The countdown is one timer per scene: registering it again only sets its interval again.
void scheduleCountdown(level_layer& layer);
void cancelCountdown(level_layer& layer);

// The press animation on a button of the scene.
void tap(const level_layer& layer, engine::Node* button);
// Places a node at design (x, y) of the scene.
void place(const level_layer& layer, engine::Node* node, engine::Vec2 design);

// printf-style text of a label.
[[nodiscard]] std::string textOf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The look of a score popup and the z-order it is added at.
struct ScorePopup {
    const char* text;
    const char* font;
    float size;
    engine::Color3B colour;
    int z;
};

// Adds a score popup to the scene at a raw touch point: it rises by (SCALE_RATIO_Y + 50) in 0.5 s, then
// vanishes at once. It stays in the layer, transparent, until the scene goes.
engine::Label* showScorePopup(level_layer& layer, const ScorePopup& popup, engine::Vec2 touchPoint);

void runLayoutStep(level_layer& layer, const LayoutStep& step);

template <std::size_t N>
void runLayout(level_layer& layer, const std::array<LayoutStep, N>& steps) {
    for (const LayoutStep& step : steps) {
        runLayoutStep(layer, step);
    }
}

} // namespace game
