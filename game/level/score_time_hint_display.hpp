#pragma once

// The text part of the HUD: score panel, titles, score and time values and colons at the top left, and
// the hints-left label with its panel at the bottom right.

class level_layer;

void make_score_time_display(level_layer& layer);
void make_hint_display(level_layer& layer);
