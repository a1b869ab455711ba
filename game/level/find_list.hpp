#pragma once

// The find list along the bottom (panel, icons and slot labels) and the ten hidden items in the picture.

struct level_content;
class level_layer;

// The find panel and the places of the ten icons.
void make_find_panel(level_layer& layer, const level_content& row);
// Icons 1 to 10 at scale 0 on their slots; icons 1 to 5 start growing.
void make_find_icons(level_layer& layer, const level_content& row);
// The ten hidden items at their places in the picture.
void make_hidden_items(level_layer& layer, const level_content& row);
// Slot labels 1 to 10; 6 to 10 wait hidden under 1 to 5.
void make_slot_labels(level_layer& layer);
