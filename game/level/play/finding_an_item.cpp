// The find step: records the find of the item the touch road has just marked and starts its animations.

#include "engine/core/CompositeActions.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Sprite.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/level_ratios.hpp"
#include "game/level/play/play_support.hpp"

using namespace game;

namespace {

// Above the overlay (z 2) while it shrinks, below the icons, menus and panels (z 20).
constexpr int kFoundItemZ = 12;
constexpr int kFoundMark = 123;

constexpr double kShrinkTime = 1.0;
constexpr double kVanished = 0.0;
// The icon's pop is a plain factor, not a multiple of the ratios.
constexpr float kIconPopScale = 1.1f;
constexpr double kIconPopTime = 0.1;
constexpr double kIconTurnTime = 0.5;
constexpr float kIconTurnDegrees = 360.0f;
// A move to where the icon already is: it only makes the pop last one second before the shrink.
constexpr double kIconHoldTime = 1.0;
constexpr double kNextIconDelay = 1.8;
constexpr double kNextIconGrowTime = 1.0;

} // namespace

void level_layer::Set_All_Real_Object_Touch_Action() {
    int i = 1;
    while (i <= kItemCount && Real_Object_Touch[i] != 1) {
        ++i;
    }
    if (i > kItemCount) {
        return;
    }

    engine::Sprite* item = Real_Object[i];
    item->setLocalZOrder(kFoundItemZ);
    ++rightcount;
    isRightTouch = 1;
    Hint_Object_Mark[i] = kFoundMark;
    if (i <= kSlotCount) {
        Next_Object_Enable[i] = true;
    }
    engine::log("rightcount=%d", rightcount);

    item->runAction(scaleToRatios(kShrinkTime, kVanished, ratiosOf(*this)));

    engine::Sprite* icon = Find_Object[i];
    icon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kIconPopTime, kIconPopScale),
                              engine::RotateBy::create(kIconTurnTime, kIconTurnDegrees),
                              engine::MoveTo::create(kIconHoldTime, icon->position())),
        scaleToRatios(kShrinkTime, kVanished, ratiosOf(*this))));

    // The slot's second icon grows in after the first has gone. Its growth is left to run even when its
    // own item is found within 0.8 s: no play step stops an action.
    if (i <= kSlotCount) {
        Find_Object[i + kSlotCount]->runAction(engine::Sequence::create(
            engine::DelayTime::create(kNextIconDelay),
            scaleToRatios(kNextIconGrowTime, rowOf(*this).Next_Object_Scale[i], ratiosOf(*this))));
    }
}
