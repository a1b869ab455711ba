#pragma once

#include "engine/base/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The particle definition file of this engine ("*.plist" by the game's names; the format is our own):
// UTF-8 text, one `key = value` per line, `#` starts a comment, blank lines are ignored, unknown keys are
// an error. Colours are `r g b a` with 0-255 channels. Every key is optional, and every number has a
// range a file can sensibly hold (sizes and speeds at most 4096 points), and all of its particles together
// cover at most kMostCoveredFrames; see docs/particles.md.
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

// What one emitter may cover in a frame, in frames of 1024 x 768 points. The software renderer fills a
// particle's pixels one by one, at a cost that makes a quarter of a frame already a good part of a 60 Hz
// frame; the pack's own emitters cover at most about a quarter of that.
inline constexpr double kFramePoints = 1024.0 * 768.0;
inline constexpr double kMostCoveredFrames = 0.25;

// The most the definition's particles can cover in one frame, in frames of kFramePoints: max_particles
// times the area of the largest particle it can make (a size plus its whole spread).
[[nodiscard]] double coveredFrames(const ParticleDefinition& definition);

struct ParticleParseResult {
    std::optional<ParticleDefinition> definition;
    // Empty on success; otherwise "line N: what is wrong", or, for a definition whose values each fit but
    // together cover more than kMostCoveredFrames, what it could cover.
    std::string error;
};

// Parses a definition; never throws, whatever the bytes.
[[nodiscard]] ParticleParseResult parseParticleDefinition(std::string_view text);

// The definition used when a file is missing or broken: a small, plainly visible magenta fountain.
[[nodiscard]] ParticleDefinition placeholderParticleDefinition();

} // namespace engine
