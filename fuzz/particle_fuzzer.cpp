// Feeds any bytes to the particle definition reader. A definition it accepts must keep every value inside
// the ranges the file format promises, and an emitter made from it must run and draw for a while without
// undefined behaviour; a definition it refuses must name the line at fault.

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

constexpr double kMaxMagnitude = 1.0e6;
constexpr int kMinParticles = 1;
constexpr int kMaxParticles = 2000;
// Enough frames for emission, ageing and death of the first particles, few enough to keep the fuzzer fast.
constexpr int kFramesToRun = 12;
// One long frame as well, as a stalled device would deliver.
constexpr double kLongFrame = 2.5;
const std::string kDefinitionName = "fuzz.plist";
constexpr std::string_view kLinePrefix = "line ";

bool withinMagnitude(double value) {
    return std::isfinite(value) && std::abs(value) <= kMaxMagnitude;
}

bool nonNegative(double value) {
    return withinMagnitude(value) && value >= 0.0;
}

void checkRanges(const engine::ParticleDefinition& d) {
    fuzz::require(d.duration == -1.0 || nonNegative(d.duration), "duration is -1 or at least 0");
    fuzz::require(d.maxParticles >= kMinParticles && d.maxParticles <= kMaxParticles,
                  "max_particles is within 1..2000");
    fuzz::require(d.emissionRate == -1.0 || nonNegative(d.emissionRate), "emission_rate is not negative");
    fuzz::require(nonNegative(d.life) && d.life > 0.0, "life is more than 0");
    fuzz::require(nonNegative(d.lifeVar) && nonNegative(d.angleVar) && nonNegative(d.speedVar) &&
                      nonNegative(d.startSize) && nonNegative(d.startSizeVar) && nonNegative(d.endSize) &&
                      nonNegative(d.endSizeVar) && nonNegative(d.spinVar),
                  "variances and sizes are not negative");
    fuzz::require(withinMagnitude(d.angle) && withinMagnitude(d.speed) && withinMagnitude(d.spin),
                  "signed values are within range");
    fuzz::require(withinMagnitude(d.gravity.x) && withinMagnitude(d.gravity.y) && d.sourceVar.x >= 0.0f &&
                      d.sourceVar.y >= 0.0f && withinMagnitude(d.sourceVar.x) &&
                      withinMagnitude(d.sourceVar.y),
                  "pairs are within range");
    fuzz::require(std::none_of(d.texture.begin(), d.texture.end(),
                               [](char c) {
                                   const auto byte = static_cast<unsigned char>(c);
                                   return byte < 0x20 || byte == 0x7f;
                               }),
                  "the texture name holds no control characters");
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
    }
    driver.step(kLongFrame);
    fuzz::require(emitter->particleCount() <= static_cast<std::size_t>(emitter->definition().maxParticles),
                  "no more particles live than max_particles after a long frame");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ParticleParseResult result = engine::parseParticleDefinition(text);
    if (!result.definition) {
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
