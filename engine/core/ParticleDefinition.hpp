#pragma once

#include "engine/base/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The particle definition file of this engine ("*.plist" by the game's names; the format is our own):
// UTF-8 text, one `key = value` per line, `#` starts a comment, blank lines are ignored, unknown keys are
// an error. Colours are `r g b a` with 0-255 channels. Every key is optional, and every number has a
// range a file can sensibly hold (sizes and speeds at most 4096 points); see docs/particles.md.
//
//   duration          seconds the emitter emits; -1 = forever          (default -1)
//   max_particles     particles alive at once, 1..2000                 (default 100)
//   emission_rate     particles per second                             (default max_particles / life)
//   life, life_var    seconds a particle lives                         (default 1, 0)
//   angle, angle_var  degrees of the start direction, 90 = up          (default 90, 360)
//   speed, speed_var  points per second                                (default 50, 10)
//   gravity           points per second squared, x y                   (default 0 0)
//   source_var        half-extent of the emission area, x y            (default 0 0)
//   start_size, start_size_var, end_size, end_size_var   points        (default 16, 0, 4, 0)
//   start_color, start_color_var, end_color, end_color_var             (default 255 255 255 255 / 0 ... )
//   spin, spin_var    degrees per second                               (default 0, 0)
//   texture           image file of one particle; empty = a soft dot   (default empty)
//   additive          1 = additive blending                            (default 0)
//   seed              seed of the emitter's random numbers             (default 1)
struct ParticleDefinition {
    double duration = -1.0;
    int maxParticles = 100;
    double emissionRate = -1.0; // -1: max_particles / life
    double life = 1.0;
    double lifeVar = 0.0;
    double angle = 90.0;
    double angleVar = 360.0;
    double speed = 50.0;
    double speedVar = 10.0;
    Vec2 gravity{};
    Vec2 sourceVar{};
    double startSize = 16.0;
    double startSizeVar = 0.0;
    double endSize = 4.0;
    double endSizeVar = 0.0;
    Color4B startColor{255, 255, 255, 255};
    Color4B startColorVar{0, 0, 0, 0};
    Color4B endColor{255, 255, 255, 0};
    Color4B endColorVar{0, 0, 0, 0};
    double spin = 0.0;
    double spinVar = 0.0;
    std::string texture;
    bool additive = false;
    unsigned seed = 1;

    friend bool operator==(const ParticleDefinition&, const ParticleDefinition&) = default;
};

struct ParticleParseResult {
    std::optional<ParticleDefinition> definition;
    // Empty on success; otherwise "line N: what is wrong".
    std::string error;
};

// Parses a definition; never throws, whatever the bytes.
[[nodiscard]] ParticleParseResult parseParticleDefinition(std::string_view text);

// The definition used when a file is missing or broken: a small, plainly visible magenta fountain.
[[nodiscard]] ParticleDefinition placeholderParticleDefinition();

} // namespace engine
