/*
 * Builds the level's score, time and hint display as labels and sprites, adds them to the layer
 * and leaves a pointer to each in the layer's own fields. Design positions from the constants pass
 * through the layer's ratios to become screen positions. Show_isScore later writes through
 * Score_Label without a null check, so make_score_time_display has to run before the first find.
 */
#include "game/level/score_time_hint_display.hpp"

#include "engine/core/Label.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_ratios.hpp"

#include <array>

using namespace game;

namespace {

constexpr const char* kTitleFont = "fonts/Dreamwalker.otf";
constexpr const char* kValueFont = "fonts/Marker Felt.ttf";
constexpr const char* kHintFont = "fonts/arial.ttf";
constexpr float kDisplayFontSize = 30.0f;
constexpr float kHintFontSize = 31.0f;

constexpr const char* kScorePanelImage = "scorepanal.png";
constexpr engine::Vec2 kScorePanelPosition{166.0f, 636.0f};
constexpr int kScorePanelZ = 2;

// One row for each label; the pointer to member lets a single loop create a label and store it in
// the right field. The count in the array type has to match the rows: a larger count would leave a
// null field that the loop still writes through.
struct Display_Label {
    engine::Label* level_layer::*field;
    const char* text;
    const char* font;
    engine::Vec2 position;
    int z;
};

// In the order they are made; the score value sits above the colons, the rest below them.
constexpr std::array<Display_Label, 4> kDisplayLabels{{
    {&level_layer::Score_Title_Label, "SCORE : ", kTitleFont, {78.0f, 634.0f}, 3},
    {&level_layer::Time_Title_Label, "TIME : ", kTitleFont, {195.0f, 634.0f}, 3},
    {&level_layer::Score_Label, "00", kValueFont, {134.0f, 637.0f}, 13},
    {&level_layer::Time_Label, "00 : 00", kValueFont, {272.0f, 635.0f}, 3},
}};

constexpr const char* kColonImage = "colon.png";
constexpr int kColonZ = 12;
// Not in x order: the second colon stands over the middle of the time value.
constexpr std::array<engine::Vec2, kColonCount> kColonPositions{
    {{113.0f, 637.0f}, {269.0f, 638.0f}, {224.0f, 637.0f}}};

constexpr const char* kHintLabelText = "00";
constexpr engine::Vec2 kHintLabelPosition{942.0f, 44.0f};
constexpr int kHintLabelZ = 20;
constexpr const char* kHintPanelImage = "hintpanal.png";
constexpr engine::Vec2 kHintPanelPosition{960.0f, 67.0f};
// Below the label's 20, so the number stays on top although the panel is added after it.
constexpr int kHintPanelZ = 10;

} // namespace

// Meant to run once for a layer: a second call would add a second set of nodes and point the
// fields at the new ones, with the first set still on screen.
void make_score_time_display(level_layer& layer) {
    const ScaleRatios r = ratiosOf(layer);

    layer.Score_Panel = makeScaledSprite(kScorePanelImage, kScorePanelPosition.x, kScorePanelPosition.y, r);
    layer.addChild(layer.Score_Panel, kScorePanelZ);

    for (const Display_Label& entry : kDisplayLabels) {
        engine::Label* label = engine::Label::createWithTTF(entry.text, entry.font, kDisplayFontSize);
        label->setPosition(designPoint(entry.position.x, entry.position.y, r));
        label->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
        label->setColor(engine::colors::black);
        layer.addChild(label, entry.z);
        // For the third row this sets Score_Label, whose starting "00" has the same two-digit form
        // as the "%02d" used after a find.
        layer.*entry.field = label;
    }

    // The reference writes each new sprite into the layer's array; with a copy of the pointer the
    // entries would stay unset for the positioning loop that follows.
    for (engine::Sprite*& colon : layer.Colon_Sprite) {
        colon = engine::Sprite::create(kColonImage);
        colon->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
        layer.addChild(colon, kColonZ);
    }
    for (std::size_t k = 0; k < kColonPositions.size(); ++k) {
        layer.Colon_Sprite[k]->setPosition(designPoint(kColonPositions[k].x, kColonPositions[k].y, r));
    }
}

void make_hint_display(level_layer& layer) {
    const ScaleRatios r = ratiosOf(layer);

    // Not scaled: the count keeps its point size on every screen; only its place follows the ratios.
    layer.Hint_Label = engine::Label::createWithTTF(kHintLabelText, kHintFont, kHintFontSize);
    layer.Hint_Label->setPosition(designPoint(kHintLabelPosition.x, kHintLabelPosition.y, r));
    layer.Hint_Label->setColor(engine::colors::green);
    layer.addChild(layer.Hint_Label, kHintLabelZ);

    layer.Hint_Panel = makeScaledSprite(kHintPanelImage, kHintPanelPosition.x, kHintPanelPosition.y, r);
    layer.addChild(layer.Hint_Panel, kHintPanelZ);
}
