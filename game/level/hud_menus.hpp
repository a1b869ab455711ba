#pragma once

// The HUD menus: settings and hint items near the bottom-right corner, and the settings drop-down
// (level menu, pause, sound) parked above the frame until the settings item opens it.

class level_layer;

void make_hud_menus(level_layer& layer);
