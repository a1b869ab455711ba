/*
 * Carries out what the play steps share, keeping no state of its own. The layer's level number
 * leads to its content row and from there to the score, while its two ratios turn design units
 * into positions. One timer key both starts and stops the countdown, and panel layouts are applied
 * one step at a time.
 */
#include "game/level/play/play_support.hpp"

#include "engine/core/CompositeActions.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_ratios.hpp"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace game {

namespace {

constexpr double kPopupRiseTime = 0.5;
constexpr double kPopupFadeTime = 0.0;
constexpr float kPopupRise = 50.0f;

// Long enough for every text of play ("GET_LEVEL_NO 111 ::::::: ===%d" is the longest).
constexpr std::size_t kTextCapacity = 128;

} // namespace

// The level number is the index itself, with no offset, so it must be a valid one before this is
// called.
const level_content& rowOf(const level_layer& layer) {
    return Level_Content_Table[layer.Level_Number];
}

// The score lives outside the layer and outlasts it, which is why a restart has to zero it while
// going home can keep it.
int& levelScore(const level_layer& layer) {
    return *rowOf(layer).Score_Global;
}

void setHudItemsEnabled(level_layer& layer, bool enabled) {
    for (engine::MenuItemImage* item :
         {layer.Sound_Item, layer.Level_Item, layer.Hint_Item, layer.Pause_Item}) {
        if (item != nullptr) {
            item->setEnabled(enabled);
        }
    }
}

// The callback holds a bare pointer to the layer, so the timer must not outlive it.
void scheduleCountdown(level_layer& layer) {
    level_layer* scene = &layer;
    layer.schedule(
        kCountdownKey, [scene](float dt) { scene->Show_time(dt); }, kCountdownInterval);
}

void cancelCountdown(level_layer& layer) {
    layer.unschedule(kCountdownKey);
}

void tap(const level_layer& layer, engine::Node* button) {
    if (button != nullptr) {
        button->runAction(Tap_Action(ratiosOf(layer)));
    }
}

void place(const level_layer& layer, engine::Node* node, engine::Vec2 design) {
    if (node != nullptr) {
        node->setPosition(designPoint(design.x, design.y, ratiosOf(layer)));
    }
}

// The arguments must match the format, as nothing converts them; text beyond 127 characters is
// cut. "%02d" with 5 gives "05".
std::string textOf(const char* format, ...) {
    std::array<char, kTextCapacity> text{};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    return text.data();
}

engine::Label* showScorePopup(level_layer& layer, const ScorePopup& popup, engine::Vec2 touchPoint) {
    engine::Label* label = engine::Label::createWithTTF(popup.text, popup.font, popup.size);
    label->setPosition(touchPoint);
    label->setColor(popup.colour);
    layer.addChild(label, popup.z);
    // The ratio is added to the rise, not multiplied with it.
    const engine::Vec2 top{touchPoint.x, touchPoint.y + (layer.SCALE_RATIO_Y + kPopupRise)};
    // With a ratio of 1, a touch at y 300 rises to 351 in half a second; the fade takes no time,
    // so the label then vanishes at once.
    label->runAction(engine::Sequence::create(engine::MoveTo::create(kPopupRiseTime, top),
                                              engine::FadeOut::create(kPopupFadeTime)));
    return label;
}

void runLayoutStep(level_layer& layer, const LayoutStep& step) {
    // The step names a field, not a node, so one constant table serves every level scene.
    engine::Sprite* node = layer.*step.node;
    if (node == nullptr) {
        return;
    }
    switch (step.kind) {
    case LayoutStep::Kind::Move:
        place(layer, node, step.design);
        break;
    case LayoutStep::Kind::Show:
        node->setVisible(true);
        break;
    case LayoutStep::Kind::Hide:
        node->setVisible(false);
        break;
    case LayoutStep::Kind::Texture:
        node->setTexture(step.image);
        break;
    }
}

} // namespace game
