#pragma once

#include "engine/base/Geometry.hpp"

namespace engine {

// One finger (or the mouse) in points of the visible frame, origin bottom-left, y up.
struct Touch {
    int id = 0;
    Vec2 location{};
    Vec2 previousLocation{};
    Vec2 startLocation{};
};

} // namespace engine
