// Feeds any bytes to the particle definition reader. A definition it accepts must keep every value inside
// the ranges the file format promises and cover at most a quarter of a frame, and an emitter made from it
// must run and draw for a while without undefined behaviour; a definition it refuses must name the line at
// fault, or say what it could cover.

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/ParticleDefinition.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Scene.hpp"
#include "fuzz/FuzzCheck.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr int kMinParticles = 1;
constexpr int kMaxParticles = 2000;
// The ranges docs/particles.md gives: four frame widths of 1024 points for sizes, distances and speeds.
constexpr double kPoints = 4096.0;
// Start size and its spread together: no particle is drawn wider than this.
constexpr float kWidestParticle = 2.0f * static_cast<float>(kPoints);
// Enough frames for emission, ageing and death of the first particles, few enough to keep the fuzzer fast.
constexpr int kFramesToRun = 12;
// One long frame as well, as a stalled device would deliver.
constexpr double kLongFrame = 2.5;
const std::string kDefinitionName = "fuzz.plist";
constexpr std::string_view kLinePrefix = "line ";
constexpr std::string_view kCoversTooMuch = "could cover";

bool within(double value, double lowest, double highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

bool withinPoints(double value) {
    return within(value, -kPoints, kPoints);
}

bool sizeOrSpread(double value) {
    return within(value, 0.0, kPoints);
}

void checkRanges(const engine::ParticleDefinition& d) {
    fuzz::require(d.duration == -1.0 || within(d.duration, 0.0, 3600.0), "duration is -1 or 0 to 3600");
    fuzz::require(d.maxParticles >= kMinParticles && d.maxParticles <= kMaxParticles,
                  "max_particles is within 1..2000");
    fuzz::require(d.emissionRate == -1.0 || within(d.emissionRate, 0.0, 5.0 * kMaxParticles),
                  "emission_rate is 0 to 10000");
    fuzz::require(within(d.life, 0.0, 60.0) && d.life > 0.0 && within(d.lifeVar, 0.0, 60.0),
                  "life is more than 0 and at most 60, its spread 0 to 60");
    fuzz::require(within(d.angle, -360.0, 360.0) && within(d.angleVar, 0.0, 360.0),
                  "angles are within one turn");
    fuzz::require(within(d.spin, -3600.0, 3600.0) && within(d.spinVar, 0.0, 3600.0),
                  "turning is within ten turns a second");
    fuzz::require(withinPoints(d.speed) && sizeOrSpread(d.speedVar), "speeds are within 4096 points");
    fuzz::require(sizeOrSpread(d.startSize) && sizeOrSpread(d.startSizeVar) && sizeOrSpread(d.endSize) &&
                      sizeOrSpread(d.endSizeVar),
                  "sizes and their spreads are 0 to 4096");
    fuzz::require(withinPoints(d.gravity.x) && withinPoints(d.gravity.y) && sizeOrSpread(d.sourceVar.x) &&
                      sizeOrSpread(d.sourceVar.y),
                  "pairs are within range");
    fuzz::require(engine::coveredFrames(d) <= engine::kMostCoveredFrames,
                  "the particles cover at most a quarter of a frame");
    fuzz::require(std::none_of(d.texture.begin(), d.texture.end(),
                               [](char c) {
                                   const auto byte = static_cast<unsigned char>(c);
                                   return byte < 0x20 || byte == 0x7f;
                               }),
                  "the texture name holds no control characters");
}

// What the emitter asked to draw stays a size the renderer can clip and draw in bounded time.
void checkDrawn(const engine::memory::RecordingRenderer& renderer) {
    for (const auto& draw : renderer.draws()) {
        if (draw.particle) {
            fuzz::require(draw.bounds.maxX - draw.bounds.minX <= kWidestParticle,
                          "no particle is drawn wider than its largest size");
        }
    }
}

void runEmitter(std::string_view text) {
    engine::memory::MemoryDriver driver;
    driver.resources.setText(kDefinitionName, std::string(text));
    driver.engine().setRenderer(&driver.renderer);
    engine::Scene* scene = engine::Scene::create();
    driver.engine().director().runWithScene(scene);
    engine::ParticleSystem* emitter = engine::ParticleSystem::create(kDefinitionName);
    fuzz::require(emitter != nullptr, "an emitter is made from any definition");
    emitter->setPosition(512.0f, 384.0f);
    scene->addChild(emitter);
    for (int frame = 0; frame < kFramesToRun; ++frame) {
        driver.step();
        fuzz::require(emitter->particleCount() <=
                          static_cast<std::size_t>(emitter->definition().maxParticles),
                      "no more particles live than max_particles");
        checkDrawn(driver.renderer);
    }
    driver.step(kLongFrame);
    checkDrawn(driver.renderer);
    fuzz::require(emitter->particleCount() <= static_cast<std::size_t>(emitter->definition().maxParticles),
                  "no more particles live than max_particles after a long frame");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ParticleParseResult result = engine::parseParticleDefinition(text);
    if (!result.definition) {
        // Refused as a whole: every value fits its key, together they cover too much.
        if (result.error.find(kCoversTooMuch) != std::string::npos) {
            return 0;
        }
        fuzz::require(result.error.starts_with(kLinePrefix), "a refused definition names its line");
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        const std::string_view number = std::string_view(result.error).substr(kLinePrefix.size());
        std::size_t line = 0;
        std::from_chars(number.data(), number.data() + number.size(), line);
        fuzz::require(line >= 1 && line <= lines, "the line named is a line of the file");
        return 0;
    }
    fuzz::require(result.error.empty(), "an accepted definition has no error");
    checkRanges(*result.definition);
    runEmitter(text);
    return 0;
}
