/*
 * Checks the arithmetic that decides how a textured quad is drawn: the route it takes, the single
 * copy an upright one becomes, the texels that show, the outline left after clipping, and the
 * split of a picture into opaque and blended parts. The tests pass plain numbers in and compare
 * what comes back, so they open no window or renderer. The routing and clipping cases share a
 * frame that starts at x = 10, which is why its right edge is 1034 and not 1024. Corners run
 * bottom left, bottom right, top right, top left, and the expected results depend on that order.
 */
#include "engine/backends/sdl/QuadGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>

namespace engine::sdl {
namespace {

// The window's frame in the cases below: 1024 x 768 pixels behind a bar of 10 on the left.
constexpr PixelRect kFrame{10, 0, 1024, 768};
// Listed in the same order as the corners: v is 1 at the bottom and 0 at the top, so the picture
// stands upright on a quad whose y points down.
constexpr Corners kPictureUv{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f, 0.0f}};

// The corners of a w x h picture centred on (x, y), turned by `degrees`, in drawing order (y down).
Corners turned(float x, float y, float w, float h, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // A rotation about the centre; with y pointing down, a positive angle turns clockwise on
    // screen. At 90 degrees the bottom-left offset (-100, 100) becomes (-100, -100), the top left.
    const auto corner = [&](float dx, float dy) { return Vec2{x + dx * c - dy * s, y + dx * s + dy * c}; };
    return {corner(-w / 2, h / 2), corner(w / 2, h / 2), corner(w / 2, -h / 2), corner(-w / 2, -h / 2)};
}

// Keeps the corner order of turned, so entries 0 and 3 share the left edge and entries 2 and 3 the
// top one.
Corners upright(float left, float top, float w, float h) {
    return {Vec2{left, top + h}, Vec2{left + w, top + h}, Vec2{left + w, top}, Vec2{left, top}};
}

TEST(QuadGeometry, EachQuadTakesTheRouteItsShapeAndSizeCallFor) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Far larger than the frame but still finite, so these cases test size and not the handling of
    // infinity.
    constexpr float kHuge = 1.0e9f;
    // The left edge of the frame is x = 10. A quad 100 wide at -91 ends at 9, a single pixel
    // short, and is still copied; at -92 it ends at 8 and is dropped. The quarter-turned quad has
    // straight sides too, but its first edge runs vertically, so a mirrored copy could not show
    // it.
    const struct {
        std::string what;
        Corners corners;
        QuadRoute route;
    } cases[] = {
        {"inside, upright", upright(100, 100, 200, 100), QuadRoute::UprightCopy},
        {"as large as the frame", upright(10, 0, 1024, 768), QuadRoute::UprightCopy},
        {"crossing the edge, no larger than the frame", upright(900, 700, 300, 200), QuadRoute::UprightCopy},
        {"huge, upright", upright(-kHuge, -kHuge, 2 * kHuge, 2 * kHuge), QuadRoute::UprightClipped},
        {"far outside", upright(1.0e7f, 1.0e7f, 100, 100), QuadRoute::Nothing},
        {"just beyond the left edge, within a pixel", upright(-91, 0, 100, 100), QuadRoute::UprightCopy},
        {"beyond the left edge by more than a pixel", upright(-92, 0, 100, 100), QuadRoute::Nothing},
        {"huge but wholly below", upright(-kHuge, 1000, 2 * kHuge, 100), QuadRoute::Nothing},
        {"a corner not a number", {Vec2{kNaN, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, QuadRoute::Nothing},
        {"a corner infinite", upright(0, 0, std::numeric_limits<float>::infinity(), 10), QuadRoute::Nothing},
        {"turned", turned(500, 400, 200, 100, 30), QuadRoute::Triangles},
        {"quarter-turned",
         {Vec2{100, 100}, Vec2{100, 300}, Vec2{200, 300}, Vec2{200, 100}},
         QuadRoute::QuarterTurnFan},
        {"turned and huge", turned(500, 400, kHuge, kHuge, 30), QuadRoute::ClippedFan},
        {"turned, wider than the frame", turned(500, 400, 2000, 10, 1), QuadRoute::ClippedFan},
        {"of no size, inside", upright(300, 300, 0, 0), QuadRoute::UprightCopy},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(routeOf(c.corners, kFrame), c.route) << c.what;
    }
}

TEST(QuadGeometry, AnUprightQuadBecomesOneCopyWithItsMirroring) {
    // The picture has 100 x 50 texels and the quad 200 x 100 pixels, so the source is the whole
    // picture and the target is twice its size.
    const std::optional<UprightCopy> plain = uprightCopyOf(upright(20, 30, 200, 100), kPictureUv, 100, 50);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->source, (PixelRect{0, 0, 100, 50}));
    EXPECT_FLOAT_EQ(plain->target.x, 20.0f);
    EXPECT_FLOAT_EQ(plain->target.w, 200.0f);
    EXPECT_FALSE(plain->mirroredX || plain->mirroredY);
    // A fraction of a pixel does not count as scaling: 100.9 x 50.2 passes for 100 x 50, while the
    // doubled target above does not.
    EXPECT_TRUE(atOwnSize(PixelRect{0, 0, 100, 50}, OutputRect{3.5f, 0, 100.9f, 50.2f}));
    EXPECT_FALSE(atOwnSize(plain->source, plain->target));

    Corners mirrored = upright(20, 30, 200, 100);
    // Left and right change places on both the bottom and the top edge, with the texture
    // coordinates left alone. Swapping one pair alone would make the sides cross instead of
    // mirroring the quad.
    std::swap(mirrored[0], mirrored[1]);
    std::swap(mirrored[2], mirrored[3]);
    const std::optional<UprightCopy> flipped = uprightCopyOf(mirrored, kPictureUv, 100, 50);
    ASSERT_TRUE(flipped);
    EXPECT_TRUE(flipped->mirroredX);
    EXPECT_FALSE(flipped->mirroredY);

    // routeOf still sends a quad of no size to UprightCopy, so the refusal has to come from here.
    EXPECT_FALSE(uprightCopyOf(upright(300, 300, 0, 0), kPictureUv, 100, 50)) << "of no size";
    EXPECT_FALSE(uprightCopyOf(upright(300, 300, 10, 0), kPictureUv, 100, 50)) << "of no height";
}

TEST(QuadGeometry, VisibleSpansKeepWholeTexelsAndCoverTheFrameWithoutGaps) {
    // A span gives its first texel, its number of texels, where it starts in the output and its
    // length there; lastTexel is one past the end. In the scaled case 100 texels fill 4000 pixels,
    // 40 each, from -1000: output 0 falls on texel 25, and 1024 falls at 50.6, so texel 50 shows
    // in part and the end is 51. In the mirrored case the 30 pixels cut off on the left hold the
    // last 30 texels, which leaves 0 to 70.
    const struct {
        std::string what;
        Span whole;
        bool mirrored;
        int from, to;
        // The texels shown, and the output they cover (at least).
        int firstTexel, lastTexel;
        float coverFrom, coverTo;
    } cases[] = {
        {"own size, inside", {0, 100, 50, 100}, false, 0, 1024, 0, 100, 50, 150},
        {"own size, past the right edge", {0, 100, 1000, 100}, false, 0, 1024, 0, 24, 1000, 1024},
        {"own size, mirrored, past the left edge", {0, 100, -30, 100}, true, 0, 1024, 0, 70, 0, 70},
        {"scaled up, past both edges", {0, 100, -1000, 4000}, false, 0, 1024, 25, 51, 0, 1024},
        {"huge: each texel over more than an eighth of the frame",
         {0, 10, -5.0e6f, 1.0e7f},
         false,
         0,
         1024,
         5,
         6,
         0,
         1024},
        {"a few texels, magnified", {0, 4, -100, 1200}, false, 0, 1024, 0, 4, 0, 1024},
        {"mirrored and magnified", {0, 4, -100, 1200}, true, 0, 1024, 0, 4, 0, 1024},
    };
    for (const auto& c : cases) {
        std::vector<Span> spans = visibleSpans(c.whole, c.mirrored, c.from, c.to);
        ASSERT_FALSE(spans.empty()) << c.what;
        // The order in which the spans are returned is not under test, so they are sorted by
        // output position before neighbours are compared.
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
        int lowest = spans.front().source;
        int highest = spans.front().source + spans.front().count;
        float coveredFrom = spans.front().at;
        float coveredTo = spans.front().at;
        for (const Span& span : spans) {
            EXPECT_GT(span.count, 0) << c.what;
            lowest = std::min(lowest, span.source);
            highest = std::max(highest, span.source + span.count);
            EXPECT_GE(span.source, c.whole.source) << c.what;
            EXPECT_LE(span.source + span.count, c.whole.source + c.whole.count) << c.what;
            // Texel by texel, each span meets its neighbour exactly.
            if (&span != &spans.front()) {
                // Thanks to the sort, coveredTo still holds the end of the previous span here, so
                // equality rules out a gap as well as an overlap. It must be compared before the
                // update below.
                EXPECT_FLOAT_EQ(span.at, coveredTo) << c.what;
            }
            coveredFrom = std::min(coveredFrom, span.at);
            coveredTo = std::max(coveredTo, span.at + span.length);
        }
        EXPECT_EQ(lowest, c.firstTexel) << c.what;
        EXPECT_EQ(highest, c.lastTexel) << c.what;
        EXPECT_LE(coveredFrom, c.coverFrom) << c.what;
        EXPECT_GE(coveredTo, c.coverTo) << c.what;
        // SDL is never asked for more than a texel past the frame on either side.
        const double texel = static_cast<double>(c.whole.length) / c.whole.count;
        // One pixel of slack comes on top of the texel: in the scaled case, with 40 pixels a
        // texel, the spans may reach from -41 to 1065.
        EXPECT_GE(coveredFrom, c.from - texel - 1.0) << c.what;
        EXPECT_LE(coveredTo, c.to + texel + 1.0) << c.what;
    }
    // These stand apart from the table because its loop demands at least one span.
    EXPECT_TRUE(visibleSpans({0, 100, 2000, 100}, false, 0, 1024).empty()) << "beyond the frame";
    EXPECT_TRUE(visibleSpans({0, 100, -5000, 400}, false, 0, 1024).empty()) << "scaled, before the frame";
    EXPECT_TRUE(visibleSpans({0, 0, 0, 100}, false, 0, 1024).empty()) << "no texels";
}

TEST(QuadGeometry, AClippedOutlineLiesInTheFrameAndCoversWhatOfTheQuadShows) {
    // The shoelace formula: the cross products of successive points add up to twice the signed
    // area, and the absolute value makes the direction of the outline irrelevant.
    const auto area = [](const std::vector<OutlinePoint>& outline) {
        double twice = 0.0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i].position;
            // The remainder leads from the last point back to the first and so closes the outline.
            const Vec2 b = outline[(i + 1) % outline.size()].position;
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        return std::abs(twice) / 2.0;
    };
    // The second square is centred on x = 1034, exactly the right edge of the frame, so its left
    // half of 100 x 200 remains. Turning a square by 90 degrees leaves it in place and only
    // changes which corner comes first.
    const struct {
        std::string what;
        Corners corners;
        double area;
    } cases[] = {
        {"huge and turned: the whole frame", turned(500, 400, 1.0e5f, 1.0e5f, 30), 1024.0 * 768.0},
        {"half of it past the right edge", turned(1034, 400, 200, 200, 90), 100.0 * 200.0},
        {"far outside", turned(1.0e6f, 1.0e6f, 100, 100, 30), 0.0},
    };
    for (const auto& c : cases) {
        const std::vector<OutlinePoint> outline = clippedOutline(c.corners, kPictureUv, kFrame);
        // Zero marks a quad that must vanish; fewer than three points enclose nothing.
        if (c.area == 0.0) {
            EXPECT_LT(outline.size(), 3u) << c.what;
            continue;
        }
        ASSERT_GE(outline.size(), 3u) << c.what;
        for (const OutlinePoint& point : outline) {
            EXPECT_GE(point.position.x, kFrame.x - 0.05f) << c.what;
            EXPECT_LE(point.position.x, kFrame.x + kFrame.w + 0.05f) << c.what;
            EXPECT_GE(point.position.y, kFrame.y - 0.05f) << c.what;
            EXPECT_LE(point.position.y, kFrame.y + kFrame.h + 0.05f) << c.what;
        }
        // The tolerance grows with the area: 20 square pixels for the half square, about 786 for
        // the whole frame.
        EXPECT_NEAR(area(outline), c.area, c.area * 1e-3) << c.what;
    }
}

TEST(QuadGeometry, APictureAtItsOwnSizeSplitsIntoOpaquePartsAroundItsTranslucentOne) {
    const PixelRect source{0, 0, 100, 80};
    const OpaqueParts framed = opaquePartsOf(source, PixelRect{40, 30, 20, 10});
    ASSERT_FALSE(framed.whole);
    EXPECT_EQ(framed.blended, (PixelRect{40, 30, 20, 10}));
    int covered = framed.blended.w * framed.blended.h;
    for (const PixelRect& part : framed.opaque) {
        // Clamping counts a part of zero or negative size as nothing; otherwise two negative sides
        // would multiply into a positive area. The blended 200 pixels and the opaque 7800 must add
        // up to 8000.
        covered += std::max(0, part.w) * std::max(0, part.h);
    }
    EXPECT_EQ(covered, source.w * source.h) << "the parts cover the picture once";

    // Here 100 x 40 of 100 x 80 is translucent, and the picture stays in one piece.
    EXPECT_TRUE(opaquePartsOf(source, PixelRect{0, 0, 100, 40}).whole) << "half of it translucent";
    const OpaqueParts opaque = opaquePartsOf(source, PixelRect{});
    ASSERT_FALSE(opaque.whole);
    EXPECT_EQ(opaque.blended.w * opaque.blended.h, 0) << "nothing blended";
    // With nothing to blend, the whole picture lands in the second opaque part, so this index
    // depends on the order in which opaquePartsOf fills them.
    EXPECT_EQ(opaque.opaque[1], source);

    // The fraction is dropped, not rounded: 5.7 + 40 gives 45 and not 46, and 8.2 + 30 gives 38.
    const OutputRect placed =
        placedAtOwnSize(PixelRect{40, 30, 20, 10}, source, OutputRect{5.7f, 8.2f, 100, 80});
    EXPECT_FLOAT_EQ(placed.x, 45.0f);
    EXPECT_FLOAT_EQ(placed.y, 38.0f);
}

} // namespace
} // namespace engine::sdl
