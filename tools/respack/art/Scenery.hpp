#pragma once

// Building blocks of the backdrops, in the pixels of a 1024 x 768 picture (y down). Big shapes get a
// soft outline a shade darker than their fill: the cartoon look, quieter than the ink of the buttons.

#include "tools/respack/Color.hpp"
#include "tools/respack/Image.hpp"
#include "tools/respack/Paint.hpp"
#include "tools/respack/Random.hpp"
#include "tools/respack/Shape.hpp"

namespace respack::art::scenery {

// Fills the shape and draws its outline in a darker shade of `outlineOf`.
void outlined(Image& image, const Shape& shape, const Paint& paint, Color outlineOf, float width = 2.5f);

void sky(Image& image, Color top, Color bottom, float y0, float y1);
void sun(Image& image, float cx, float cy, float r);
void moon(Image& image, float cx, float cy, float r);
void cloud(Image& image, float cx, float cy, float scale, float opacity = 1.0f);
// A rolling line of hills: base height y, crest amplitude and wavelength in pixels.
void hills(Image& image, float y, float amplitude, float wavelength, float phase, Color top, Color bottom);
void tree(Image& image, float x, float groundY, float height, Color leaves);
void pine(Image& image, float x, float groundY, float height, Color needles, bool snowy);
void fence(Image& image, float top, float bottom, float x0, float x1);
// Wooden boards across (vertical = false) or up and down the box.
void planks(Image& image, Box area, bool vertical, float width, Color light, Color dark, Random& random);
void tiles(Image& image, Box area, float size, Color a, Color b);
// A window: frame, panes with the given sky paint, a cross bar and its sill.
void window(Image& image, Box area, const Paint& view);
void shelf(Image& image, float x0, float x1, float y);
void rays(Image& image, float originX, float originY, int count, float spread, Color color, Random& random);
void stars(Image& image, Box area, int count, Random& random);
void grassBlades(Image& image, Box area, int count, Color color, Random& random);
// The round window the mascot looks through: transparent inside, a wooden ring round it.
void mascotWindow(Image& image, float cx, float cy);

} // namespace respack::art::scenery
