/*
 * Runs particle emitters in an in-memory engine and checks what they draw, how many particles they
 * hold and when they stop. EmitterRun stores a definition as text, creates an emitter from it in a
 * running scene and, once a test has moved time through the driver, hands back the drawn
 * rectangles and colors. drawnAfter wraps a complete run in one call, so that two runs can be
 * compared.
 */
#include "engine/core/ParticleSystem.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Scene.hpp"
#include "tests/support/CaseName.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::ParticleSystem;
using engine::Vec2;
using engine::memory::MemoryDriver;

constexpr const char* kFile = "effect.plist";
// The _var entries give the seed something to vary; without any spread, two seeds could draw the
// same picture.
constexpr const char* kLively =
    "seed = 7\nspeed_var = 40\nangle_var = 180\nsource_var = 10 10\nlife_var = 0.5\n"
    "gravity = 0 -30\nstart_size_var = 4\nstart_color_var = 20 20 20 0\n";

// Runs an emitter of the given definition in its own engine and gives what the last frame drew.
class EmitterRun {
public:
    explicit EmitterRun(const std::string& definition) {
        // The text is stored before create asks for the file; a name without text gives the
        // placeholder definition instead.
        driver.resources.setText(kFile, definition);
        driver.engine().setRenderer(&driver.renderer);
        engine::Scene* scene = engine::Scene::create();
        emitter = ParticleSystem::create(kFile);
        emitter->setPosition(100, 100);
        scene->addChild(emitter);
        driver.engine().director().runWithScene(scene);
    }

    // Copies bounds and colors out of the renderer, so the result outlives the run and its driver.
    // The scene holds only the emitter, so a draw not marked as a particle fails the test.
    [[nodiscard]] std::vector<std::pair<engine::Rect, engine::Color4B>> drawn() const {
        std::vector<std::pair<engine::Rect, engine::Color4B>> out;
        for (const auto& draw : driver.renderer.draws()) {
            EXPECT_TRUE(draw.particle);
            out.emplace_back(draw.bounds, draw.color);
        }
        return out;
    }

    // Built before the constructor's body runs, so the engine exists when the static create
    // functions are called.
    MemoryDriver driver;
    ParticleSystem* emitter = nullptr;
};

std::vector<std::pair<engine::Rect, engine::Color4B>> drawnAfter(const std::string& definition, int frames) {
    EmitterRun run(definition);
    for (int i = 0; i < frames; ++i) {
        run.driver.step();
    }
    return run.drawn();
}

TEST(ParticleSystemDeterminism, SameDefinitionAndStepsDrawTheSameParticles) {
    const auto first = drawnAfter(kLively, 90);
    const auto second = drawnAfter(kLively, 90);

    // Two runs that drew nothing would also be equal, so the comparison needs this check.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(ParticleSystemDeterminism, AnotherSeedDrawsOtherParticles) {
    const auto seven = drawnAfter(kLively, 90);
    // The first 8 characters of kLively are "seed = 7", so only the seed changes; the seed must
    // stay first and one digit long.
    const auto eight = drawnAfter(std::string(kLively).replace(0, 8, "seed = 8"), 90);

    EXPECT_FALSE(eight.empty());
    EXPECT_NE(seven, eight);
}

TEST(ParticleSystemSpace, ParticlesMoveWithTheEmitter) {
    std::vector<std::pair<engine::Rect, engine::Color4B>> stayed;
    {
        EmitterRun run(kLively);
        run.driver.advance(1.0);
        stayed = run.drawn();
    }
    EmitterRun moved(kLively);
    // Two halves add up to the one second of the other run, so the particles have the same age and
    // the emitter's shift is the only difference.
    moved.driver.advance(0.5);
    moved.emitter->setPosition(300, 150);
    moved.driver.advance(0.5);
    const auto after = moved.drawn();

    // Every particle, born before or after the move, is carried along by the emitter's offset.
    ASSERT_EQ(after.size(), stayed.size());
    ASSERT_FALSE(after.empty());
    constexpr float kTolerance = 1e-3f;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The emitter went from (100, 100) to (300, 150), hence 200 across and 50 up.
        EXPECT_NEAR(after[i].first.minX, stayed[i].first.minX + 200, kTolerance) << i;
        EXPECT_NEAR(after[i].first.minY, stayed[i].first.minY + 50, kTolerance) << i;
        EXPECT_EQ(after[i].second, stayed[i].second) << i;
    }
}

// Being active and having particles are expected separately, because a stopped emitter can still
// hold live ones.
struct DurationCase {
    const char* name;
    const char* definition;
    double seconds;
    bool active;
    bool hasParticles;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const DurationCase& c, std::ostream* out) {
    *out << c.name;
}

class ParticleSystemDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(ParticleSystemDuration, EmitsForItsDurationThenLetsItsParticlesDie) {
    const DurationCase& c = GetParam();
    EmitterRun run(c.definition);

    run.driver.advance(c.seconds);

    EXPECT_EQ(run.emitter->isActive(), c.active);
    EXPECT_EQ(run.emitter->particleCount() > 0, c.hasParticles);
}

// The last particle is born by 0.5 seconds and lives for 1, so at 0.75 some are alive and at 1.75,
// past 1.5, none are.
constexpr const char* kHalfSecond = "duration = 0.5\nemission_rate = 20\nlife = 1\n";
constexpr const char* kForever = "duration = -1\nemission_rate = 20\nlife = 1\n";

INSTANTIATE_TEST_SUITE_P(
    Emitter, ParticleSystemDuration,
    ::testing::Values(DurationCase{"ForeverStillEmitsLongAfter", kForever, 30.0, true, true},
                      DurationCase{"EmittingDuringItsDuration", kHalfSecond, 0.25, true, true},
                      DurationCase{"StoppedButItsParticlesLive", kHalfSecond, 0.75, false, true},
                      DurationCase{"AllParticlesDiedAfterTheirLife", kHalfSecond, 1.75, false, false},
                      DurationCase{"ZeroDurationEmitsNothing", "duration = 0\n", 1.0, false, false}),
    test_support::CaseName{});

TEST(ParticleSystemPool, NeverHoldsMoreThanMaxParticles) {
    EmitterRun run("emission_rate = 1000\nmax_particles = 10\nlife = 5\n");

    for (int frame = 0; frame < 120; ++frame) {
        run.driver.step();
        ASSERT_LE(run.emitter->particleCount(), 10u);
    }
    // Reaching the cap shows that the loop above tested a full pool and not a slow emitter.
    EXPECT_EQ(run.emitter->particleCount(), 10u);
}

TEST(ParticleSystemFile, MissingFileRunsThePlaceholderAndIsReported) {
    // Not an EmitterRun, since that would store a text for its file.
    MemoryDriver driver;
    engine::Scene* scene = engine::Scene::create();
    ParticleSystem* emitter = ParticleSystem::create("hint_particle.plist");
    scene->addChild(emitter);
    driver.engine().director().runWithScene(scene);

    driver.advance(1.0);

    EXPECT_EQ(emitter->definition(), engine::placeholderParticleDefinition());
    EXPECT_GT(emitter->particleCount(), 0u);
    EXPECT_THAT(driver.log.diagnostics(),
                ::testing::ElementsAre("missing or unreadable particle file: hint_particle.plist"));
}

TEST(ParticleSystemFile, ParticlesDrawWithTheDefinitionsTexture) {
    EmitterRun run("texture = star.png\n");
    run.driver.advance(0.5);

    // With no draws the loop below would check nothing.
    ASSERT_FALSE(run.driver.renderer.draws().empty());
    for (const auto& draw : run.driver.renderer.draws()) {
        EXPECT_NE(draw.texture, 0u);
    }
}

} // namespace
