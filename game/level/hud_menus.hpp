#pragma once

// The HUD menus: settings and hint items near the bottom-right corner, and the settings drop-down
// (level menu, pause, sound) parked above the frame until the settings item opens it.

class level_layer;

// The sound item's two pictures: the drop-down shows one when the level is built, a tap swaps them.
inline constexpr const char* kSoundOnImage = "panalsound.png";
inline constexpr const char* kSoundOffImage = "panalmute.png";

void make_hud_menus(level_layer& layer);
