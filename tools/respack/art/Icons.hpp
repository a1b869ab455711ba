#pragma once

#include "tools/respack/Shape.hpp"

// Icon shapes of the buttons, each fitted to a square of side s centred on (cx, cy).
namespace respack::art::icons {

[[nodiscard]] Shape play(float cx, float cy, float s);
[[nodiscard]] Shape pause(float cx, float cy, float s);
[[nodiscard]] Shape restart(float cx, float cy, float s);
[[nodiscard]] Shape home(float cx, float cy, float s);
[[nodiscard]] Shape gear(float cx, float cy, float s);
[[nodiscard]] Shape speaker(float cx, float cy, float s);
[[nodiscard]] Shape speakerWaves(float cx, float cy, float s);
[[nodiscard]] Shape cross(float cx, float cy, float s);
[[nodiscard]] Shape grid(float cx, float cy, float s);
// A fat arrow pointing right (direction +1) or left (-1).
[[nodiscard]] Shape arrow(float cx, float cy, float s, float direction);
[[nodiscard]] Shape videoCamera(float cx, float cy, float s);
// A round-ended arc of a circle, angles in degrees clockwise from the right.
[[nodiscard]] Shape arc(float cx, float cy, float r, float width, float fromDegrees, float toDegrees);

} // namespace respack::art::icons
