#pragma once

#include "tools/respack/Image.hpp"
#include "tools/respack/art/Studio.hpp"

#include <array>
#include <vector>

namespace respack::art {

// A band of the backdrop, by design y (up), filled with decoys from its own list at about `spacing`
// pixels apart: shelves of pots in a kitchen, birds in a garden's sky.
struct DecoyBand {
    float low = 0.0f;
    float high = 0.0f;
    float spacing = 70.0f;
    std::vector<char32_t> decoys;
};

// One level's look: what its ten hidden items are, what clutters its backdrop, how the scenery is
// painted and what, in the overlay, covers parts of the items.
struct LevelTheme {
    const char* name;
    // Item i of the level is items[i - 1], shown in the picture and in the find list.
    std::array<char32_t, 10> items;
    std::vector<DecoyBand> bands;
    void (*paintScenery)(Image& backdrop, Studio& studio);
    // Emoji that stand in front of some items in the overlay (leaves, waves, boxes ...).
    std::vector<char32_t> coverings;
    // The items (1..10) the overlay partly covers; none for level 3, which has no overlay.
    std::vector<int> coveredItems;
};

// Levels 1..10.
[[nodiscard]] const LevelTheme& levelTheme(int level);

} // namespace respack::art
