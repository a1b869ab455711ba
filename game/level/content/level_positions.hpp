#pragma once

// Where each level puts its find-list icons and hidden items, and how large the icons grow: the columns of
// the level table that the resource pack draws for as well (backdrop clutter keeps clear of the items,
// overlays cover parts of them, each item picture is sized so that its icon fits its slot). Plain data
// without engine types, so that the pack's generator reads this one copy too. Design units of the
// 1024 x 768 frame, y up.

#include "game/kit/design_frame.hpp"

#include <array>
#include <cstddef>

namespace game {

inline constexpr int kItemCount = 10;
inline constexpr int kSlotCount = 5;

// Items and icons (1..10) and slots (1..5) are numbered from 1, as in the level scene; element 0 is unused.
struct LevelPositions {
    // Icon i and icon i + 5 share slot i of the find panel.
    std::array<DesignPoint, kItemCount + 1> Find_Object_Position{};
    std::array<DesignPoint, kItemCount + 1> Real_Object_Position{};
    // The factor of the ratios that icons 1..5 grow to when the level starts.
    std::array<double, kSlotCount + 1> First_Object_Scale{};
    // The factor that icons 6..10 grow to once their slot advances.
    std::array<double, kSlotCount + 1> Next_Object_Scale{};
};

namespace detail {

constexpr std::array<DesignPoint, kItemCount + 1> items(DesignPoint p1, DesignPoint p2, DesignPoint p3,
                                                        DesignPoint p4, DesignPoint p5, DesignPoint p6,
                                                        DesignPoint p7, DesignPoint p8, DesignPoint p9,
                                                        DesignPoint p10) {
    return {DesignPoint{}, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
}

constexpr std::array<double, kSlotCount + 1> slots(double s1, double s2, double s3, double s4, double s5) {
    return {0.0, s1, s2, s3, s4, s5};
}

} // namespace detail

// Each level holds its own values, also where two hold the same ones (levels 9 and 10 share their item
// positions): a change to one level must never move another.
inline constexpr std::array<LevelPositions, kLevelCount> kLevelPositions = [] {
    using detail::items;
    using detail::slots;
    return std::array<LevelPositions, kLevelCount>{{
        // Level 1
        {
            .Find_Object_Position = items({54, 50}, {223, 65}, {404, 63}, {589, 62}, {767, 60}, {50, 60},
                                          {223, 62}, {404, 63}, {589, 62}, {764, 60}),
            .Real_Object_Position = items({96, 405}, {420, 231}, {630, 215}, {979, 444}, {568, 193},
                                          {991, 229}, {759, 253}, {33, 270}, {852, 193}, {226, 242}),
            .First_Object_Scale = slots(1.0, 1.3, 1.3, 1.3, 1.8),
            .Next_Object_Scale = slots(1.2, 0.8, 0.8, 1.0, 1.2),
        },
        // Level 2
        {
            .Find_Object_Position = items({45, 56}, {223, 66}, {406, 63}, {588, 62}, {767, 60}, {50, 65},
                                          {223, 60}, {404, 61}, {589, 62}, {764, 60}),
            .Real_Object_Position = items({983, 428}, {693, 640}, {803, 271}, {101, 223}, {459, 244},
                                          {287, 476}, {21, 169}, {783, 166}, {65, 543}, {538, 172}),
            .First_Object_Scale = slots(0.8, 1.1, 1.1, 1.0, 1.6),
            .Next_Object_Scale = slots(1.2, 1.0, 0.8, 0.9, 0.8),
        },
        // Level 3
        {
            .Find_Object_Position = items({45, 63}, {225, 66}, {402, 63}, {588, 60}, {767, 60}, {46, 56},
                                          {226, 60}, {404, 61}, {589, 62}, {764, 60}),
            .Real_Object_Position = items({169, 508}, {539, 517}, {540, 207}, {249, 182}, {891, 293},
                                          {24, 465}, {36, 297}, {329, 262}, {998, 214}, {725, 631}),
            .First_Object_Scale = slots(0.8, 0.9, 0.9, 1.1, 1.0),
            .Next_Object_Scale = slots(1.4, 1.0, 0.5, 0.6, 1.3),
        },
        // Level 4
        {
            .Find_Object_Position = items({45, 58}, {225, 64}, {402, 63}, {588, 60}, {768, 62}, {46, 56},
                                          {226, 60}, {406, 61}, {589, 62}, {763, 60}),
            .Real_Object_Position = items({840, 348}, {459, 421}, {642, 507}, {290, 576}, {179, 209},
                                          {849, 189}, {700, 650}, {1007, 507}, {36, 275}, {45, 361}),
            .First_Object_Scale = slots(1.1, 1.0, 0.9, 0.9, 1.0),
            .Next_Object_Scale = slots(1.1, 0.6, 0.9, 0.8, 1.3),
        },
        // Level 5
        {
            .Find_Object_Position = items({45, 58}, {225, 67}, {408, 57}, {588, 60}, {763, 62}, {46, 57},
                                          {222, 60}, {406, 64}, {587, 62}, {763, 60}),
            .Real_Object_Position = items({171, 568}, {55, 231}, {996, 218}, {947, 690}, {674, 480},
                                          {345, 312}, {20, 374}, {989, 423}, {834, 721}, {138, 456}),
            .First_Object_Scale = slots(1.1, 1.0, 0.9, 0.9, 0.7),
            .Next_Object_Scale = slots(0.6, 0.7, 0.6, 0.8, 0.8),
        },
        // Level 6
        {
            .Find_Object_Position = items({45, 58}, {228, 67}, {408, 60}, {588, 63}, {763, 62}, {45, 57},
                                          {225, 60}, {406, 64}, {587, 62}, {763, 60}),
            .Real_Object_Position = items({838, 279}, {988, 292}, {433, 464}, {28, 464}, {464, 616},
                                          {978, 471}, {569, 437}, {179, 258}, {762, 453}, {170, 530}),
            .First_Object_Scale = slots(1.1, 1.0, 1.1, 0.7, 1.1),
            .Next_Object_Scale = slots(0.7, 0.7, 0.6, 0.8, 1.1),
        },
        // Level 7
        {
            .Find_Object_Position = items({45, 58}, {228, 60}, {408, 60}, {588, 63}, {763, 62}, {43, 57},
                                          {225, 61}, {406, 62}, {587, 62}, {763, 60}),
            .Real_Object_Position = items({618, 332}, {340, 456}, {832, 187}, {516, 282}, {57, 524},
                                          {401, 196}, {787, 617}, {702, 291}, {762, 453}, {978, 174}),
            .First_Object_Scale = slots(1.2, 1.1, 1.0, 0.9, 0.8),
            .Next_Object_Scale = slots(1.0, 0.7, 0.8, 0.9, 0.9),
        },
        // Level 8
        {
            .Find_Object_Position = items({47, 57}, {225, 62}, {408, 61}, {588, 61}, {763, 62}, {45, 58},
                                          {225, 61}, {406, 60}, {587, 61}, {763, 59}),
            .Real_Object_Position = items({810, 406}, {602, 578}, {976, 441}, {198, 478}, {510, 452},
                                          {318, 438}, {933, 165}, {836, 274}, {762, 453}, {978, 174}),
            .First_Object_Scale = slots(1.0, 0.7, 1.0, 1.0, 0.7),
            .Next_Object_Scale = slots(1.1, 1.0, 1.1, 0.9, 0.9),
        },
        // Level 9
        {
            .Find_Object_Position = items({46, 57}, {224, 61}, {408, 60}, {588, 63}, {763, 63}, {49, 63},
                                          {225, 61}, {406, 60}, {587, 61}, {763, 61}),
            .Real_Object_Position = items({870, 406}, {729, 556}, {103, 587}, {20, 392}, {680, 436},
                                          {627, 317}, {355, 472}, {306, 280}, {676, 176}, {405, 228}),
            .First_Object_Scale = slots(1.1, 0.9, 0.7, 1.1, 0.7),
            .Next_Object_Scale = slots(0.9, 1.0, 1.1, 0.9, 0.9),
        },
        // Level 10
        {
            .Find_Object_Position = items({50, 60}, {224, 61}, {408, 63}, {588, 63}, {763, 63}, {48, 61},
                                          {225, 63}, {406, 60}, {587, 61}, {763, 61}),
            .Real_Object_Position = items({870, 406}, {729, 556}, {103, 587}, {20, 392}, {680, 436},
                                          {627, 317}, {355, 472}, {306, 280}, {676, 176}, {405, 228}),
            .First_Object_Scale = slots(0.6, 0.8, 0.7, 1.0, 0.7),
            .Next_Object_Scale = slots(0.8, 1.0, 0.6, 0.9, 0.9),
        },
    }};
}();

// The positions of level `levelNumber`, 1 to 10.
[[nodiscard]] constexpr const LevelPositions& levelPositions(int levelNumber) {
    return kLevelPositions[static_cast<std::size_t>(levelNumber - kFirstLevel)];
}

} // namespace game
