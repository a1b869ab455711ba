#pragma once

#include "engine/core/Node.hpp"
#include "engine/core/ParticleDefinition.hpp"
#include "engine/core/ResourceCache.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An emitter made from a particle definition file, placed by its position. Particles live in the emitter's
// own space, so moving the emitter carries them along. It simulates with the frame time it is given and
// a seeded random generator, so two runs with the same steps look the same.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& definitionFile);
    explicit ParticleSystem(std::string definitionFile);
    ~ParticleSystem() override;
    bool init() override;

    [[nodiscard]] const std::string& definitionFile() const { return m_file; }
    [[nodiscard]] const ParticleDefinition& definition() const { return m_definition; }
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] std::size_t particleCount() const { return m_particles.size(); }
    [[nodiscard]] std::string_view kind() const override { return "particles"; }
    void describe(NodeFields& fields) const override;

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) const override;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float sizeDelta;
        float rotation;
        float spin;
        float colorR, colorG, colorB, colorA;
        float deltaR, deltaG, deltaB, deltaA;
        float life;
    };

private:
    void emitOne();
    [[nodiscard]] float random(float variance);

    std::string m_file;
    ParticleDefinition m_definition;
    ImageRef m_texture{};
    std::vector<Particle> m_particles;
    double m_elapsed = 0.0;
    double m_emitCarry = 0.0;
    bool m_active = true;
    std::uint32_t m_rng = 1;
};

} // namespace engine
