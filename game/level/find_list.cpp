/*
 * Builds the find list and the hidden items from one content row, and keeps the nodes in arrays of
 * the layer indexed from 1. make_find_panel has to run before make_find_icons, because it fills
 * the Find_Slot_Position entries at which the icons are placed. The hidden items and the slot
 * labels depend on neither. Both icons and labels come in two sets of five that share the slots,
 * with the second set kept out of sight at first.
 */
#include "game/level/find_list.hpp"

#include "engine/core/CompositeActions.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/level_ratios.hpp"

#include <array>
#include <string>
#include <string_view>

using namespace game;

namespace {

constexpr const char* kFindPanelImage = "panal.png";
constexpr engine::Vec2 kFindPanelPosition{451.0f, 80.0f};
constexpr int kFindPanelZ = 2;

// Above the panel at z 2 and the labels at z 5, so an icon that grows large covers them and not
// the reverse.
constexpr int kFindIconZ = 20;
constexpr double kIconStartFactor = 0.0;
// The icons begin to grow as play starts, one second after the scene starts running.
constexpr double kIconGrowDelay = 1.0;
// With the delay before it, an icon reaches full size two seconds after the scene starts running.
constexpr double kIconGrowTime = 1.0;

constexpr int kHiddenItemZ = 1;

constexpr int kSlotLabelZ = 5;
constexpr float kSlotLabelY = 51.0f;
// Label k and label k + 5 share slot k's place, whatever the level's icon positions are.
constexpr std::array<float, kSlotCount + 1> kSlotLabelX{0.0f, 132.0f, 305.0f, 486.0f, 667.0f, 842.0f};

// Maps items 1 to 10 to slots 1 to 5: item 5 gives 5, item 7 gives 2.
int slot_of(int item) {
    return item > kSlotCount ? item - kSlotCount : item;
}

std::string slot_label_image(int item) {
    return "char" + std::to_string(item) + ".png";
}

} // namespace

void make_find_panel(level_layer& layer, const level_content& row) {
    const ScaleRatios r = ratiosOf(layer);
    layer.Find_Panel = makeScaledSprite(kFindPanelImage, kFindPanelPosition.x, kFindPanelPosition.y, r);
    layer.addChild(layer.Find_Panel, kFindPanelZ);

    // All ten places are kept, although two icons share a slot, because their centres can differ:
    // in level 1 icon 1 is at (54, 50) and icon 6 at (50, 60).
    for (int i = 1; i <= kItemCount; ++i) {
        const engine::Vec2 p = row.Find_Object_Position[i];
        layer.Find_Slot_Position[i] = designPoint(p.x, p.y, r);
    }
}

void make_find_icons(level_layer& layer, const level_content& row) {
    const ScaleRatios r = ratiosOf(layer);
    for (int i = 1; i <= kItemCount; ++i) {
        engine::Sprite* icon = engine::Sprite::create(itemImage(row.Object_Image_Format, i));
        icon->setScale(timesRatio(kIconStartFactor, r.SCALE_RATIO_X),
                       timesRatio(kIconStartFactor, r.SCALE_RATIO_Y));
        layer.addChild(icon, kFindIconZ);
        layer.Find_Object[i] = icon;
    }
    for (int i = 1; i <= kItemCount; ++i) {
        layer.Find_Object[i]->setPosition(layer.Find_Slot_Position[i]);
    }
    // Icons 6 to 10 stay at scale 0 until play finds the item before them in their slot.
    for (int i = 1; i <= kSlotCount; ++i) {
        // The factor multiplies the screen ratios: for slot 2 of level 1 it is 1.3, so at a ratio
        // of 0.5 the icon grows to 0.65.
        const double k = row.First_Object_Scale[i];
        layer.Find_Object[i]->runAction(engine::Sequence::create(engine::DelayTime::create(kIconGrowDelay),
                                                                 scaleToRatios(kIconGrowTime, k, r)));
    }
}

void make_hidden_items(level_layer& layer, const level_content& row) {
    const ScaleRatios r = ratiosOf(layer);
    for (int i = 1; i <= kItemCount; ++i) {
        engine::Sprite* item = engine::Sprite::create(itemImage(row.Object_Image_Format, i));
        item->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
        layer.addChild(item, kHiddenItemZ);
        layer.Real_Object[i] = item;
    }
    for (int i = 1; i <= kItemCount; ++i) {
        const engine::Vec2 p = row.Real_Object_Position[i];
        layer.Real_Object[i]->setPosition(designPoint(p.x, p.y, r));
    }
}

void make_slot_labels(level_layer& layer) {
    const ScaleRatios r = ratiosOf(layer);
    for (int k = 1; k <= kItemCount; ++k) {
        engine::Sprite* label = makeScaledSprite(
            slot_label_image(k), kSlotLabelX[static_cast<std::size_t>(slot_of(k))], kSlotLabelY, r);
        layer.addChild(label, kSlotLabelZ);
        layer.Object_Name[k] = label;
        // Label 7 has the same place as label 2, x 305, and the same z. Left visible, it would be
        // drawn on top of label 2.
        if (k > kSlotCount) {
            label->setVisible(false);
        }
    }
}
