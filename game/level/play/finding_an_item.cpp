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
constexpr int Found_Item_Z = 12;
constexpr int Found_Mark = 123;

constexpr double Shrink_Time = 1.0;
constexpr double Vanished = 0.0;
// The icon's pop is a plain factor, not a multiple of the ratios.
constexpr float Icon_Pop_Scale = 1.1f;
constexpr double Icon_Pop_Time = 0.1;
constexpr double Icon_Turn_Time = 0.5;
constexpr float Icon_Turn_Degrees = 360.0f;
// A move to where the icon already is: it only makes the pop last one second before the shrink.
constexpr double Icon_Hold_Time = 1.0;
constexpr double Next_Icon_Delay = 1.8;
constexpr double Next_Icon_Grow_Time = 1.0;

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
    item->setLocalZOrder(Found_Item_Z);
    ++rightcount;
    isRightTouch = 1;
    Hint_Object_Mark[i] = Found_Mark;
    if (i <= kSlotCount) {
        Next_Object_Enable[i] = true;
    }
    engine::log("rightcount=%d", rightcount);

    item->runAction(scaleToRatios(Shrink_Time, Vanished, ratiosOf(*this)));

    engine::Sprite* icon = Find_Object[i];
    icon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(Icon_Pop_Time, Icon_Pop_Scale),
                              engine::RotateBy::create(Icon_Turn_Time, Icon_Turn_Degrees),
                              engine::MoveTo::create(Icon_Hold_Time, icon->position())),
        scaleToRatios(Shrink_Time, Vanished, ratiosOf(*this))));

    // The slot's second icon grows in after the first has gone. Its growth is left to run even when its
    // own item is found within 0.8 s: no play step stops an action.
    if (i <= kSlotCount) {
        Find_Object[i + kSlotCount]->runAction(engine::Sequence::create(
            engine::DelayTime::create(Next_Icon_Delay),
            scaleToRatios(Next_Icon_Grow_Time, rowOf(*this).Next_Object_Scale[i], ratiosOf(*this))));
    }
}
