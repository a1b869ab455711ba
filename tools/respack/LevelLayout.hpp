#pragma once

// Where the game puts the pictures of a level, as far as the pack's drawing depends on it: the item
// positions (the backdrops keep their clutter clear of them and the overlays cover parts of them) and the
// icon scales (each item picture is sized so its find-list icon fits its slot). Design units of the
// 1024 x 768 frame, y up. A test compares these rows with the game's own level table.

#include <array>

namespace respack {

inline constexpr int kLevelCount = 10;
inline constexpr int kItemsPerLevel = 10;
inline constexpr int kSlotCount = 5;

struct DesignPoint {
    float x = 0.0f;
    float y = 0.0f;
};

using ItemRow = std::array<DesignPoint, kItemsPerLevel>;
using SlotScales = std::array<double, kSlotCount>;

// Items 1..10 of levels 1..10 (index 0 is item 1 of level 1).
// clang-format off
inline constexpr std::array<ItemRow, kLevelCount> kItemPositions{{
    {{{96, 405}, {420, 231}, {630, 215}, {979, 444}, {568, 193}, {991, 229}, {759, 253}, {33, 270}, {852, 193}, {226, 242}}},
    {{{983, 428}, {693, 640}, {803, 271}, {101, 223}, {459, 244}, {287, 476}, {21, 169}, {783, 166}, {65, 543}, {538, 172}}},
    {{{169, 508}, {539, 517}, {540, 207}, {249, 182}, {891, 293}, {24, 465}, {36, 297}, {329, 262}, {998, 214}, {725, 631}}},
    {{{840, 348}, {459, 421}, {642, 507}, {290, 576}, {179, 209}, {849, 189}, {700, 650}, {1007, 507}, {36, 275}, {45, 361}}},
    {{{171, 568}, {55, 231}, {996, 218}, {947, 690}, {674, 480}, {345, 312}, {20, 374}, {989, 423}, {834, 721}, {138, 456}}},
    {{{838, 279}, {988, 292}, {433, 464}, {28, 464}, {464, 616}, {978, 471}, {569, 437}, {179, 258}, {762, 453}, {170, 530}}},
    {{{618, 332}, {340, 456}, {832, 187}, {516, 282}, {57, 524}, {401, 196}, {787, 617}, {702, 291}, {762, 453}, {978, 174}}},
    {{{810, 406}, {602, 578}, {976, 441}, {198, 478}, {510, 452}, {318, 438}, {933, 165}, {836, 274}, {762, 453}, {978, 174}}},
    {{{870, 406}, {729, 556}, {103, 587}, {20, 392}, {680, 436}, {627, 317}, {355, 472}, {306, 280}, {676, 176}, {405, 228}}},
    {{{870, 406}, {729, 556}, {103, 587}, {20, 392}, {680, 436}, {627, 317}, {355, 472}, {306, 280}, {676, 176}, {405, 228}}},
}};
// clang-format on

// The factor of the ratios that icons 1..5 grow to when the level starts.
inline constexpr std::array<SlotScales, kLevelCount> kFirstIconScales{{
    {1, 1.3, 1.3, 1.3, 1.8},
    {0.8, 1.1, 1.1, 1, 1.6},
    {0.8, 0.9, 0.9, 1.1, 1},
    {1.1, 1, 0.9, 0.9, 1},
    {1.1, 1, 0.9, 0.9, 0.7},
    {1.1, 1, 1.1, 0.7, 1.1},
    {1.2, 1.1, 1, 0.9, 0.8},
    {1, 0.7, 1, 1, 0.7},
    {1.1, 0.9, 0.7, 1.1, 0.7},
    {0.6, 0.8, 0.7, 1, 0.7},
}};

// The factor that icons 6..10 grow to once their slot advances.
inline constexpr std::array<SlotScales, kLevelCount> kNextIconScales{{
    {1.2, 0.8, 0.8, 1.0, 1.2},
    {1.2, 1.0, 0.8, 0.9, 0.8},
    {1.4, 1.0, 0.5, 0.6, 1.3},
    {1.1, 0.6, 0.9, 0.8, 1.3},
    {0.6, 0.7, 0.6, 0.8, 0.8},
    {0.7, 0.7, 0.6, 0.8, 1.1},
    {1.0, 0.7, 0.8, 0.9, 0.9},
    {1.1, 1.0, 1.1, 0.9, 0.9},
    {0.9, 1.0, 1.1, 0.9, 0.9},
    {0.8, 1.0, 0.6, 0.9, 0.9},
}};

// The icon scale of item `item` (1..10) of level `level` (1..10).
[[nodiscard]] constexpr double iconScale(int level, int item) {
    const auto row = static_cast<std::size_t>(level - 1);
    return item <= kSlotCount ? kFirstIconScales[row][static_cast<std::size_t>(item - 1)]
                              : kNextIconScales[row][static_cast<std::size_t>(item - 1 - kSlotCount)];
}

// The mascot peeks through a round window of every backdrop: it is drawn beneath the background, so the
// background must be transparent where it rests (design (934, 603); it pulses between 0.95 and 1.2).
inline constexpr DesignPoint kMascotRest{934, 603};
inline constexpr float kMascotWindowRadius = 54.0f;
inline constexpr float kMascotFrameWidth = 12.0f;

inline constexpr int kFrameWidth = 1024;
inline constexpr int kFrameHeight = 768;

} // namespace respack
