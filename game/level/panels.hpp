#pragma once

// The panel board with its four buttons, the back panel, the game-over caption, the no-hint popup with
// its two buttons and the hint particle: made once, parked outside the frame until play brings them in.

#include "engine/base/Geometry.hpp"

class level_layer;

// Where the hint particle waits, beyond the right and the top edge of the frame (design units).
inline constexpr engine::Vec2 Hint_Park_Position{1500.0f, 1200.0f};

// The back panel, caption, board, its buttons and the hint particle, in drawing order.
void make_panel_run(level_layer& layer);
// The no-hint popup and its video and close buttons, in drawing order.
void make_popup_run(level_layer& layer);
