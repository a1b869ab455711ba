#pragma once

// Every layout of the panels and the no-hint popup: where the build step leaves their nodes, and the steps
// that bring each panel in and park it again. One copy, which the level runs and the resource pack's test
// holds the pictures' sizes against. Design units of the 1024 x 768 frame, y up.

#include "engine/base/Geometry.hpp"
#include "game/level/level_layer.hpp"

#include <array>

namespace game {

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
inline constexpr std::array<Panel_Part, 7> kInitParkLayoutPanel{{
    {&level_layer::Panel_Back, "levelcompletback.png", {512.0f, 384.0f}, 20, false},
    // The only node at z 30: the caption draws above everything else of the scene.
    {&level_layer::Game_Over_Text, "gameovertext.png", {518.0f, 535.0f}, 30, false},
    {&level_layer::Pause_Panel, "pause_screen_panal.png", {1513.0f, 568.0f}, 20, true},
    {&level_layer::Resume_Button, "pause_resume_button.png", {1389.0f, 398.0f}, 20, true},
    {&level_layer::Next_Level_Button, "levelcompleteplay_button.png", {1512.0f, 403.0f}, 20, true},
    {&level_layer::Restart_Button, "pause_restart_button.png", {1663.0f, 398.0f}, 20, true},
    {&level_layer::Home_Button, "pause_home_button.png", {1519.0f, 277.0f}, 20, true},
}};

inline constexpr std::array<Panel_Part, 3> kInitParkLayoutPopup{{
    {&level_layer::No_Hint_Popup, "poup_screen.png", {111512.0f, 384.0f}, 20, true},
    {&level_layer::Video_Button, "videoButton.png", {1508.0f, 328.0f}, 20, true},
    {&level_layer::Close_Button, "close_button.png", {1690.0f, 568.0f}, 20, true},
}};

// One step of a panel or popup layout. The layouts only move, show, hide or re-texture nodes that
// construction made, so each one is a fixed list of these, run in order.
struct LayoutStep {
    enum class Kind { Move, Show, Hide, Texture };
    Kind kind;
    engine::Sprite* level_layer::*node;
    engine::Vec2 design{};
    const char* image = nullptr;
};

[[nodiscard]] constexpr LayoutStep moveTo(engine::Sprite* level_layer::*node, engine::Vec2 design) {
    return {LayoutStep::Kind::Move, node, design, nullptr};
}
[[nodiscard]] constexpr LayoutStep show(engine::Sprite* level_layer::*node) {
    return {LayoutStep::Kind::Show, node, {}, nullptr};
}
[[nodiscard]] constexpr LayoutStep hide(engine::Sprite* level_layer::*node) {
    return {LayoutStep::Kind::Hide, node, {}, nullptr};
}
[[nodiscard]] constexpr LayoutStep texture(engine::Sprite* level_layer::*node, const char* image) {
    return {LayoutStep::Kind::Texture, node, {}, image};
}

// The layouts that bring a panel in and park it again, as play runs them.

// The pause panel: the board keeps the picture it has.
inline constexpr std::array<LayoutStep, 5> kPauseLayoutSteps{{
    moveTo(&level_layer::Pause_Panel, {512.0f, 384.0f}),
    moveTo(&level_layer::Resume_Button, {510.0f, 418.0f}),
    moveTo(&level_layer::Restart_Button, {510.0f, 317.0f}),
    show(&level_layer::Panel_Back),
    moveTo(&level_layer::Home_Button, {510.0f, 226.0f}),
}};

// Right of the frame, not where construction parked them; the board is placed twice.
inline constexpr std::array<LayoutStep, 6> kResumeParkLayoutSteps{{
    moveTo(&level_layer::Pause_Panel, {1526.0f, 484.0f}),
    moveTo(&level_layer::Resume_Button, {1512.0f, 403.0f}),
    moveTo(&level_layer::Restart_Button, {1512.0f, 315.0f}),
    hide(&level_layer::Panel_Back),
    moveTo(&level_layer::Pause_Panel, {1526.0f, 484.0f}),
    moveTo(&level_layer::Home_Button, {1512.0f, 280.0f}),
}};

inline constexpr std::array<LayoutStep, 6> kCompleteLayoutSteps{{
    texture(&level_layer::Pause_Panel, "lavel_complete_panal.png"),
    moveTo(&level_layer::Pause_Panel, {510.0f, 383.0f}),
    moveTo(&level_layer::Next_Level_Button, {512.0f, 418.0f}),
    moveTo(&level_layer::Restart_Button, {512.0f, 317.0f}),
    show(&level_layer::Panel_Back),
    moveTo(&level_layer::Home_Button, {512.0f, 226.0f}),
}};

inline constexpr std::array<LayoutStep, 6> kGameOverLayoutSteps{{
    texture(&level_layer::Pause_Panel, "game_over_screen.png"),
    show(&level_layer::Game_Over_Text),
    moveTo(&level_layer::Pause_Panel, {510.0f, 383.0f}),
    moveTo(&level_layer::Restart_Button, {512.0f, 430.0f}),
    show(&level_layer::Panel_Back),
    moveTo(&level_layer::Home_Button, {512.0f, 313.0f}),
}};

// The popup is shown and hidden by its place alone; parked, its buttons lie beyond the frame.
inline constexpr std::array<LayoutStep, 3> kNoHintLayoutSteps{{
    moveTo(&level_layer::No_Hint_Popup, {512.0f, 384.0f}),
    moveTo(&level_layer::Video_Button, {508.0f, 328.0f}),
    moveTo(&level_layer::Close_Button, {690.0f, 568.0f}),
}};

inline constexpr std::array<LayoutStep, 3> kCloseParkLayoutSteps{{
    moveTo(&level_layer::No_Hint_Popup, {1526.0f, 484.0f}),
    moveTo(&level_layer::Video_Button, {1512.0f, 403.0f}),
    moveTo(&level_layer::Close_Button, {1512.0f, 315.0f}),
}};

} // namespace game
