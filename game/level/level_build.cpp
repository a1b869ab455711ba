#include "engine/core/Log.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/backdrop.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/find_list.hpp"
#include "game/level/hud_menus.hpp"
#include "game/level/level_layer.hpp"
#include "game/level/panels.hpp"
#include "game/level/score_time_hint_display.hpp"

using namespace game;

namespace {
constexpr double kStartOfPlayDelay = 1.0;
constexpr const char* kStartOfPlayKey = "touch_screen";
} // namespace

bool level_layer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const level_content& row = Level_Content_Table[Level_Number];

    Time_Count = row.Time_Limit;
    scheduleUpdate();
    for (int s = 1; s <= kSlotCount; ++s) {
        Next_Object_Enable[s] = false;
    }
    for (int i = 1; i <= kItemCount; ++i) {
        Real_Object_Touch[i] = 0;
        Is_Real_Object_Found[i] = 0;
    }
    isGamePause = true;
    // The per-frame update has not run yet, so this always reports 0.
    engine::log("HINTS %d", Hint_Value);

    const ScaleRatios ratios = currentScaleRatios();
    SCALE_RATIO_X = ratios.SCALE_RATIO_X;
    SCALE_RATIO_Y = ratios.SCALE_RATIO_Y;

    // The order of creation is the drawing order among nodes of equal z-order: the background effects
    // share z 1 with the hidden items, and the row decides which of the two lies on top.
    make_level_background(*this, row);
    if (!row.Bg_Particle_Over_Objects) {
        make_bg_particles(*this, row);
    }
    make_extra_object(*this, row);
    make_hud_menus(*this);
    make_score_time_display(*this);
    make_find_panel(*this, row);
    make_find_icons(*this, row);
    make_hidden_items(*this, row);
    make_hint_display(*this);
    if (row.Bg_Particle_Over_Objects) {
        make_bg_particles(*this, row);
    }
    make_slot_labels(*this);
    make_panel_run(*this);
    make_level_mascot(*this);
    make_popup_run(*this);

    registerTouchListener(*this);
    scheduleOnce(
        kStartOfPlayKey, [this](float dt) { touch_screen(dt); }, kStartOfPlayDelay);
    return true;
}
