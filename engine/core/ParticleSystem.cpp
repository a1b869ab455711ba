/*
 * Simulates an emitter's particles on the CPU and hands them to the renderer one by one. init
 * loads the definition, takes a reference on its texture and resets the simulation; update then
 * ages, moves and removes particles before it emits new ones, and draw only reads the result. All
 * randomness comes from m_rng, which each call of random advances, so the number and order of
 * those calls decide how a run looks.
 */
#include "engine/core/ParticleSystem.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/NodeFactory.hpp"
#include "engine/core/NodeFields.hpp"
#include "engine/core/Timer.hpp"
#include "engine/services/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Xorshift never leaves zero, so a zero seed is replaced by this one.
constexpr std::uint32_t kZeroSeedReplacement = 0x9E3779B9u;
constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
// A particle lives at least this long, so the per-second changes below stay finite.
constexpr float kMinLife = 1.0e-3f;

// With random11 in -1..1, a value of 200 and a variance of 100 gives 100 at the lowest, while the
// upper end, 300, is cut to 255.
float channel(std::uint8_t value, std::uint8_t variance, float random11) {
    return std::clamp(static_cast<float>(value) + static_cast<float>(variance) * random11, 0.0f, 255.0f);
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& definitionFile) {
    return autoreleasedIfBuilt(new ParticleSystem(definitionFile));
}

ParticleSystem::ParticleSystem(std::string definitionFile)
    : m_file(std::move(definitionFile)) {}

// Gives back the reference init took.
ParticleSystem::~ParticleSystem() {
    EngineContext::releaseImage(m_texture);
}

// May run again on the same object: the old texture goes back before the new one is taken, and the
// rest starts afresh. On the first run m_texture has entry 0, which the cache ignores.
bool ParticleSystem::init() {
    ResourceCache& cache = EngineContext::require("a particle system's definition").resources();
    m_definition = cache.particleDefinition(m_file);
    cache.release(m_texture);
    m_texture = m_definition.texture.empty() ? ImageRef{} : cache.acquireImage(m_definition.texture);
    m_rng = m_definition.seed != 0 ? m_definition.seed : kZeroSeedReplacement;
    m_particles.clear();
    // update stops emitting at this count, so push_back in emitOne never has to reallocate.
    m_particles.reserve(static_cast<std::size_t>(std::max(m_definition.maxParticles, 0)));
    m_elapsed = 0.0;
    m_emitCarry = 0.0;
    m_active = true;
    scheduleUpdate();
    return true;
}

// Returns a value from -variance to variance: a unit of 0.75 with a variance of 10 gives 5. The
// state advances even for a variance of 0, so giving one property a spread leaves the draws of the
// others unchanged.
float ParticleSystem::random(float variance) {
    // Xorshift32: small, fast and the same on every platform, which is all a particle effect needs.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    const double unit = static_cast<double>(m_rng) / static_cast<double>(UINT32_MAX);
    return variance * static_cast<float>(unit * 2.0 - 1.0);
}

void ParticleSystem::emitOne() {
    const ParticleDefinition& d = m_definition;
    Particle p{};
    // Comes first because the rates of change below divide by it. A life of 1 with a spread of 2
    // could otherwise come out as -0.5.
    p.life = std::max(kMinLife, static_cast<float>(d.life) + random(static_cast<float>(d.lifeVar)));
    p.position = Vec2{random(d.sourceVar.x), random(d.sourceVar.y)};

    // The default 90 with a spread of 360 spans -270 to 450 degrees, two whole turns, so every
    // direction is equally likely.
    const double angle =
        (d.angle + static_cast<double>(random(static_cast<float>(d.angleVar)))) * kDegreesToRadians;
    // A spread larger than the speed can make this negative, which sends the particle the opposite
    // way.
    const float speed = static_cast<float>(d.speed) + random(static_cast<float>(d.speedVar));
    p.velocity =
        Vec2{static_cast<float>(std::cos(angle)) * speed, static_cast<float>(std::sin(angle)) * speed};

    const float startSize =
        std::max(0.0f, static_cast<float>(d.startSize) + random(static_cast<float>(d.startSizeVar)));
    const float endSize =
        std::max(0.0f, static_cast<float>(d.endSize) + random(static_cast<float>(d.endSizeVar)));
    p.size = startSize;
    // Linear over the life: from 16 to 4 points in 2 seconds is -6 points per second.
    p.sizeDelta = (endSize - startSize) / p.life;

    p.rotation = 0.0f;
    p.spin = static_cast<float>(d.spin) + random(static_cast<float>(d.spinVar));

    // One statement per draw fixes the order of the random numbers; as arguments of a single call
    // their order would be up to the compiler.
    const float startR = channel(d.startColor.r, d.startColorVar.r, random(1.0f));
    const float startG = channel(d.startColor.g, d.startColorVar.g, random(1.0f));
    const float startB = channel(d.startColor.b, d.startColorVar.b, random(1.0f));
    const float startA = channel(d.startColor.a, d.startColorVar.a, random(1.0f));
    const float endR = channel(d.endColor.r, d.endColorVar.r, random(1.0f));
    const float endG = channel(d.endColor.g, d.endColorVar.g, random(1.0f));
    const float endB = channel(d.endColor.b, d.endColorVar.b, random(1.0f));
    const float endA = channel(d.endColor.a, d.endColorVar.a, random(1.0f));
    p.colorR = startR;
    p.colorG = startG;
    p.colorB = startB;
    p.colorA = startA;
    p.deltaR = (endR - startR) / p.life;
    p.deltaG = (endG - startG) / p.life;
    p.deltaB = (endB - startB) / p.life;
    p.deltaA = (endA - startA) / p.life;
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    const ParticleDefinition& d = m_definition;
    const Vec2 gravity = d.gravity;

    // Age and move the living ones first; those born below start moving next frame.
    for (Particle& p : m_particles) {
        p.life -= dt;
        // Velocity changes before position, so gravity already acts in the first step: -100 over
        // 0.1 s gives a velocity of -10 and a move of -1.
        p.velocity.x += gravity.x * dt;
        p.velocity.y += gravity.y * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.spin * dt;
        p.colorR += p.deltaR * dt;
        p.colorG += p.deltaG * dt;
        p.colorB += p.deltaB * dt;
        p.colorA += p.deltaA * dt;
    }
    // Runs before emission, so places freed in this frame can be filled in it. The survivors keep
    // their order, oldest first.
    std::erase_if(m_particles, [](const Particle& p) { return p.life <= 0.0f; });

    // Checked only after the loop above, so an emitter that has finished still plays out its
    // living particles.
    if (!m_active) {
        return;
    }
    // Only the part of this frame that lies within the duration emits.
    double emitTime = dt;
    if (d.duration >= 0.0) {
        // With a duration of 1.0, 0.95 elapsed and a dt of 0.1, only 0.05 s emits.
        emitTime = std::clamp(d.duration - m_elapsed, 0.0, static_cast<double>(dt));
    }
    const double rate = d.emissionRate >= 0.0 ? d.emissionRate : d.maxParticles / d.life;
    // The fraction carries over: 50 per second at 60 Hz adds about 0.83, so the first frame emits
    // none and the second, at 1.67, emits one and keeps 0.67.
    m_emitCarry += rate * emitTime;
    const auto capacity = static_cast<std::size_t>(std::max(d.maxParticles, 0));
    while (m_emitCarry >= 1.0 && m_particles.size() < capacity) {
        emitOne();
        m_emitCarry -= 1.0;
    }
    // A full emitter does not save up a burst for when room frees up.
    m_emitCarry = std::min(m_emitCarry, 1.0);

    m_elapsed += dt;
    // The epsilon absorbs rounding in the summed frame times, which could otherwise fall just
    // short of the duration.
    if (d.duration >= 0.0 && m_elapsed >= d.duration - kTimeEpsilon) {
        m_active = false;
    }
}

void ParticleSystem::describe(NodeFields& fields) const {
    fields.text("file", m_file);
}

// The scale is the square root of the transform's area factor, so stretching by 4 and 1 doubles a
// particle evenly in both directions; the absolute value keeps mirrored nodes working.
void ParticleSystem::draw(Renderer& renderer, const Affine& nodeToWorld) const {
    // A scaled emitter scales its particles with it.
    const float scale = std::sqrt(std::abs(nodeToWorld.a * nodeToWorld.d - nodeToWorld.b * nodeToWorld.c));
    const float alphaFactor = static_cast<float>(opacity()) / 255.0f;
    for (const Particle& p : m_particles) {
        // The node's opacity fades only the alpha: 200 at an opacity of 128 becomes 100.
        const Color4B color{toByte(p.colorR), toByte(p.colorG), toByte(p.colorB),
                            toByte(p.colorA * alphaFactor)};
        renderer.drawParticle(m_texture.handle, nodeToWorld.apply(p.position), p.size * scale, p.rotation,
                              color, m_definition.additive);
    }
}

} // namespace engine
