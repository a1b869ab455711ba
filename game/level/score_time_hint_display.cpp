#include "game/level/score_time_hint_display.hpp"

#include "engine/core/Label.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_ratios.hpp"

#include <array>

using namespace game;

namespace {

constexpr const char* Title_Font = "fonts/Dreamwalker.otf";
constexpr const char* Value_Font = "fonts/Marker Felt.ttf";
constexpr const char* Hint_Font = "fonts/arial.ttf";
constexpr float Display_Font_Size = 30.0f;
constexpr float Hint_Font_Size = 31.0f;

constexpr const char* Score_Panel_Image = "scorepanal.png";
constexpr engine::Vec2 Score_Panel_Position{166.0f, 636.0f};
constexpr int Score_Panel_Z = 2;

struct Display_Label {
    engine::Label* level_layer::*field;
    const char* text;
    const char* font;
    engine::Vec2 position;
    int z;
};

// In the order they are made; the score value sits above the colons, the rest below them.
constexpr std::array<Display_Label, 4> Display_Labels{{
    {&level_layer::Score_Title_Label, "SCORE : ", Title_Font, {78.0f, 634.0f}, 3},
    {&level_layer::Time_Title_Label, "TIME : ", Title_Font, {195.0f, 634.0f}, 3},
    {&level_layer::Score_Label, "00", Value_Font, {134.0f, 637.0f}, 13},
    {&level_layer::Time_Label, "00 : 00", Value_Font, {272.0f, 635.0f}, 3},
}};

constexpr const char* Colon_Image = "colon.png";
constexpr int Colon_Z = 12;
// Not in x order: the second colon stands over the middle of the time value.
constexpr std::array<engine::Vec2, kColonCount> Colon_Positions{
    {{113.0f, 637.0f}, {269.0f, 638.0f}, {224.0f, 637.0f}}};

constexpr const char* Hint_Label_Text = "00";
constexpr engine::Vec2 Hint_Label_Position{942.0f, 44.0f};
constexpr int Hint_Label_Z = 20;
constexpr const char* Hint_Panel_Image = "hintpanal.png";
constexpr engine::Vec2 Hint_Panel_Position{960.0f, 67.0f};
constexpr int Hint_Panel_Z = 10;

} // namespace

void make_score_time_display(level_layer& layer) {
    const ScaleRatios r = ratiosOf(layer);

    layer.Score_Panel =
        makeScaledSprite(Score_Panel_Image, Score_Panel_Position.x, Score_Panel_Position.y, r);
    layer.addChild(layer.Score_Panel, Score_Panel_Z);

    for (const Display_Label& entry : Display_Labels) {
        engine::Label* label = engine::Label::createWithTTF(entry.text, entry.font, Display_Font_Size);
        label->setPosition(designPoint(entry.position.x, entry.position.y, r));
        label->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
        label->setColor(engine::colors::black);
        layer.addChild(label, entry.z);
        layer.*entry.field = label;
    }

    for (engine::Sprite*& colon : layer.Colon_Sprite) {
        colon = engine::Sprite::create(Colon_Image);
        colon->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
        layer.addChild(colon, Colon_Z);
    }
    for (std::size_t k = 0; k < Colon_Positions.size(); ++k) {
        layer.Colon_Sprite[k]->setPosition(designPoint(Colon_Positions[k].x, Colon_Positions[k].y, r));
    }
}

void make_hint_display(level_layer& layer) {
    const ScaleRatios r = ratiosOf(layer);

    // Not scaled: the count keeps its point size on every screen; only its place follows the ratios.
    layer.Hint_Label = engine::Label::createWithTTF(Hint_Label_Text, Hint_Font, Hint_Font_Size);
    layer.Hint_Label->setPosition(designPoint(Hint_Label_Position.x, Hint_Label_Position.y, r));
    layer.Hint_Label->setColor(engine::colors::green);
    layer.addChild(layer.Hint_Label, Hint_Label_Z);

    layer.Hint_Panel = makeScaledSprite(Hint_Panel_Image, Hint_Panel_Position.x, Hint_Panel_Position.y, r);
    layer.addChild(layer.Hint_Panel, Hint_Panel_Z);
}
