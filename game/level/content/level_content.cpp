/*
 * Holds the level rows as compile-time constants and answers lookups by level number. The compiler
 * assembles kRows from two sources, the columns written out here and levelPositions, so no set-up
 * call has to come first. The lookup operator turns a level number into a reference to one of
 * these rows; levelPictureNames goes through the same operator and builds the numbered names with
 * itemImage. A row is read-only, but its Score_Global points to an ordinary int that can still
 * change through it.
 */
#include "game/level/content/level_content.hpp"

#include "engine/core/Log.hpp"
#include "game/state/game_state.hpp"

using namespace game;

namespace {

// Every column but the positions and icon scales, which come from the table the resource pack reads too.
constexpr std::array<level_content, kLevelCount> kOwnColumns{{
    // Level 1
    {
        .Bg_Image = "level1bg.png",
        .Extra_Object_Image = "extraobject_placelevel1.png",
        .Object_Image_Format = "1find%d.png",
        .Time_Limit = 60,
        .Bg_Particle_Count = 1,
        .Bg_Particle_File = {"level1bg.plist"},
        .Bg_Particle_Position = {engine::Vec2{512, 384}},
        .Bg_Particle_Over_Objects = false,
        .Touch_Filter_Limit = 120.0f,
        .Score_Global = &Is_Level_1_Score,
        .Next_Level_Number = 2,
    },
    // Level 2
    {
        .Bg_Image = "level2bg.png",
        .Extra_Object_Image = "extraobject_placelevel2.png",
        .Object_Image_Format = "2find%d.png",
        .Time_Limit = 60,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_2_Score,
        .Next_Level_Number = 3,
    },
    // Level 3
    {
        .Bg_Image = "level3bg.png",
        .Extra_Object_Image = std::nullopt,
        .Object_Image_Format = "3find%d.png",
        .Time_Limit = 60,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_3_Score,
        .Next_Level_Number = 4,
        .Has_Unlock_Step = true,
        .Unlock_Test_Value = 1,
        .Unlock_New_Level = 3,
        .Unlock_New_Current_Level_Int = 2,
    },
    // Level 4
    {
        .Bg_Image = "level4bg.png",
        .Extra_Object_Image = "extraobject_placelevel4.png",
        .Object_Image_Format = "4find%d.png",
        .Time_Limit = 60,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_4_Score,
        .Next_Level_Number = 5,
        .Has_Unlock_Step = true,
        .Unlock_Test_Value = 2,
        .Unlock_New_Level = 4,
        .Unlock_New_Current_Level_Int = 3,
    },
    // Level 5
    {
        .Bg_Image = "level5bg.png",
        .Extra_Object_Image = "extraobject_placelevel5.png",
        .Object_Image_Format = "5find%d.png",
        .Time_Limit = 60,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_5_Score,
        .Next_Level_Number = 6,
        .Has_Unlock_Step = true,
        .Unlock_Test_Value = 3,
        .Unlock_New_Level = 5,
        .Unlock_New_Current_Level_Int = 4,
    },
    // Level 6
    {
        .Bg_Image = "level6bg.png",
        .Extra_Object_Image = "extraobject_placelevel6.png",
        .Object_Image_Format = "6find%d.png",
        .Time_Limit = 55,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_6_Score,
        .Next_Level_Number = 7,
        .Has_Unlock_Step = true,
        .Unlock_Test_Value = 4,
        .Unlock_New_Level = 6,
        .Unlock_New_Current_Level_Int = 5,
    },
    // Level 7
    {
        .Bg_Image = "level7bg.png",
        .Extra_Object_Image = "extraobject_placelevel7.png",
        .Object_Image_Format = "7find%d.png",
        .Time_Limit = 50,
        .Bg_Particle_Count = 2,
        .Bg_Particle_File = {"level7bg1.plist", "level7bg2.plist"},
        .Bg_Particle_Position = {engine::Vec2{460, 461}, engine::Vec2{275, 697}},
        .Bg_Particle_Over_Objects = true,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_7_Score,
        .Next_Level_Number = 8,
        .Has_Unlock_Step = true,
        .Unlock_Test_Value = 5,
        .Unlock_New_Level = 7,
        .Unlock_New_Current_Level_Int = 6,
    },
    // Level 8
    {
        .Bg_Image = "level8bg.png",
        .Extra_Object_Image = "extraobject_placelevel8.png",
        .Object_Image_Format = "8find%d.png",
        .Time_Limit = 45,
        .Bg_Particle_Count = 1,
        .Bg_Particle_File = {"level8bg3.plist"},
        .Bg_Particle_Position = {engine::Vec2{460, 461}},
        .Bg_Particle_Over_Objects = true,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_8_Score,
        .Next_Level_Number = 9,
        .Has_Unlock_Step = true,
        .Unlock_Test_Value = 6,
        .Unlock_New_Level = 8,
        .Unlock_New_Current_Level_Int = 7,
    },
    // Level 9
    {
        .Bg_Image = "level9bg.png",
        .Extra_Object_Image = "extraobject_placelevel9.png",
        .Object_Image_Format = "9find%d.png",
        .Time_Limit = 40,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_9_Score,
        .Next_Level_Number = 10,
        .Has_Unlock_Step = true,
        .Unlock_Test_Value = 7,
        .Unlock_New_Level = 9,
        .Unlock_New_Current_Level_Int = 8,
    },
    // Level 10
    {
        .Bg_Image = "level10bg.png",
        .Extra_Object_Image = "extraobject_placelevel10.png",
        .Object_Image_Format = "10find%d.png",
        .Time_Limit = 35,
        .Touch_Filter_Limit = 110.0f,
        .Score_Global = &Is_Level_10_Score,
        .Next_Level_Number = 1,
    },
}};

// Copies element for element, the unused element 0 included, so index i means the same item on
// both sides and nothing shifts by one. It has to stay constexpr because the initialiser of kRows
// calls it during compilation.
constexpr std::array<engine::Vec2, kItemCount + 1>
points(const std::array<DesignPoint, kItemCount + 1>& from) {
    std::array<engine::Vec2, kItemCount + 1> to{};
    for (std::size_t i = 0; i < from.size(); ++i) {
        to[i] = {from[i].x, from[i].y};
    }
    return to;
}

// The full rows: the columns above, with each level's positions and icon scales filled in.
constexpr std::array<level_content, kLevelCount> kRows = [] {
    // A constexpr array cannot be written to, so the lambda fills a copy. Columns that an entry
    // leaves out arrive here with the defaults of the struct: level 2 names no effects and keeps
    // Bg_Particle_Count at 0.
    std::array<level_content, kLevelCount> rows = kOwnColumns;
    for (int level = 1; level <= kLevelCount; ++level) {
        // The place of an entry in kOwnColumns decides its level, not the comment above it: level
        // 7 is rows[6]. Moving or inserting an entry there would join its images to another
        // level's positions.
        level_content& row = rows[static_cast<std::size_t>(level - 1)];
        const LevelPositions& positions = levelPositions(level);
        row.Find_Object_Position = points(positions.Find_Object_Position);
        row.Real_Object_Position = points(positions.Real_Object_Position);
        row.First_Object_Scale = positions.First_Object_Scale;
        row.Next_Object_Scale = positions.Next_Object_Scale;
    }
    return rows;
}();

} // namespace

// The reference points into kRows, which lives as long as the program, so a caller may keep it.
// Level 10 gives element 9; levels 0 and 11 both give element 0 after a diagnostic.
const level_content& game::LevelContentRows::operator[](int Level_Number) const {
    if (Level_Number < kFirstLevel || Level_Number > kLevelCount) {
        engine::diagnostic("no content for level %d; level %d is shown instead", Level_Number, kFirstLevel);
        // Reassigned only after the message, so that the log shows the number that was asked for.
        // The parameter is a copy, and the caller's variable keeps its value.
        Level_Number = kFirstLevel;
    }
    return kRows[static_cast<std::size_t>(Level_Number - kFirstLevel)];
}

// Plain text replacement, not printf formatting, so other percent signs in the name stay as they
// are. For "7find%d.png" and item 3 the marker is found at index 5 and its two characters give way
// to "3", which makes "7find3.png".
std::string game::itemImage(std::string_view Object_Image_Format, int item) {
    std::string name(Object_Image_Format);
    const std::size_t at = name.find("%d");
    // A format without the marker comes back unchanged, so every item would then share one
    // picture. Only the first marker is replaced.
    if (at != std::string::npos) {
        name.replace(at, 2, std::to_string(item));
    }
    return name;
}

// The order is background, overlay if there is one, then items 1 to 10. That makes twelve names
// for level 4 and eleven for level 3, which has no overlay.
std::vector<std::string> game::levelPictureNames(int Level_Number) {
    // An out-of-range number yields the pictures of level 1, the same row that init would build
    // the scene from.
    const level_content& row = Level_Content_Table[Level_Number];
    std::vector<std::string> names{std::string(row.Bg_Image)};
    if (row.Extra_Object_Image) {
        names.emplace_back(*row.Extra_Object_Image);
    }
    // One name per item is enough, since the find-list icon and the hidden item are created from
    // the same file.
    for (int item = 1; item <= kItemCount; ++item) {
        names.push_back(itemImage(row.Object_Image_Format, item));
    }
    return names;
}
