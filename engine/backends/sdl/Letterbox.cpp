/*
 * Computes the scale and centring offsets that fit a visible frame inside an output.
 */
#include "engine/backends/sdl/Letterbox.hpp"

#include <algorithm>

namespace engine::sdl {

Letterbox Letterbox::fit(Size output, Size visible) {
    Letterbox box;
    box.visible = visible;
    if (output.width <= 0.0f || output.height <= 0.0f || visible.width <= 0.0f || visible.height <= 0.0f) {
        return box;
    }
    // The tighter axis decides: 1024 x 768 in 1920 x 1080 gives 1.40625, offsets 240 and 0.
    box.scale = std::min(output.width / visible.width, output.height / visible.height);
    box.offsetX = (output.width - visible.width * box.scale) * 0.5f;
    box.offsetY = (output.height - visible.height * box.scale) * 0.5f;
    return box;
}

} // namespace engine::sdl
