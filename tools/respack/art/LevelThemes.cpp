/*
 * Holds what makes each of the ten levels different: its name, its pictures, where they may stand,
 * and the function that paints its background. makeThemes pairs the lists with a painter, and
 * levelTheme builds that table once and hands out entries by level number. A painter works from
 * back to front on one image, so the order of its calls decides what hides what. Painters that
 * scatter things use a generator with a constant seed, and one more or one less draw shifts
 * everything scattered after it. Picture y grows downwards here, while the bands of the themes
 * count upwards.
 */
#include "tools/respack/art/LevelThemes.hpp"

#include "game/kit/design_frame.hpp"
#include "tools/respack/Draw.hpp"
#include "tools/respack/Random.hpp"
#include "tools/respack/art/EmojiNames.hpp"
#include "tools/respack/art/Scenery.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace respack::art {

namespace {

using namespace emoji;
using namespace scenery;

// Painters measure against the design frame. Shapes meant to run from edge to edge go a few pixels
// past 0 and kW so that their outlines fall outside the picture.
constexpr float kW = game::kDesignWidth;
constexpr float kH = game::kDesignHeight;
constexpr float kPi = std::numbers::pi_v<float>;

// Far things come first. The trees and the fence are drawn before the second, nearer lawn, which
// then covers their feet. The studio parameter is unused, but the signature has to match the other
// painters so that all fit LevelTheme::paintScenery.
void paintGarden(Image& image, Studio& /*studio*/) {
    Random random(101);
    sky(image, rgb(0x5cc4f5), rgb(0xd9f3ff), 0.0f, 340.0f);
    sun(image, 600.0f, 72.0f, 36.0f);
    cloud(image, 420.0f, 90.0f, 0.8f);
    cloud(image, 760.0f, 60.0f, 0.6f);
    cloud(image, 120.0f, 210.0f, 0.55f, 0.9f);
    hills(image, 300.0f, 22.0f, 620.0f, 0.4f, rgb(0xb4e08a), rgb(0x86c763));
    tree(image, 80.0f, 400.0f, 330.0f, rgb(0x4fae3c));
    tree(image, 980.0f, 380.0f, 260.0f, rgb(0x5cb845));
    fence(image, 312.0f, 410.0f, -10.0f, kW + 10.0f);
    hills(image, 405.0f, 7.0f, 900.0f, 1.3f, rgb(0x93d462), rgb(0x4c9a2d));
    // The blades go on before the path and the beds, so none of them grows over the sand or the
    // soil.
    grassBlades(image, {0.0f, 420.0f, kW, kH}, 700, rgb(0x5fae3a), random);
    // A winding path of sand up the lawn.
    const Shape path = polygon({{380.0f, kH},
                                {640.0f, kH},
                                {590.0f, 640.0f},
                                {610.0f, 520.0f},
                                {540.0f, 430.0f},
                                {500.0f, 430.0f},
                                {530.0f, 520.0f},
                                {470.0f, 640.0f}});
    // The outline narrows from 260 at the bottom edge to 40 at y 430, which makes the path recede.
    // The gradient spans the same rows as the polygon.
    outlined(image, path, Paint::vertical(rgb(0xf1dcaa), rgb(0xe0bf7c), 430.0f, kH), rgb(0xd8b070), 2.0f);
    for (const Point bed : {Point{190.0f, 560.0f}, Point{840.0f, 560.0f}}) {
        // The gradient is tied to the bed's own centre, so a bed can be moved by changing its
        // point alone.
        outlined(image, ellipse(bed.x, bed.y, 150.0f, 42.0f),
                 Paint::vertical(rgb(0x8a5a34), rgb(0x5e3a1e), bed.y - 40.0f, bed.y + 40.0f), rgb(0x6e4222));
    }
}

// Nothing is random here: dots, tiles and doors follow fixed steps, so no seed is needed. Wall and
// window come first, then shelves, tiles, worktop and cupboards.
void paintKitchen(Image& image, Studio& /*studio*/) {
    sky(image, rgb(0xffeab0), rgb(0xffd68a), 0.0f, 470.0f);
    // Polka dots on the wallpaper.
    for (float y = 24.0f; y < 350.0f; y += 48.0f) {
        // Odd rows start half a step further right, which staggers the dots. At y 24 the division
        // gives row 0 and a start at 20; at y 72 it gives row 1 and a start at 44.
        for (float x = (static_cast<int>(y) / 48) % 2 == 0 ? 20.0f : 44.0f; x < kW; x += 48.0f) {
            fill(image, circle(x, y, 5.0f), rgb(0xffffff, 0.45f));
        }
    }
    window(image, {370.0f, 36.0f, 630.0f, 236.0f},
           Paint::vertical(rgb(0x7fd0ff), rgb(0xdaf5ff), 48.0f, 224.0f));
    for (const float side : {-1.0f, 1.0f}) {
        // The curtains hang at x 350 and 650, over the sides of the window. side also pushes the
        // hem 8 outwards, so the pair opens towards the bottom.
        const float x = 500.0f + side * 150.0f;
        const Shape curtain = polygon({{x - 34.0f, 24.0f},
                                       {x + 34.0f, 24.0f},
                                       {x + 20.0f + side * 8.0f, 250.0f},
                                       {x - 22.0f + side * 8.0f, 250.0f}});
        outlined(image, curtain, Paint::vertical(rgb(0xff8fa8), rgb(0xe0587a), 24.0f, 250.0f), rgb(0xe0587a));
    }
    fill(image, rect(330.0f, 18.0f, 670.0f, 28.0f), rgb(0x8f5a2c));
    shelf(image, 40.0f, 320.0f, 150.0f);
    shelf(image, 40.0f, 320.0f, 262.0f);
    shelf(image, 690.0f, 850.0f, 262.0f);
    // Ends at 470, below the worktop's top edge at 462, so the worktop drawn next hides the last
    // cut row of tiles.
    tiles(image, {0.0f, 350.0f, kW, 470.0f}, 30.0f, rgb(0xffffff), rgb(0xcde9f5));
    outlined(image, rect(-4.0f, 462.0f, kW + 4.0f, 496.0f),
             Paint::vertical(rgb(0xd89a5e), rgb(0xa8693a), 462.0f, 496.0f), rgb(0xa8693a));
    fill(image, rect(0.0f, 496.0f, kW, kH), rgb(0x5fb7aa));
    for (float x = 8.0f; x < kW; x += 170.0f) {
        // Doors are 158 wide on a step of 170, which leaves gaps of 12. They reach 20 below the
        // picture so that the rounded bottom corners are never seen, and the last one runs off the
        // right edge.
        const Shape door = roundRect(x, 508.0f, x + 158.0f, kH + 20.0f, 8.0f);
        outlined(image, door, Paint::vertical(rgb(0x8fe0d2), rgb(0x66c2b4), 508.0f, kH), rgb(0x3f9587));
        fill(image, roundRect(x + 14.0f, 522.0f, x + 144.0f, kH, 6.0f).outline(3.0f), rgb(0x4aa597, 0.6f));
        fill(image, circle(x + 79.0f, 540.0f, 6.0f), rgb(0xf5d36a));
    }
}

// Sky, sea, foam and sand are stacked in that order, then the palm and the towel go on top.
void paintBeach(Image& image, Studio& /*studio*/) {
    Random random(303);
    sky(image, rgb(0x4fc0f6), rgb(0xfff1cc), 0.0f, 300.0f);
    sun(image, 640.0f, 84.0f, 40.0f);
    cloud(image, 430.0f, 120.0f, 0.7f);
    cloud(image, 820.0f, 60.0f, 0.5f);
    fill(image, rect(0.0f, 280.0f, kW, 440.0f),
         Paint::vertical(rgb(0x1fa9d6), rgb(0x7fe3e6), 280.0f, 440.0f));
    for (int i = 0; i < 26; ++i) {
        // Each value is drawn in a statement of its own, which fixes the order y, x, width in
        // which the random sequence is used up.
        const float y = random.range(300.0f, 410.0f);
        const float x = random.range(0.0f, kW);
        const float w = random.range(20.0f, 50.0f);
        fill(image, stroke({{x, y}, {x + w * 0.5f, y - 4.0f}, {x + w, y}}, 1.6f), rgb(0xffffff, 0.55f));
    }
    // The waterline, shared by foam and sand so that they stay parallel. The two waves add up to
    // 15 at most, so it stays between 410 and 440, and 440 is just where the sea's fill ends: no
    // sky can show between water and sand.
    auto shore = [](float x) {
        return 425.0f + 10.0f * std::sin(x * 0.02f) + 5.0f * std::sin(x * 0.053f + 1.0f);
    };
    // Foam is the same ground raised by 8. The sand drawn next covers all of it but that strip.
    fill(image, ground([&](float x) { return shore(x) - 8.0f; }, -4.0f, kW + 4.0f, kH), rgb(0xffffff, 0.85f));
    outlined(image, ground(shore, -4.0f, kW + 4.0f, kH + 4.0f),
             Paint::vertical(rgb(0xffe6a6), rgb(0xeec06e), 420.0f, kH), rgb(0xeec06e), 1.5f);
    // Ripples in the sand. They precede the palm and the towel, so none crosses either of them.
    for (int i = 0; i < 40; ++i) {
        const float x = random.range(0.0f, kW);
        const float y = random.range(470.0f, 740.0f);
        fill(image, stroke({{x, y}, {x + 12.0f, y - 3.0f}, {x + 24.0f, y}}, 1.2f), rgb(0xd9a75a, 0.6f));
    }
    // A palm leaning in from the left.
    const Shape trunk = stroke(
        {{80.0f, 640.0f}, {96.0f, 520.0f}, {120.0f, 400.0f}, {160.0f, 300.0f}, {200.0f, 230.0f}}, 13.0f);
    outlined(image, trunk, Paint::linear(rgb(0xc58a52), rgb(0x8a5a2c), {70.0f, 0.0f}, {110.0f, 0.0f}),
             rgb(0x8a5a2c));
    for (int i = 0; i < 6; ++i) {
        // Six fronds fan out from the trunk's top at (200, 230), about 61 degrees apart.
        const float a = -kPi * 0.95f + static_cast<float>(i) * kPi * 0.34f;
        // The added 40 lets the tip droop, while the middle is lifted by 10, so a frond arches.
        // For i = 0 the middle is near (121, 212) and the tip near (52, 259).
        const Point tip{200.0f + std::cos(a) * 150.0f, 230.0f + std::sin(a) * 70.0f + 40.0f};
        const Point mid{200.0f + std::cos(a) * 80.0f, 230.0f + std::sin(a) * 50.0f - 10.0f};
        const Shape frond = polygon(
            {{200.0f, 226.0f}, {mid.x, mid.y - 14.0f}, tip, {mid.x, mid.y + 14.0f}, {200.0f, 236.0f}});
        outlined(image, frond, Paint::vertical(rgb(0x6fd04c), rgb(0x2f9a2a), 160.0f, 320.0f), rgb(0x2f8a2a));
    }
    // A striped towel on the sand.
    const Shape towel = roundRect(640.0f, 560.0f, 860.0f, 650.0f, 8.0f).rotated(-8.0f, {750.0f, 605.0f});
    outlined(image, towel, rgb(0xff6b6b), rgb(0xd94848));
    for (int i = 0; i < 4; ++i) {
        const float x = 662.0f + static_cast<float>(i) * 52.0f;
        // The stripes are longer than the towel and clipped to it. They must be turned by the same
        // angle around the same point as the towel, or they would lie askew on it.
        fill(image, towel & rect(x, 540.0f, x + 22.0f, 680.0f).rotated(-8.0f, {750.0f, 605.0f}),
             rgb(0xfff4dc));
    }
}

void paintAttic(Image& image, Studio& /*studio*/) {
    Random random(404);
    // The wall, the rays and the floor all take the same generator in turn, so a change to one of
    // them can alter the look of those that follow.
    planks(image, {0.0f, 0.0f, kW, 560.0f}, true, 64.0f, rgb(0xc08a52), rgb(0x8a5a30), random);
    // The slopes of the roof.
    for (const float side : {0.0f, 1.0f}) {
        // side 0 is the left slope and side 1 the right: x0 is the picture's edge and dir points
        // inwards, so one set of offsets serves both.
        const float x0 = side * kW;
        const float dir = side == 0.0f ? 1.0f : -1.0f;
        const Shape slope = polygon({{x0, 0.0f}, {x0 + dir * 330.0f, 0.0f}, {x0, 300.0f}});
        fill(image, slope, Paint::vertical(rgb(0x5e3a1e), rgb(0x7a4c28), 0.0f, 300.0f));
        // A beam along the slanted edge of the triangle, drawn after it to cover the line where
        // slope and wall meet.
        fill(image, capsule({x0 + dir * 330.0f, 0.0f}, {x0, 300.0f}, 14.0f),
             Paint::vertical(rgb(0x7a4c28), rgb(0x4e2e16), 0.0f, 300.0f));
    }
    fill(image, rect(0.0f, 40.0f, kW, 62.0f), Paint::vertical(rgb(0x7a4c28), rgb(0x4e2e16), 40.0f, 62.0f));
    // The round window with the night outside, and the moonlight it lets in.
    rays(image, 512.0f, 130.0f, 5, 0.16f, rgb(0xfff2c0, 0.16f), random);
    // Drawn after the rays, so the window covers the point they spread from. The disc of 84 under
    // the pane of 70 leaves a frame 14 wide.
    outlined(image, circle(512.0f, 130.0f, 84.0f),
             Paint::vertical(rgb(0xc58a52), rgb(0x7a4c28), 46.0f, 214.0f), rgb(0x7a4c28));
    fill(image, circle(512.0f, 130.0f, 70.0f), Paint::vertical(rgb(0x1d2f63), rgb(0x4f74b8), 60.0f, 200.0f));
    moon(image, 540.0f, 105.0f, 18.0f);
    // The bars are as long as the pane is wide, 140, so they end at the frame.
    fill(image, rect(508.0f, 60.0f, 516.0f, 200.0f), rgb(0x7a4c28));
    fill(image, rect(442.0f, 126.0f, 582.0f, 134.0f), rgb(0x7a4c28));
    planks(image, {0.0f, 560.0f, kW, kH}, false, 40.0f, rgb(0xb27a44), rgb(0x82522a), random);
    // Covers the seam between wall and floor at y 560.
    fill(image, rect(0.0f, 552.0f, kW, 566.0f),
         Paint::vertical(rgb(0x6e4222), rgb(0x4e2e16), 552.0f, 566.0f));
    // A warm glow of a lamp somewhere in the room.
    fill(image, circle(300.0f, 420.0f, 320.0f),
         Paint::radial(rgb(0xffd27a, 0.25f), rgb(0xffd27a, 0.0f), {300.0f, 420.0f}, 320.0f));
}

// The one painter that needs the studio, because the camp fire is an emoji and not a shape.
void paintForest(Image& image, Studio& studio) {
    Random random(505);
    sky(image, rgb(0x86ccff), rgb(0xffe3b0), 0.0f, 360.0f);
    sun(image, 520.0f, 250.0f, 44.0f);
    cloud(image, 700.0f, 70.0f, 0.6f);
    for (int i = 0; i < 18; ++i) {
        const float x = static_cast<float>(i) * 62.0f + random.range(-10.0f, 10.0f);
        // This far row of trees goes on before the hills, which cover the feet at y 380.
        pine(image, x, 380.0f, random.range(150.0f, 210.0f), rgb(0x3d8f74), false);
    }
    hills(image, 372.0f, 10.0f, 700.0f, 0.0f, rgb(0x9fd06a), rgb(0x6aa23e));
    for (const float x : {40.0f, 250.0f, 880.0f}) {
        // The nearer trees stand at chosen places and only their height on the slope varies. The
        // tent comes later and so stands in front of the one at x 880.
        pine(image, x, 470.0f + random.range(-10.0f, 10.0f), 260.0f, rgb(0x2f7d4a), false);
    }
    // The tent, door open.
    const Shape tent = polygon({{620.0f, 500.0f}, {760.0f, 320.0f}, {900.0f, 500.0f}});
    outlined(image, tent, Paint::linear(rgb(0xffa447), rgb(0xe0661a), {620.0f, 0.0f}, {900.0f, 0.0f}),
             rgb(0xc0561a), 3.0f);
    fill(image, polygon({{730.0f, 500.0f}, {760.0f, 360.0f}, {790.0f, 500.0f}}), rgb(0x5a2e12));
    // Logs and a fire.
    for (const float a : {-14.0f, 14.0f}) {
        // The same log twice, turned 14 degrees either way about its centre, which gives a low
        // cross.
        fill(image, roundRect(420.0f, 584.0f, 540.0f, 600.0f, 8.0f).rotated(a, {480.0f, 592.0f}),
             rgb(0x7a4a22));
    }
    // Drawn after the logs and centred 32 above them, so the flames rise from where they cross.
    studio.emoji.draw(image, kFire, 480.0f, 560.0f, 60.0f);
    // Unlike in the garden the grass comes last, so blades stand in front of the tent and the
    // logs.
    grassBlades(image, {0.0f, 400.0f, kW, kH}, 600, rgb(0x5f9a3a), random);
}

// Wallpaper first, then window, wall panel, floor, shelves and rug, each covering the ragged end
// of what lies behind it.
void paintToyRoom(Image& image, Studio& /*studio*/) {
    Random random(606);
    for (float x = 0.0f; x < kW; x += 40.0f) {
        const bool even = static_cast<int>(x / 40.0f) % 2 == 0;
        fill(image, rect(x, 0.0f, x + 40.0f, 520.0f), even ? rgb(0xffd8ea) : rgb(0xffeaf3));
    }
    for (float y = 40.0f; y < 500.0f; y += 90.0f) {
        for (float x = 20.0f; x < kW; x += 80.0f) {
            // Odd columns sit 45 lower, half the row step of 90: x 20 is column 0 and x 100 is
            // column 1. The lowest of these stars, at y 535, vanish under the wall panel drawn
            // later.
            fill(image, star(x, y + (static_cast<int>(x / 80.0f) % 2) * 45.0f, 7.0f, 3.0f, 5),
                 rgb(0xffffff, 0.7f));
        }
    }
    window(image, {110.0f, 180.0f, 320.0f, 380.0f},
           Paint::vertical(rgb(0x7fd0ff), rgb(0xe0f6ff), 190.0f, 370.0f));
    fill(image, rect(0.0f, 510.0f, kW, 600.0f),
         Paint::vertical(rgb(0xbfe6ff), rgb(0x9fd2f2), 510.0f, 600.0f));
    // The rail hides the edge where the striped wallpaper meets the panel at y 510.
    outlined(image, rect(-4.0f, 506.0f, kW + 4.0f, 518.0f), rgb(0xffffff), rgb(0xc9c9d9), 2.0f);
    planks(image, {0.0f, 600.0f, kW, kH}, false, 36.0f, rgb(0xeec08a), rgb(0xc89058), random);
    shelf(image, 430.0f, 800.0f, 236.0f);
    shelf(image, 380.0f, 700.0f, 380.0f);
    // A round rug of rainbow rings.
    const Color rings[] = {rgb(0xff7a7a), rgb(0xffc247), rgb(0x8ee05a), rgb(0x6cd0ff), rgb(0xd49bff)};
    for (int i = 0; i < 5; ++i) {
        // The scale falls from 1 to 0.28 in five steps. The largest ellipse must come first, since
        // each ring is only the rim left visible by the next one.
        const float k = 1.0f - static_cast<float>(i) * 0.18f;
        fill(image, ellipse(560.0f, 690.0f, 300.0f * k, 70.0f * k), rings[i]);
    }
}

// The sky helper serves here as water, as it is a plain gradient from light above to dark below.
void paintUnderwater(Image& image, Studio& /*studio*/) {
    Random random(707);
    sky(image, rgb(0x52d0f7), rgb(0x0c3f8c), 0.0f, kH);
    rays(image, 380.0f, -60.0f, 7, 0.13f, rgb(0xffffff, 0.22f), random);
    // Far silhouettes of rocks.
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i) * 190.0f + random.range(-30.0f, 30.0f);
        // Half-transparent, so the water's colour shows through and the rocks look distant. The
        // sand drawn afterwards covers their lower parts.
        fill(image, ellipse(x, 560.0f, random.range(90.0f, 140.0f), random.range(60.0f, 100.0f)),
             rgb(0x1b5a9a, 0.6f));
    }
    // The line of the sea floor, between 570 and 610. Sand, weeds and stones all ask this function
    // for their height, so changing it moves them together.
    auto floor = [](float x) { return 590.0f + 14.0f * std::sin(x * 0.011f) + 6.0f * std::sin(x * 0.041f); };
    outlined(image, ground(floor, -4.0f, kW + 4.0f, kH + 4.0f),
             Paint::vertical(rgb(0xf0d898), rgb(0xc4a15e), 580.0f, kH), rgb(0xc4a15e), 2.0f);
    for (int i = 0; i < 14; ++i) {
        const float x = random.range(0.0f, kW);
        // Roots each weed 10 below the sand's edge, so it does not seem to float where the floor
        // slopes.
        const float base = floor(x) + 10.0f;
        const float height = random.range(120.0f, 260.0f);
        std::vector<Point> strand;
        for (int k = 0; k <= 10; ++k) {
            const float t = static_cast<float>(k) / 10.0f;
            // t climbs from 0 at the root to 1 at the top in ten steps. Adding i to the sine's
            // angle gives each weed a different bend, though all share the sway of 12.
            strand.push_back({x + 12.0f * std::sin(t * 6.0f + static_cast<float>(i)), base - height * t});
        }
        outlined(image, stroke(strand, 5.0f), rgb(0x3fbf5a), rgb(0x2f9a46), 1.5f);
    }
    for (int i = 0; i < 8; ++i) {
        const float x = random.range(40.0f, kW - 40.0f);
        // Stones lie 4 to 30 below the edge of the sand, and being drawn last they stand in front
        // of the weeds.
        const float y = floor(x) + random.range(4.0f, 30.0f);
        outlined(image, ellipse(x, y, random.range(26.0f, 48.0f), random.range(14.0f, 24.0f)),
                 Paint::vertical(rgb(0x9aa6b8), rgb(0x66727f), y - 20.0f, y + 20.0f), rgb(0x66727f));
    }
}

// A night scene in layers: stars and moon, far hills, trees, the cabin, and at the end the near
// snow, which buries the cabin's foot.
void paintWinter(Image& image, Studio& /*studio*/) {
    Random random(808);
    sky(image, rgb(0x24397a), rgb(0x9cbfea), 0.0f, 420.0f);
    // The stars stop at y 260, well above the far hills.
    stars(image, {0.0f, 0.0f, kW, 260.0f}, 90, random);
    moon(image, 640.0f, 86.0f, 34.0f);
    hills(image, 390.0f, 26.0f, 560.0f, 1.0f, rgb(0xeef5ff), rgb(0xc9d9f0));
    for (int i = 0; i < 9; ++i) {
        pine(image, 60.0f + static_cast<float>(i) * 120.0f + random.range(-20.0f, 20.0f), 420.0f,
             random.range(110.0f, 170.0f), rgb(0x2f6f5e), true);
    }
    // A cabin with warm windows.
    const Shape walls = rect(180.0f, 330.0f, 400.0f, 470.0f);
    // The walls come before the roof, whose triangle is 20 wider on either side and covers their
    // top edge.
    outlined(image, walls, Paint::vertical(rgb(0xa86a3a), rgb(0x7a4a24), 330.0f, 470.0f), rgb(0x6e4222),
             3.0f);
    // Seven dark lines, from y 346 to 454, split the wall into logs. The windows are painted
    // later, so no line runs across the glass.
    for (float y = 346.0f; y < 470.0f; y += 18.0f) {
        fill(image, rect(182.0f, y, 398.0f, y + 2.0f), rgb(0x5a3418, 0.5f));
    }
    const Shape roof = polygon({{160.0f, 340.0f}, {290.0f, 250.0f}, {420.0f, 340.0f}}).grown(4.0f);
    outlined(image, roof, rgb(0xf6fbff), rgb(0xb9c9e0), 3.0f);
    for (const float x : {210.0f, 330.0f}) {
        fill(image, rect(x, 370.0f, x + 42.0f, 412.0f), rgb(0x5a3418));
        // The pane leaves 4 of the dark frame on each side.
        fill(image, rect(x + 4.0f, 374.0f, x + 38.0f, 408.0f),
             Paint::radial(rgb(0xfff2a0), rgb(0xffb030), {x + 21.0f, 391.0f}, 24.0f));
        // The glow goes on top of pane and wall and fades to nothing at its rim, so light seems to
        // spill onto the logs.
        fill(image, circle(x + 21.0f, 391.0f, 50.0f),
             Paint::radial(rgb(0xffd070, 0.25f), rgb(0xffd070, 0.0f), {x + 21.0f, 391.0f}, 50.0f));
    }
    hills(image, 470.0f, 10.0f, 800.0f, 2.0f, rgb(0xffffff), rgb(0xd6e4f6));
}

// The nebulae come before the stars so that they do not tint them, and the moon's ground comes
// last, in front of everything in the sky.
void paintSpace(Image& image, Studio& /*studio*/) {
    Random random(909);
    sky(image, rgb(0x0a0a2c), rgb(0x2c1060), 0.0f, kH);
    for (int i = 0; i < 7; ++i) {
        const float x = random.range(0.0f, kW);
        const float y = random.range(0.0f, 560.0f);
        const float r = random.range(120.0f, 240.0f);
        // Colours alternate between purple and blue. Both fade to zero alpha exactly at the
        // radius, which leaves no visible edge where the clouds overlap.
        const Color c = i % 2 == 0 ? rgb(0xc04fd8, 0.22f) : rgb(0x3f7bff, 0.18f);
        fill(image, circle(x, y, r), Paint::radial(c, c.withAlpha(0.0f), {x, y}, r));
    }
    stars(image, {0.0f, 0.0f, kW, 620.0f}, 260, random);
    // A ringed planet far off and the grey moon the scene stands on.
    outlined(image, circle(700.0f, 300.0f, 60.0f),
             Paint::radial(rgb(0xffd39a), rgb(0xd9743a), {680.0f, 280.0f}, 70.0f), rgb(0xb0582a));
    // The ring must pass behind the planet above and in front of it below. It is drawn over the
    // planet, minus the part that lies in the upper half of a disc of 62, which is 2 more than the
    // planet's radius of 60.
    fill(image,
         ellipse(700.0f, 300.0f, 110.0f, 22.0f).outline(6.0f) -
             (circle(700.0f, 300.0f, 62.0f) & rect(580.0f, 240.0f, 820.0f, 300.0f)),
         rgb(0xffe9c0, 0.85f));
    // The moon's horizon, between 522 and 598, used for the ground and for placing the craters.
    auto surface = [](float x) {
        return 560.0f + 30.0f * std::sin(x * 0.006f + 0.5f) + 8.0f * std::sin(x * 0.03f);
    };
    outlined(image, ground(surface, -4.0f, kW + 4.0f, kH + 4.0f),
             Paint::vertical(rgb(0xb9bccb), rgb(0x6d7083), 520.0f, kH), rgb(0x6d7083), 2.0f);
    for (int i = 0; i < 12; ++i) {
        const float x = random.range(20.0f, kW - 20.0f);
        // Craters start at least 20 below the horizon, and the tallest reaches up only 30 * 0.45 =
        // 13.5 from its centre, so none breaks the skyline.
        const float y = surface(x) + random.range(20.0f, 190.0f);
        const float r = random.range(10.0f, 30.0f);
        fill(image, ellipse(x, y, r, r * 0.45f), rgb(0x585b6e));
        // The lighter floor is smaller and set slightly down, which leaves a thick dark rim at the
        // top and a thin one at the bottom, as if lit from above.
        fill(image, ellipse(x, y + r * 0.1f, r * 0.8f, r * 0.3f), rgb(0x7a7d90));
    }
}

// The tent is built up in the middle, then the ground covers its bottom edge and the strings of
// bulbs are hung in front.
void paintCarnival(Image& image, Studio& /*studio*/) {
    Random random(1010);
    sky(image, rgb(0x4a2a7c), rgb(0xffa26b), 0.0f, 480.0f);
    stars(image, {0.0f, 0.0f, kW, 180.0f}, 50, random);
    // The big top: red and white stripes under a scalloped hem.
    const Shape roof = polygon({{260.0f, 330.0f}, {512.0f, 130.0f}, {764.0f, 330.0f}});
    // Both parts are cut into nine stripes: the body's width of 444 gives about 49.3 each, the
    // roof's 504 gives 56. Changing either outline means changing the matching step below.
    const Shape body = rect(290.0f, 320.0f, 734.0f, 470.0f);
    // Roof and body are joined before outlining, so no line runs between them. White is the ground
    // on which the red stripes are laid.
    outlined(image, roof | body, rgb(0xffffff), rgb(0xb02a3a), 3.0f);
    // Steps by two, so stripes 0, 2, 4, 6 and 8 turn red and both ends of the tent are red.
    for (int i = 0; i < 9; i += 2) {
        const float x0 = 290.0f + static_cast<float>(i) * 49.3f;
        fill(image, body & rect(x0, 320.0f, x0 + 49.3f, 470.0f), rgb(0xe8394a));
        // On the roof a stripe is a wedge from the peak to its share of the lower edge, clipped so
        // that it stays inside the roof.
        fill(image,
             roof & polygon({{512.0f, 130.0f},
                             {260.0f + static_cast<float>(i) * 56.0f, 330.0f},
                             {260.0f + static_cast<float>(i + 1) * 56.0f, 330.0f}}),
             rgb(0xe8394a));
    }
    for (int i = 0; i < 9; ++i) {
        const float x = 290.0f + static_cast<float>(i) * 49.3f + 24.6f;
        // The rectangle keeps only the lower half of each disc. The radius of 24.6 is half a
        // stripe, so the scallops touch and line up with the stripes.
        fill(image, circle(x, 330.0f, 24.6f) & rect(x - 25.0f, 330.0f, x + 25.0f, 360.0f),
             i % 2 == 0 ? rgb(0xffd23f) : rgb(0x3cb4ff));
    }
    fill(image, polygon({{470.0f, 470.0f}, {512.0f, 380.0f}, {554.0f, 470.0f}}), rgb(0x3a1a10));
    fill(image, capsule({512.0f, 130.0f}, {512.0f, 96.0f}, 3.0f), rgb(0x6e4222));
    fill(image, polygon({{514.0f, 96.0f}, {550.0f, 106.0f}, {514.0f, 116.0f}}), rgb(0xffd23f));
    hills(image, 470.0f, 6.0f, 900.0f, 0.0f, rgb(0xd9a066), rgb(0x9a6236));
    // Strings of bulbs sagging across the sky.
    for (const float y : {60.0f, 200.0f}) {
        std::vector<Point> wire;
        for (int k = 0; k <= 32; ++k) {
            // From -10 to 1046, so that the wire leaves the picture on both sides.
            const float x = -10.0f + static_cast<float>(k) * 33.0f;
            // The squared sine is never negative and peaks twice across the width, so the wire
            // hangs in two bows, up to 40 lower at a quarter and at three quarters of the way.
            wire.push_back({x, y + 40.0f * std::pow(std::sin(x / kW * kPi * 2.0f), 2.0f)});
        }
        fill(image, stroke(wire, 1.5f), rgb(0x2a1a30));
        const Color bulbs[] = {rgb(0xfff27a), rgb(0xff7a9a), rgb(0x7affc0), rgb(0x8ab8ff)};
        // Every second point carries a bulb, which means k is odd.
        for (std::size_t k = 1; k < wire.size(); k += 2) {
            const Point p = wire[k];
            // Halving k first makes the colours take turns: k = 1, 3, 5, 7 give 0, 1, 2, 3. With k
            // % 4 alone, two of the colours would never appear.
            const Color c = bulbs[(k / 2) % 4];
            // The halo comes before the bulb, so the bulb stays crisp. Both hang 7 below the wire.
            fill(image, circle(p.x, p.y + 7.0f, 16.0f),
                 Paint::radial(c.withAlpha(0.45f), c.withAlpha(0.0f), {p.x, p.y + 7.0f}, 16.0f));
            fill(image, circle(p.x, p.y + 7.0f, 5.0f), c);
        }
    }
}

// One block per level, levels 1 to 10 in order.
std::vector<LevelTheme> makeThemes() {
    // Position is the level number: the first entry is level 1. Each lists ten items, and
    // coveredItems counts them from 1, so the garden's 10 is kBucket. Bands use design y, which
    // grows upwards: in every level they join without gaps from 140, the top edge of the find
    // panel in Hud.cpp, to 740, with the highest listed first. No level lists one of its items
    // among its decoys or coverings, which keeps the item's picture from appearing as a false
    // copy; coverings are drawn from the level's own decoys. The beach covers nothing, so both
    // lists are empty.
    return {
        // Level 1
        {
            .name = "GARDEN",
            .items = {kSnail, kMushroom, kLadybird, kCarrot, kButterfly, kBee, kSunflower, kFrog, kStrawberry,
                      kBucket},
            .bands = {{.low = 470.0f,
                       .high = 740.0f,
                       .spacing = 96.0f,
                       .decoys = {kBird, kFlutteringLeaf, kCherryBlossom}},
                      {.low = 140.0f,
                       .high = 470.0f,
                       .spacing = 60.0f,
                       .decoys = {kTulip, kRose, kBlossom, kHerb, kClover, kPottedPlant, kSeedling, kRock,
                                  kHibiscus, kLettuce, kRabbit}}},
            .paintScenery = paintGarden,
            .coverings = {kHerb, kFlutteringLeaf, kSeedling},
            .coveredItems = {1, 4, 7, 10},
        },
        // Level 2
        {
            .name = "KITCHEN",
            .items = {kFryingPan, kSpoon, kCheese, kDoughnut, kPretzel, kCupcake, kBanana, kEgg, kTeapot,
                      kPizza},
            .bands = {{.low = 460.0f,
                       .high = 740.0f,
                       .spacing = 64.0f,
                       .decoys = {kTin, kHoneyPot, kSaltShaker, kSakeBottle, kGlassOfMilk, kPlaceSetting}},
                      {.low = 140.0f,
                       .high = 460.0f,
                       .spacing = 62.0f,
                       .decoys = {kApple, kLemon, kTomato, kBaguette, kBread, kBroccoli, kOnion, kGrapes,
                                  kCroissant}}},
            .paintScenery = paintKitchen,
            .coverings = {kBaguette, kBread, kTin},
            .coveredItems = {3, 5, 6, 9},
        },
        // Level 3
        {
            .name = "BEACH",
            .items = {kSpiralShell, kCrab, kBeachUmbrella, kSunglasses, kSandal, kVolleyball, kSoftIceCream,
                      kKite, kAnchor, kTurtle},
            .bands = {{.low = 480.0f, .high = 740.0f, .spacing = 150.0f, .decoys = {kBird}},
                      {.low = 340.0f,
                       .high = 480.0f,
                       .spacing = 90.0f,
                       .decoys = {kDolphin, kSailboat, kTropicalFish}},
                      {.low = 140.0f,
                       .high = 340.0f,
                       .spacing = 62.0f,
                       .decoys = {kCoral, kCoconut, kWatermelon, kFlamingo, kRock, kSeal, kPalmTree,
                                  kSunWithFace}}},
            .paintScenery = paintBeach,
            .coverings = {},
            .coveredItems = {},
        },
        // Level 4
        {
            .name = "ATTIC",
            .items = {kTeddyBear, kMantelClock, kTopHat, kOldKey, kCandle, kRadio, kViolin, kNestingDolls,
                      kCamera, kUmbrella},
            .bands = {{.low = 430.0f,
                       .high = 740.0f,
                       .spacing = 76.0f,
                       .decoys = {kFramedPicture, kSpiderWeb, kMirror, kScroll, kThread}},
                      {.low = 140.0f,
                       .high = 430.0f,
                       .spacing = 60.0f,
                       .decoys = {kPackage, kBooks, kChair, kLuggage, kYarn, kAmphora, kFileCabinet,
                                  kMouseTrap, kLadder}}},
            .paintScenery = paintAttic,
            .coverings = {kPackage, kBooks, kLuggage},
            .coveredItems = {2, 4, 6, 9},
        },
        // Level 5
        {
            .name = "FOREST",
            .items = {kHedgehog, kFox, kTorch, kAxe, kCompass, kChestnut, kChipmunk, kSatchel, kWood,
                      kBlueberries},
            .bands = {{.low = 420.0f,
                       .high = 740.0f,
                       .spacing = 88.0f,
                       .decoys = {kFallenLeaf, kMapleLeaf, kBird}},
                      {.low = 140.0f,
                       .high = 420.0f,
                       .spacing = 60.0f,
                       .decoys = {kTree, kFallenLeaf, kMapleLeaf, kRock, kHerb, kDeer, kNest, kEarOfRice,
                                  kBear}}},
            .paintScenery = paintForest,
            .coverings = {kHerb, kFallenLeaf, kEarOfRice},
            .coveredItems = {1, 5, 6, 10},
        },
        // Level 6
        {
            .name = "TOY ROOM",
            .items = {kYoYo, kPuzzlePiece, kDie, kSteamEngine, kBalloon, kBoomerang, kPalette, kRobot, kTRex,
                      kDrum},
            .bands = {{.low = 420.0f,
                       .high = 740.0f,
                       .spacing = 72.0f,
                       .decoys = {kStar, kPresent, kBlueBook, kPencil, kPinata, kHelicopter}},
                      {.low = 140.0f,
                       .high = 420.0f,
                       .spacing = 60.0f,
                       .decoys = {kBrick, kFootball, kBasketball, kAutomobile, kRollerSkate, kTrumpet,
                                  kCarouselHorse, kJuiceBox, kSocks}}},
            .paintScenery = paintToyRoom,
            .coverings = {kBrick, kPresent, kBlueBook},
            .coveredItems = {3, 4, 7, 8},
        },
        // Level 7
        {
            .name = "SEA BED",
            .items = {kOctopus, kSquid, kLobster, kWhale, kShark, kShrimp, kGem, kTrident, kBlowfish, kCoin},
            .bands = {{.low = 300.0f,
                       .high = 740.0f,
                       .spacing = 80.0f,
                       .decoys = {kTropicalFish, kFish, kBubbles, kDolphin}},
                      {.low = 140.0f,
                       .high = 300.0f,
                       .spacing = 62.0f,
                       .decoys = {kCoral, kRock, kHerb, kSeal, kTropicalFish}}},
            .paintScenery = paintUnderwater,
            .coverings = {kCoral, kHerb, kRock},
            .coveredItems = {2, 4, 6, 8},
        },
        // Level 8
        {
            .name = "WINTER",
            .items = {kSnowman, kScarf, kGloves, kSkis, kSled, kHotDrink, kPenguin, kBell, kCurlingStone,
                      kCookie},
            .bands = {{.low = 440.0f, .high = 740.0f, .spacing = 92.0f, .decoys = {kSnowflake, kStar}},
                      {.low = 140.0f,
                       .high = 440.0f,
                       .spacing = 62.0f,
                       .decoys = {kChristmasTree, kIceSkate, kPresent, kIceCube, kRabbit, kHouse}}},
            .paintScenery = paintWinter,
            .coverings = {kChristmasTree, kPresent},
            .coveredItems = {1, 4, 5, 8},
        },
        // Level 9
        {
            .name = "SPACE",
            .items = {kRocket, kFlyingSaucer, kSatellite, kAlien, kTelescope, kSpaceInvader, kRingedPlanet,
                      kComet, kEarth, kSatelliteDish},
            .bands = {{.low = 220.0f,
                       .high = 740.0f,
                       .spacing = 70.0f,
                       .decoys = {kStar, kGlowingStar, kCrescentMoon, kSparkles, kNewMoon, kFullMoon,
                                  kDizzy}},
                      {.low = 140.0f, .high = 220.0f, .spacing = 70.0f, .decoys = {kRock}}},
            .paintScenery = paintSpace,
            .coverings = {kRock, kNewMoon},
            .coveredItems = {2, 5, 7, 10},
        },
        // Level 10
        {
            .name = "CARNIVAL",
            .items = {kCircusTent, kFerrisWheel, kLollipop, kPopcorn, kTickets, kDartboard, kTheatreMasks,
                      kMagicWand, kSaxophone, kCandy},
            .bands = {{.low = 440.0f,
                       .high = 740.0f,
                       .spacing = 80.0f,
                       .decoys = {kPartyPopper, kConfettiBall, kPaperLantern, kRibbon}},
                      {.low = 140.0f,
                       .high = 440.0f,
                       .spacing = 62.0f,
                       .decoys = {kRollerCoaster, kCarouselHorse, kCupWithStraw, kHotDog, kTrumpet,
                                  kRibbon}}},
            .paintScenery = paintCarnival,
            .coverings = {kRibbon, kCupWithStraw, kPaperLantern},
            .coveredItems = {3, 6, 8, 9},
        },
    };
}

} // namespace

// Returns the theme of a level counted from 1. The reference points into a table that lives until
// the program ends, so callers may keep it.
const LevelTheme& levelTheme(int level) {
    // Built on the first call and reused by later ones. The language guarantees that this happens
    // once, even with several threads.
    static const std::vector<LevelTheme> kThemes = makeThemes();
    // Checked before the index is formed: level 0 would become -1 and, cast to an unsigned type, a
    // huge index past the table. Taking the limit from the table lets it grow without a change
    // here.
    if (level < 1 || level > static_cast<int>(kThemes.size())) {
        throw std::out_of_range("no level " + std::to_string(level));
    }
    // Levels count from 1 and the vector from 0, so level 10 reads entry 9.
    return kThemes[static_cast<std::size_t>(level - 1)];
}

} // namespace respack::art
