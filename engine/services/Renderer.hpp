#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/services/ResourceProvider.hpp"

namespace engine {

// What the scene walk asks of a drawing back end. Coordinates are points of the visible frame, origin
// bottom-left, y up; the back end maps them to its pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Draws the picture's rectangle (0,0)-(size) mapped by toWorld, modulated by colour and alpha.
    virtual void drawImage(TextureHandle texture, Size size, const Affine& toWorld, Color4B modulate) = 0;
    // One particle: a square of `size` points centred on `center`, turned by `rotation` degrees clockwise.
    // A zero texture draws a soft round dot.
    virtual void drawParticle(TextureHandle texture, Vec2 center, float size, float rotation, Color4B color,
                              bool additive) = 0;
    virtual void fillRect(Rect rect, Color4B color) = 0;

    // Transitions: draw a scene into an off-screen picture, then composite parts of it.
    // Slots 0 and 1 exist; capturing into a slot replaces what it held.
    virtual void beginCapture(int slot) = 0;
    virtual void endCapture() = 0;
    // Draws the part `source` of a captured slot into `target` (both in points), with the given alpha.
    virtual void drawCapture(int slot, Rect source, Rect target, std::uint8_t alpha) = 0;
};

} // namespace engine
