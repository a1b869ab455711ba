#pragma once

#include "game/level/level_layer.hpp"
#include "game/menus/scene_frame.hpp"

// The level scene's two ratios in the form the scene-frame helpers take.
[[nodiscard]] inline Scale_Ratios ratios_of(const level_layer& layer) {
    return {layer.SCALE_RATIO_X, layer.SCALE_RATIO_Y};
}
