#pragma once

#include <cstdint>

namespace respack {

// A colour as artists give it: straight (not premultiplied) channels in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A pixel as the raster keeps it: premultiplied channels in 0..1, so blending and filtering are sums.
struct Pixel {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// 0xRRGGBB as an opaque colour.
[[nodiscard]] constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
    constexpr float kChannelMax = 255.0f;
    return {static_cast<float>((hex >> 16) & 0xffu) / kChannelMax,
            static_cast<float>((hex >> 8) & 0xffu) / kChannelMax,
            static_cast<float>(hex & 0xffu) / kChannelMax, alpha};
}

[[nodiscard]] constexpr Pixel premultiply(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

[[nodiscard]] constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Lighter (amount > 0, towards white) or darker (amount < 0, towards black), alpha kept.
[[nodiscard]] constexpr Color shade(Color c, float amount) {
    const Color target = amount > 0.0f ? Color{1.0f, 1.0f, 1.0f, c.a} : Color{0.0f, 0.0f, 0.0f, c.a};
    return mix(c, target, amount > 0.0f ? amount : -amount);
}

} // namespace respack
