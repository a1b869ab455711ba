#include "game/level/content/level_content.hpp"

#include "engine/core/Log.hpp"
#include "game/state/game_state.hpp"

namespace {

// Ten design points of items or icons 1 to 10, stored from index 1.
constexpr std::array<engine::Vec2, 11> items(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                             engine::Vec2 p4, engine::Vec2 p5, engine::Vec2 p6,
                                             engine::Vec2 p7, engine::Vec2 p8, engine::Vec2 p9,
                                             engine::Vec2 p10) {
    return {engine::Vec2{}, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
}

// Five factors of slots 1 to 5, stored from index 1.
constexpr std::array<double, 6> slots(double s1, double s2, double s3, double s4, double s5) {
    return {0.0, s1, s2, s3, s4, s5};
}

// Each row holds its own values, also where two rows hold the same ones (levels 9 and 10 share their item
// positions): a change to one level must never move another.
constexpr std::array<level_content, Level_Count> Rows{{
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
        .First_Object_Scale = slots(1.0, 1.3, 1.3, 1.3, 1.8),
        .Find_Object_Position = items({54, 50}, {223, 65}, {404, 63}, {589, 62}, {767, 60}, {50, 60},
                                      {223, 62}, {404, 63}, {589, 62}, {764, 60}),
        .Real_Object_Position = items({96, 405}, {420, 231}, {630, 215}, {979, 444}, {568, 193}, {991, 229},
                                      {759, 253}, {33, 270}, {852, 193}, {226, 242}),
        .Touch_Filter_Limit = 120.0f,
        .Next_Object_Scale = slots(1.2, 0.8, 0.8, 1.0, 1.2),
        .Score_Global = &Is_Level_1_Score,
        .Next_Level_Number = 2,
    },
    // Level 2
    {
        .Bg_Image = "level2bg.png",
        .Extra_Object_Image = "extraobject_placelevel2.png",
        .Object_Image_Format = "2find%d.png",
        .Time_Limit = 60,
        .First_Object_Scale = slots(0.8, 1.1, 1.1, 1.0, 1.6),
        .Find_Object_Position = items({45, 56}, {223, 66}, {406, 63}, {588, 62}, {767, 60}, {50, 65},
                                      {223, 60}, {404, 61}, {589, 62}, {764, 60}),
        .Real_Object_Position = items({983, 428}, {693, 640}, {803, 271}, {101, 223}, {459, 244}, {287, 476},
                                      {21, 169}, {783, 166}, {65, 543}, {538, 172}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(1.2, 1.0, 0.8, 0.9, 0.8),
        .Score_Global = &Is_Level_2_Score,
        .Next_Level_Number = 3,
    },
    // Level 3
    {
        .Bg_Image = "level3bg.png",
        .Extra_Object_Image = std::nullopt,
        .Object_Image_Format = "3find%d.png",
        .Time_Limit = 60,
        .First_Object_Scale = slots(0.8, 0.9, 0.9, 1.1, 1.0),
        .Find_Object_Position = items({45, 63}, {225, 66}, {402, 63}, {588, 60}, {767, 60}, {46, 56},
                                      {226, 60}, {404, 61}, {589, 62}, {764, 60}),
        .Real_Object_Position = items({169, 508}, {539, 517}, {540, 207}, {249, 182}, {891, 293}, {24, 465},
                                      {36, 297}, {329, 262}, {998, 214}, {725, 631}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(1.4, 1.0, 0.5, 0.6, 1.3),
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
        .First_Object_Scale = slots(1.1, 1.0, 0.9, 0.9, 1.0),
        .Find_Object_Position = items({45, 58}, {225, 64}, {402, 63}, {588, 60}, {768, 62}, {46, 56},
                                      {226, 60}, {406, 61}, {589, 62}, {763, 60}),
        .Real_Object_Position = items({840, 348}, {459, 421}, {642, 507}, {290, 576}, {179, 209}, {849, 189},
                                      {700, 650}, {1007, 507}, {36, 275}, {45, 361}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(1.1, 0.6, 0.9, 0.8, 1.3),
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
        .First_Object_Scale = slots(1.1, 1.0, 0.9, 0.9, 0.7),
        .Find_Object_Position = items({45, 58}, {225, 67}, {408, 57}, {588, 60}, {763, 62}, {46, 57},
                                      {222, 60}, {406, 64}, {587, 62}, {763, 60}),
        .Real_Object_Position = items({171, 568}, {55, 231}, {996, 218}, {947, 690}, {674, 480}, {345, 312},
                                      {20, 374}, {989, 423}, {834, 721}, {138, 456}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(0.6, 0.7, 0.6, 0.8, 0.8),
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
        .First_Object_Scale = slots(1.1, 1.0, 1.1, 0.7, 1.1),
        .Find_Object_Position = items({45, 58}, {228, 67}, {408, 60}, {588, 63}, {763, 62}, {45, 57},
                                      {225, 60}, {406, 64}, {587, 62}, {763, 60}),
        .Real_Object_Position = items({838, 279}, {988, 292}, {433, 464}, {28, 464}, {464, 616}, {978, 471},
                                      {569, 437}, {179, 258}, {762, 453}, {170, 530}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(0.7, 0.7, 0.6, 0.8, 1.1),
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
        .First_Object_Scale = slots(1.2, 1.1, 1.0, 0.9, 0.8),
        .Find_Object_Position = items({45, 58}, {228, 60}, {408, 60}, {588, 63}, {763, 62}, {43, 57},
                                      {225, 61}, {406, 62}, {587, 62}, {763, 60}),
        .Real_Object_Position = items({618, 332}, {340, 456}, {832, 187}, {516, 282}, {57, 524}, {401, 196},
                                      {787, 617}, {702, 291}, {762, 453}, {978, 174}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(1.0, 0.7, 0.8, 0.9, 0.9),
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
        .First_Object_Scale = slots(1.0, 0.7, 1.0, 1.0, 0.7),
        .Find_Object_Position = items({47, 57}, {225, 62}, {408, 61}, {588, 61}, {763, 62}, {45, 58},
                                      {225, 61}, {406, 60}, {587, 61}, {763, 59}),
        .Real_Object_Position = items({810, 406}, {602, 578}, {976, 441}, {198, 478}, {510, 452}, {318, 438},
                                      {933, 165}, {836, 274}, {762, 453}, {978, 174}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(1.1, 1.0, 1.1, 0.9, 0.9),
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
        .First_Object_Scale = slots(1.1, 0.9, 0.7, 1.1, 0.7),
        .Find_Object_Position = items({46, 57}, {224, 61}, {408, 60}, {588, 63}, {763, 63}, {49, 63},
                                      {225, 61}, {406, 60}, {587, 61}, {763, 61}),
        .Real_Object_Position = items({870, 406}, {729, 556}, {103, 587}, {20, 392}, {680, 436}, {627, 317},
                                      {355, 472}, {306, 280}, {676, 176}, {405, 228}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(0.9, 1.0, 1.1, 0.9, 0.9),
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
        .First_Object_Scale = slots(0.6, 0.8, 0.7, 1.0, 0.7),
        .Find_Object_Position = items({50, 60}, {224, 61}, {408, 63}, {588, 63}, {763, 63}, {48, 61},
                                      {225, 63}, {406, 60}, {587, 61}, {763, 61}),
        .Real_Object_Position = items({870, 406}, {729, 556}, {103, 587}, {20, 392}, {680, 436}, {627, 317},
                                      {355, 472}, {306, 280}, {676, 176}, {405, 228}),
        .Touch_Filter_Limit = 110.0f,
        .Next_Object_Scale = slots(0.8, 1.0, 0.6, 0.9, 0.9),
        .Score_Global = &Is_Level_10_Score,
        .Next_Level_Number = 1,
    },
}};

constexpr int First_Level = 1;

} // namespace

const level_content& level_content_rows::operator[](int Level_Number) const {
    if (Level_Number < First_Level || Level_Number > Level_Count) {
        engine::diagnostic("no content for level %d; level %d is shown instead", Level_Number, First_Level);
        Level_Number = First_Level;
    }
    return Rows[static_cast<std::size_t>(Level_Number - First_Level)];
}
