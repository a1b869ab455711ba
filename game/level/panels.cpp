/*
 * Builds the panel and popup nodes from the two parking tables and stores each in the layer field
 * through which the layout steps later move it. The layer's ratios must be set before either run,
 * since every position is computed from them here.
 */
#include "game/level/panels.hpp"

#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/level_ratios.hpp"
#include "game/level/panel_layouts.hpp"

#include <array>

using namespace game;

namespace {

constexpr const char* kHintParticleFile = "hint_particle.plist";
// Below a found item while it shrinks (z 12) and below the panels (z 20).
constexpr int kHintParticleZ = 5;

template <std::size_t N>
void make_parts(level_layer& layer, const std::array<Panel_Part, N>& parts) {
    const ScaleRatios r = ratiosOf(layer);
    for (const Panel_Part& part : parts) {
        engine::Sprite* sprite = makeScaledSprite(part.image, part.position.x, part.position.y, r);
        layer.addChild(sprite, part.z);
        // The row's member pointer picks the field, so another table row needs no code here.
        layer.*part.field = sprite;
        if (!part.visible) {
            sprite->setVisible(false);
        }
    }
}

} // namespace

void make_panel_run(level_layer& layer) {
    make_parts(layer, kInitParkLayoutPanel);

    // Not scaled: the particles keep the sizes of their definition file; only the place follows the ratios.
    engine::ParticleSystem* hint = engine::ParticleSystem::create(kHintParticleFile);
    hint->setPosition(designPoint(Hint_Park_Position.x, Hint_Park_Position.y, ratiosOf(layer)));
    layer.addChild(hint, kHintParticleZ);
    layer.Hint_Particle = hint;
}

void make_popup_run(level_layer& layer) {
    make_parts(layer, kInitParkLayoutPopup);
}
