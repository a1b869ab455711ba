#pragma once

// Everything in which one level differs from another, as one read-only row per level. Construction reads
// the images, effects, time limit, positions and icon scales; level play reads the touch filter, the
// next-icon scales, the score global, the next level and the unlock step.

#include "engine/base/Geometry.hpp"
#include "game/level/content/level_positions.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {
inline constexpr int kMaxBgParticles = 2;
} // namespace game

// Positions are design points of the 1024 x 768 frame. Arrays of items (1..10) and of slots (1..5) are
// indexed from 1, like the level scene's own arrays; element 0 is unused.
struct level_content {
    // --- Construction ---
    std::string_view Bg_Image;
    // None: the level has no overlay.
    std::optional<std::string_view> Extra_Object_Image;
    // The image of item i and icon i: "%d" replaced by i in plain decimal.
    std::string_view Object_Image_Format;
    int Time_Limit = 0;
    // The first Bg_Particle_Count entries are used, in the order the effects are made.
    int Bg_Particle_Count = 0;
    std::array<std::string_view, game::kMaxBgParticles> Bg_Particle_File{};
    std::array<engine::Vec2, game::kMaxBgParticles> Bg_Particle_Position{};
    // True: the effects are made after the hidden items and draw over them at their shared z-order.
    bool Bg_Particle_Over_Objects = false;
    // These three and Next_Object_Scale are copied from game::levelPositions(level) at compile time.
    std::array<double, game::kSlotCount + 1> First_Object_Scale{};
    std::array<engine::Vec2, game::kItemCount + 1> Find_Object_Position{};
    std::array<engine::Vec2, game::kItemCount + 1> Real_Object_Position{};

    // --- Play ---
    float Touch_Filter_Limit = 0.0f;
    std::array<double, game::kSlotCount + 1> Next_Object_Scale{};
    // The level's own score: one of Is_Level_1_Score .. Is_Level_10_Score.
    int* Score_Global = nullptr;
    int Next_Level_Number = 0;
    bool Has_Unlock_Step = false;
    int Unlock_Test_Value = 0;
    int Unlock_New_Level = 0;
    int Unlock_New_Current_Level_Int = 0;
};

namespace game {

// Looked up by Level_Number, 1 to 10, with no offset: Level_Content_Table[Level_Number].
struct LevelContentRows {
    // A number outside 1..10 is reported and falls back to level 1 rather than reading past the table.
    [[nodiscard]] const level_content& operator[](int Level_Number) const;
};

} // namespace game

inline constexpr game::LevelContentRows Level_Content_Table{};

namespace game {

// The picture of item (and icon) `item` of a row: its Object_Image_Format with `%d` replaced by the item
// number in plain decimal ("10find10.png").
[[nodiscard]] std::string itemImage(std::string_view Object_Image_Format, int item);

// The pictures a level shows from its first frame that no other level shows: its background, its overlay
// and its ten items. The screens that lead to a level have them decoded ahead (prefetchLevelPictures).
[[nodiscard]] std::vector<std::string> levelPictureNames(int Level_Number);

} // namespace game
