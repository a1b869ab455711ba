/*
 * Turns one content row into the level's picture. Each function creates its node, adds it to the
 * layer and stores the pointer in a layer field. level_layer::init calls them after it has set the
 * scale ratios. It also picks the moment for make_bg_particles, because creation order decides
 * what covers what at equal z.
 */
#include "game/level/backdrop.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/level_ratios.hpp"

#include <array>
#include <string>

using namespace game;

namespace {

constexpr int kBgParticleZ = 1;
// The find panel also uses z 2. init makes the overlay first, so the panel is drawn over it.
constexpr int kExtraObjectZ = 2;
// The middle of the 1024 x 768 design frame.
constexpr engine::Vec2 kExtraObjectPosition{512.0f, 384.0f};

} // namespace

void make_level_background(level_layer& layer, const level_content& row) {
    const ScaleRatios r = ratiosOf(layer);
    engine::Sprite* bg = engine::Sprite::create(std::string(row.Bg_Image));
    bg->setScale(r.SCALE_RATIO_X, r.SCALE_RATIO_Y);
    // Centred on the visible size itself, not on a design point.
    const engine::Size visible = engine::director().visibleSize();
    bg->setPosition(visible.width / 2, visible.height / 2);
    layer.addChild(bg);
    layer.Level_Bg = bg;
}

void make_bg_particles(level_layer& layer, const level_content& row) {
    const ScaleRatios r = ratiosOf(layer);
    const std::array<engine::ParticleSystem**, kMaxBgParticles> fields{&layer.Bg_Particle,
                                                                       &layer.Bg_Particle_2};
    // The second bound keeps the index inside the two-element arrays whatever count a row gives.
    // Level 7 has two effects, so Bg_Particle goes to (460, 461) and Bg_Particle_2 to (275, 697);
    // with a count of 0 neither field is written.
    for (int k = 0; k < row.Bg_Particle_Count && k < kMaxBgParticles; ++k) {
        const auto index = static_cast<std::size_t>(k);
        engine::ParticleSystem* effect =
            engine::ParticleSystem::create(std::string(row.Bg_Particle_File[index]));
        const engine::Vec2 at = row.Bg_Particle_Position[index];
        // Not scaled: the effect keeps the size of its definition file on every screen.
        effect->setPosition(designPoint(at.x, at.y, r));
        layer.addChild(effect, kBgParticleZ);
        *fields[index] = effect;
    }
}

void make_extra_object(level_layer& layer, const level_content& row) {
    if (!row.Extra_Object_Image) {
        return;
    }
    engine::Sprite* overlay = makeScaledSprite(std::string(*row.Extra_Object_Image), kExtraObjectPosition.x,
                                               kExtraObjectPosition.y, ratiosOf(layer));
    layer.addChild(overlay, kExtraObjectZ);
    layer.Extra_Object = overlay;
}

void make_level_mascot(level_layer& layer) {
    layer.Mascot = makeMascot(layer, ratiosOf(layer), kLevelMascotDelay);
}
