#pragma once

#include "tools/respack/Image.hpp"
#include "tools/respack/Shape.hpp"
#include "tools/respack/Text.hpp"
#include "tools/respack/art/Style.hpp"

namespace respack::art {

// Room left round a widget for its drop shadow, on every side; the shadow falls this far down.
inline constexpr int kShadowMargin = 5;
inline constexpr int kShadowDrop = 3;

// Paints a glossy body for the shape: ink rim, gradient inside, a soft highlight on the upper half and
// the shadow under it. The shape is in the picture's pixels.
void glossyBody(Image& image, const Shape& body, Swatch swatch, float rim = 3.0f);

// A pill button of w x h pixels (shadow margin included).
[[nodiscard]] Image pillButton(int width, int height, Swatch swatch);
// A round button of the given outer size (shadow margin included).
[[nodiscard]] Image roundButton(int size, Swatch swatch);
// A parchment board in a wooden frame, w x h pixels with its shadow.
[[nodiscard]] Image board(int width, int height);
// A red ribbon banner with a caption, centred at (cx, cy).
void ribbon(Image& image, TextRenderer& text, float cx, float cy, float width, float height, Swatch swatch,
            const char* caption, int captionSize);
// A white icon shape with a thin ink drop under it, as it sits on a glossy button.
void whiteIcon(Image& image, const Shape& icon);

} // namespace respack::art
