/*
 * Checks the parser for particle definitions, a text of key = value lines, from both sides: what
 * it accepts and the exact message it gives for what it refuses. Good cases are compared with a
 * default definition plus the changes the text asks for, bad cases with a full error string. Two
 * further tests walk the numeric ranges and the limit on how much of a frame an emitter may cover.
 * A last parser test feeds it generated bytes and demands either a definition or an explanation,
 * and the placeholder definition is checked separately.
 */
#include "engine/core/ParticleDefinition.hpp"

#include "tests/support/CaseName.hpp"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using engine::parseParticleDefinition;
using engine::ParticleDefinition;

// A text the parser must accept. expectedChanges edits a default definition into the one expected,
// so a case states only what differs.
struct GoodCase {
    const char* name;
    std::string text;
    std::function<void(ParticleDefinition&)> expectedChanges;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const GoodCase& c, std::ostream* out) {
    *out << c.name;
}

class ParticleDefinitionGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ParticleDefinitionGood, ReadsTheValuesOverTheDefaults) {
    const GoodCase& c = GetParam();
    // Starting from the defaults also proves that keys absent from the text are left alone.
    ParticleDefinition expected;
    c.expectedChanges(expected);

    const engine::ParticleParseResult result = parseParticleDefinition(c.text);

    // ASSERT, because the definition is dereferenced below; on failure the parser's own message is
    // shown.
    ASSERT_TRUE(result.definition.has_value()) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(*result.definition, expected);
}

// The values must also pass the coverage limit together: 150 particles of up to 32 + 2 = 34 points
// make 150 * 34 * 34 = 173400 square points, under a quarter of a 1024 x 768 frame, 196608. Larger
// sizes here could make the case fail for that reason alone.
const std::string kEveryKey = R"(# Every key once.
duration = 2.5
max_particles = 150
emission_rate = 40
life = 1.5
life_var = 0.25
angle = -45
angle_var = 10
speed = 120
speed_var = 5
gravity = 0 -98.5
source_var = 20 4
start_size = 32
start_size_var = 2
end_size = 0
end_size_var = 1
start_color = 255 128 0 255
start_color_var = 0 0 0 10
end_color = 10 20 30 0
end_color_var = 1 2 3 4
spin = -90
spin_var = 15
texture = fire.png
additive = 1
seed = 4294967295
)";

// Beyond plain values, these cases fix what the reader tolerates: a UTF-8 byte order mark, CRLF
// line ends, tabs around the equals sign, a leading plus, a comment after a value, a last line
// without a line end, and bytes in a comment that are not text.
INSTANTIATE_TEST_SUITE_P(
    Parser, ParticleDefinitionGood,
    ::testing::Values(
        GoodCase{"EmptyText", "", [](ParticleDefinition&) {}},
        GoodCase{"OnlyCommentsAndBlankLines", "# nothing\n\n   \t\n# more\n", [](ParticleDefinition&) {}},
        GoodCase{"EveryKey", kEveryKey,
                 [](ParticleDefinition& d) {
                     d.duration = 2.5;
                     d.maxParticles = 150;
                     d.emissionRate = 40;
                     d.life = 1.5;
                     d.lifeVar = 0.25;
                     d.angle = -45;
                     d.angleVar = 10;
                     d.speed = 120;
                     d.speedVar = 5;
                     d.gravity = {0, -98.5f};
                     d.sourceVar = {20, 4};
                     d.startSize = 32;
                     d.startSizeVar = 2;
                     d.endSize = 0;
                     d.endSizeVar = 1;
                     d.startColor = {255, 128, 0, 255};
                     d.startColorVar = {0, 0, 0, 10};
                     d.endColor = {10, 20, 30, 0};
                     d.endColorVar = {1, 2, 3, 4};
                     d.spin = -90;
                     d.spinVar = 15;
                     d.texture = "fire.png";
                     d.additive = true;
                     // The largest unsigned 32-bit value, so the seed must not pass through a
                     // signed or narrower type on its way.
                     d.seed = 4294967295u;
                 }},
        GoodCase{"WindowsLineEndsSpacesAndTrailingComments",
                 "\xEF\xBB\xBF  life=3 \r\nspeed\t=\t+7.5   # faster\r\n",
                 [](ParticleDefinition& d) {
                     d.life = 3;
                     d.speed = 7.5;
                 }},
        GoodCase{"ForeverAndTheSmallestPool", "duration = -1\nmax_particles = 1\nseed = 0",
                 [](ParticleDefinition& d) {
                     // duration is not changed here although the text sets it to -1, so the case
                     // also requires -1 to be the default.
                     d.maxParticles = 1;
                     d.seed = 0;
                 }},
        GoodCase{"EmptyTextureMeansTheSoftDot", "texture =", [](ParticleDefinition& d) { d.texture = ""; }},
        GoodCase{"CommentBytesAreNotRead", "# \xff\xfe\x01 not text\nlife = 2",
                 [](ParticleDefinition& d) { d.life = 2; }}),
    test_support::CaseName{});

// A text the parser must refuse and the complete message expected, so rewording a message in the
// parser means editing this table too.
struct BadCase {
    const char* name;
    std::string text;
    std::string error;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class ParticleDefinitionBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParticleDefinitionBad, IsRejectedWithTheLineAndWhatIsWrong) {
    const BadCase& c = GetParam();

    const engine::ParticleParseResult result = parseParticleDefinition(c.text);

    // A refused text must yield no definition at all, not one filled in up to the faulty line.
    EXPECT_FALSE(result.definition.has_value());
    EXPECT_EQ(result.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Parser, ParticleDefinitionBad,
    ::testing::Values(
        BadCase{"UnknownKey", "life = 1\ncolour = 1 2 3 4\n", "line 2: unknown key 'colour'"},
        BadCase{"BadNumber", "speed = fast", "line 1: speed: expected a number, got 'fast'"},
        BadCase{"NumberWithTrailingText", "speed = 12px", "line 1: speed: expected a number, got '12px'"},
        BadCase{"TwoNumbersForOne", "speed = 1 2", "line 1: speed: expected a number, got '1 2'"},
        BadCase{"NotANumber", "speed = nan", "line 1: speed: expected a number, got 'nan'"},
        BadCase{"Infinite", "speed = inf", "line 1: speed: expected a number, got 'inf'"},
        BadCase{"HugeNumber", "speed = 1e30", "line 1: speed: '1e30' is out of range (-4096 to 4096)"},
        BadCase{"TooFewParticles", "max_particles = 0",
                "line 1: max_particles: expected a whole number within 1..2000, got '0'"},
        BadCase{"TooManyParticles", "\n\nmax_particles = 2001",
                "line 3: max_particles: expected a whole number within 1..2000, got '2001'"},
        BadCase{"FractionalParticles", "max_particles = 2.5",
                "line 1: max_particles: expected a whole number within 1..2000, got '2.5'"},
        BadCase{"NegativeDurationOtherThanForever", "duration = -2",
                "line 1: duration: must be -1 (forever) or at least 0, got '-2'"},
        BadCase{"ZeroLife", "life = 0", "line 1: life: must be more than 0, got '0'"},
        BadCase{"NegativeVariance", "speed_var = -1", "line 1: speed_var: must not be negative, got '-1'"},
        BadCase{"NegativeSourceArea", "source_var = 5 -5",
                "line 1: source_var: must not be negative, got '5 -5'"},
        BadCase{"GravityWithOneNumber", "gravity = 10",
                "line 1: gravity: expected two numbers 'x y', got '10'"},
        BadCase{"ColourOfThreeChannels", "start_color = 1 2 3",
                "line 1: start_color: expected a colour 'r g b a', got '1 2 3'"},
        BadCase{"ColourChannelTooBig", "end_color = 0 0 256 0",
                "line 1: end_color: colour channel '256' is not within 0..255"},
        BadCase{"AdditiveNotAFlag", "additive = yes", "line 1: additive: expected 0 or 1, got 'yes'"},
        BadCase{"SeedTooBig", "seed = 4294967296",
                "line 1: seed: expected a whole number within 0..4294967295, got '4294967296'"},
        BadCase{"TextureWithAControlByte", std::string("texture = a\x01.png"),
                "line 1: texture: the file name 'a\\x01.png' holds control characters"},
        BadCase{"KeyGivenTwice", "life = 1\nlife = 2", "line 2: key 'life' is given twice"},
        BadCase{"LineWithoutEquals", "life 1", "line 1: expected 'key = value', got 'life 1'"},
        BadCase{"GarbageBytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                "line 1: expected 'key = value', got '\\x89PNG'"},
        BadCase{"GarbageKey", std::string("\xff\xfe=\x00", 4), "line 1: unknown key '\\xff\\xfe'"}),
    test_support::CaseName{});

// Every number a file can hold has a range: the ends load, and the first value past either end is
// refused, naming the range. A start size of 100000 once made one particle an area SDL could not draw.
TEST(ParticleDefinitionParser, EachNumberIsReadWithinItsRange) {
    // One numeric key with its accepted ends, a value past each end and the range text the message
    // must quote. tooLow is nullptr where a value below the range gets a message of its own, such
    // as the one for negative variances.
    struct Edge {
        const char* key;
        const char* lowest;
        const char* highest;
        const char* tooLow;
        const char* tooHigh;
        const char* range;
    };
    // life starts at 0.001 although its range reads 0 to 60, since 0 is refused by a separate
    // rule. For gravity and source_var one number out of range is enough, and the message quotes
    // both.
    const Edge edges[] = {
        {"duration", "0", "3600", nullptr, "3600.5", "0 to 3600"},
        {"emission_rate", "0", "10000", nullptr, "10001", "0 to 10000"},
        {"life", "0.001", "60", nullptr, "61", "0 to 60"},
        {"life_var", "0", "60", nullptr, "60.01", "0 to 60"},
        {"angle", "-360", "360", "-361", "361", "-360 to 360"},
        {"angle_var", "0", "360", nullptr, "400", "0 to 360"},
        {"speed", "-4096", "4096", "-4097", "4097", "-4096 to 4096"},
        {"speed_var", "0", "4096", nullptr, "4097", "0 to 4096"},
        {"gravity", "-4096 -4096", "4096 4096", "0 -4097", "4097 0", "-4096 to 4096"},
        {"source_var", "0 0", "4096 4096", nullptr, "100 5000", "0 to 4096"},
        {"start_size", "0", "4096", nullptr, "100000", "0 to 4096"},
        {"start_size_var", "0", "4096", nullptr, "4097", "0 to 4096"},
        {"end_size", "0", "4096", nullptr, "30000", "0 to 4096"},
        {"end_size_var", "0", "4096", nullptr, "1e6", "0 to 4096"},
        {"spin", "-3600", "3600", "-3601", "3601", "-3600 to 3600"},
        {"spin_var", "0", "3600", nullptr, "3600.1", "0 to 3600"},
    };
    for (const Edge& edge : edges) {
        // Names the key in a failure, as the checks in the loop otherwise look alike.
        SCOPED_TRACE(edge.key);
        for (const char* value : {edge.lowest, edge.highest}) {
            const std::string text = std::string(edge.key) + " = " + value;
            // A size at the end of its range fits its key, though a hundred particles that large cover
            // more than an emitter may.
            const engine::ParticleParseResult result = parseParticleDefinition(text);
            // start_size = 4096 shows why both outcomes pass: with the default 100 particles it
            // covers 100 * 4096 * 4096 / (1024 * 768), about 2133 frames. A range error does not
            // contain these words, so it still fails the test.
            EXPECT_TRUE(result.definition.has_value() ||
                        result.error.find("could cover") != std::string::npos)
                << text << ": " << result.error;
        }
        for (const char* value : {edge.tooLow, edge.tooHigh}) {
            if (value == nullptr) {
                continue;
            }
            const engine::ParticleParseResult result =
                parseParticleDefinition(std::string(edge.key) + " = " + value);
            EXPECT_FALSE(result.definition.has_value());
            // Here the message has to be the range error exactly; being refused for the area
            // covered would not do.
            EXPECT_EQ(result.error, "line 1: " + std::string(edge.key) + ": '" + value +
                                        "' is out of range (" + edge.range + ")");
        }
    }
}

// Values that each fit their key can still make an emitter that fills the frame thousands of times over:
// max_particles times the largest particle (a size and its whole spread) may cover a quarter of a frame.
TEST(ParticleDefinitionParser, AnEmitterCoversAtMostAQuarterOfAFrame) {
    // A definition text and the message it must produce. name is only used to label failures.
    struct Case {
        const char* name;
        std::string text;
        // Empty: accepted.
        std::string error;
    };
    // The shared end of the messages. They carry no line prefix, since the fault lies in several
    // values together and not in one line.
    const std::string kTail = " frames of 1024 x 768 points at once; one emitter may cover at most 0.25";
    // The limit is 1024 * 768 / 4 = 196608 square points, and each particle counts as a square.
    // Three of 200 + 56 = 256 points cover exactly that and pass; four cover 262144, or 0.33 of a
    // frame. With 100 particles, 44 points give 193600 and pass, while 45 give 202500, or 0.26. A
    // single particle may be 443 wide, as 443 * 443 = 196249, but 444 would be over.
    const Case cases[] = {
        {"the values that froze a frame for seconds",
         "duration = -1\nmax_particles = 2000\nemission_rate = 2000\nlife = 60\nstart_size = 4096\n"
         "start_size_var = 4096\nend_size = 4096\nend_size_var = 4096\nsource_var = 512 384\n",
         "2000 particles (max_particles) up to 8192 points across (start_size + start_size_var) could cover "
         "170666.67" +
             kTail},
        {"exactly a quarter of a frame", "max_particles = 3\nstart_size = 200\nstart_size_var = 56\n", ""},
        {"one particle more", "max_particles = 4\nstart_size = 200\nstart_size_var = 56\n",
         "4 particles (max_particles) up to 256 points across (start_size + start_size_var) could cover "
         "0.33" +
             kTail},
        {"the default hundred particles, a size just small enough", "start_size = 44\n", ""},
        {"the default hundred particles growing too large", "end_size = 40\nend_size_var = 5\n",
         "100 particles (max_particles) up to 45 points across (end_size + end_size_var) could cover 0.26" +
             kTail},
        {"the most particles, small", "max_particles = 2000\nstart_size = 9.5\nend_size = 0\n", ""},
        {"one particle, the widest that fits", "max_particles = 1\nstart_size = 443\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ParticleParseResult result = parseParticleDefinition(c.text);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.definition.has_value(), c.error.empty());
        if (result.definition) {
            // Checks accepted definitions against the engine's own measure as well, so the parser
            // and coveredFrames() cannot drift apart unnoticed. The bound is inclusive, which the
            // exact quarter needs.
            EXPECT_LE(engine::coveredFrames(*result.definition), engine::kMostCoveredFrames);
        }
    }
}

TEST(ParticleDefinitionParser, NeverThrowsWhateverTheBytes) {
    // A fixed sequence of pseudo-random texts, biased towards the bytes the format cares about.
    constexpr std::string_view kAlphabet = "=#\n\r \t-+.0123456789eE_abcdefghijklmnopqrstuvwxyz\xff\x80";
    // A fixed start makes each run produce the same texts, so a failing sample number can be
    // reproduced.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        // Relies on unsigned arithmetic wrapping at 32 bits. The low bits of such a generator
        // repeat quickly, so the shift drops eight of them.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int sample = 0; sample < 2000; ++sample) {
        std::string text;
        // From 0 to 79 bytes, so empty texts can occur too.
        const std::uint32_t length = next() % 80;
        for (std::uint32_t i = 0; i < length; ++i) {
            const std::uint32_t pick = next();
            // An odd pick takes a character from kAlphabet, an even one becomes a raw byte, which
            // may be zero or outside ASCII.
            text += (pick & 1u) != 0 ? kAlphabet[pick % kAlphabet.size()] : static_cast<char>(pick >> 4);
        }
        engine::ParticleParseResult result;
        // ASSERT stops at the first throw, as result would otherwise still hold nothing from this
        // sample. The sample number is printed to find the text again.
        ASSERT_NO_THROW(result = parseParticleDefinition(text)) << sample;
        // The two forms an error may take: one tied to a line, or the coverage message, which
        // belongs to no single line.
        const bool explained =
            result.error.starts_with("line ") || result.error.find("could cover") != std::string::npos;
        // Exactly one of the two must hold. A definition together with an error fails here, and so
        // does a refusal without a recognisable reason.
        EXPECT_NE(result.definition.has_value(), explained) << sample;
    }
}

TEST(ParticleDefinitionPlaceholder, IsAVisibleMagentaFountainThatRunsForever) {
    const ParticleDefinition placeholder = engine::placeholderParticleDefinition();

    // -1 is the value that means forever; 0 or more would be a length after which it ends.
    EXPECT_EQ(placeholder.duration, -1.0);
    EXPECT_EQ(placeholder.startColor, (engine::Color4B{255, 0, 255, 255}));
    EXPECT_GT(placeholder.maxParticles, 0);
    EXPECT_GT(placeholder.startSize, 0.0);
    // The placeholder names no image, so showing it does not depend on a file that could itself be
    // missing.
    EXPECT_TRUE(placeholder.texture.empty());
}

} // namespace
