#pragma once

// The picture of a level: background, overlay, background particle effects and the mascot.

struct level_content;
class level_layer;

// The background, centred on the visible frame and scaled by the ratios.
void make_level_background(level_layer& layer, const level_content& row);
// The level's background effects, in the order of its row; nothing for a level without effects.
void make_bg_particles(level_layer& layer, const level_content& row);
// The overlay drawn above the hidden items; nothing for a level without one.
void make_extra_object(level_layer& layer, const level_content& row);
// The mascot with the level scene's slide delay.
void make_level_mascot(level_layer& layer);
