#pragma once

#include "game/kit/scene_frame.hpp"
#include "game/level/level_layer.hpp"

namespace game {

// The level scene's two ratios in the form the scene-frame helpers take.
[[nodiscard]] inline ScaleRatios ratiosOf(const level_layer& layer) {
    return {layer.SCALE_RATIO_X, layer.SCALE_RATIO_Y};
}

} // namespace game
