/*
 * Turns the text of a particle file into a checked ParticleDefinition, or into a one-line message
 * saying what is wrong. The parser walks the text line by line, looks the key up in a table and
 * hands the value to that row's reader, which checks it and writes it into the definition under
 * construction. Parsing stops at the first error, and the partly filled definition is then
 * dropped. Limits on single values are checked as the lines are read; the limit on drawn area
 * depends on several keys at once, so it is checked after the last line. The fallback fountain at
 * the end is built directly in code and passes through none of these checks.
 */
#include "engine/core/ParticleDefinition.hpp"

#include "engine/core/Text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace engine {

namespace {

using text::trim;
using text::words;

constexpr int kMinParticles = 1;
// Also scales kRate, whose upper end is 5 * 2000 = 10000. The message of the max_particles row
// spells out 1..2000 as text, so a change here or to kMinParticles must be made there too.
constexpr int kMaxParticles = 2000;
// How much of an offending key or value a message quotes.
constexpr std::size_t kQuoteLength = 40;

// Shows any bytes safely in a one-line message.
std::string quote(std::string_view s) {
    // Appended rather than added to a literal: GCC 12 warns falsely (-Wrestrict) on "x" + string at -O3.
    std::string quoted = "'";
    // The cut comes before the escaping, so the limit counts bytes of the input and the quoted
    // text can come out longer than 40 characters.
    quoted += text::escapeBytes(s.substr(0, kQuoteLength));
    quoted += s.size() > kQuoteLength ? "...'" : "'";
    return quoted;
}

// Accepts the word only as a whole and leaves `out` untouched on failure.
bool parseDouble(std::string_view word, double& out) {
    // from_chars takes no leading '+'; accept it, since people write "+5".
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Three separate refusals: no number or one too large for a double ("abc", "1e999"),
    // characters left over after the number ("5x"), and the words "inf" and "nan", which
    // from_chars reads without an error. The range checks further on rely on getting a finite
    // number.
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// The whole-number twin of parseDouble. Since the number must reach the end of the word, "2.5" and
// "1e3" are refused rather than cut to 2 and 1.
bool parseInteger(std::string_view word, long long& out) {
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size()) {
        return false;
    }
    out = value;
    return true;
}

// Every reader returns an empty string on success, otherwise what is wrong with the value.
using Reader = std::string (*)(std::string_view value, ParticleDefinition& definition);

// What a number of a key can sensibly be. A particle file is written by hand for a frame of about 1024
// points: a size, a distance, a speed or an acceleration of more than four frame widths is a slip of the
// keyboard, and the larger ones would make each particle an area the size of many frames to draw.
struct Range {
    // Both ends belong to the range. The named ranges below have whole-number ends, which
    // rangeText relies on when it prints them.
    double lowest;
    double highest;
};
constexpr double kFrameWidths = 4.0 * 1024.0;
constexpr Range kPoints{-kFrameWidths, kFrameWidths};
constexpr Range kPositivePoints{0.0, kFrameWidths};
constexpr Range kDegrees{-360.0, 360.0};
constexpr Range kPositiveDegrees{0.0, 360.0};
// Ten turns a second.
constexpr Range kTurning{-3600.0, 3600.0};
constexpr Range kPositiveTurning{0.0, 3600.0};
// An hour of emitting; a particle lives at most a minute.
constexpr Range kEmitting{0.0, 3600.0};
constexpr Range kLifetime{0.0, 60.0};
// Five times the largest pool every second.
constexpr Range kRate{0.0, 5.0 * kMaxParticles};

// Drops any fraction and needs ends that fit a long long: kLifetime gives "0 to 60".
std::string rangeText(const Range& range) {
    const auto number = [](double v) { return std::to_string(static_cast<long long>(v)); };
    return number(range.lowest) + " to " + number(range.highest);
}

// Nullopt when the number is inside the range, else what is wrong with `value`.
std::optional<std::string> outside(double number, const Range& range, std::string_view value) {
    if (number >= range.lowest && number <= range.highest) {
        return std::nullopt;
    }
    // Where the range starts at zero, a negative number gets the plainer message: for life_var,
    // "-3" gives "must not be negative, got '-3'", while "61" gives "'61' is out of range (0 to
    // 60)".
    if (range.lowest == 0.0 && number < 0.0) {
        return "must not be negative, got " + quote(value);
    }
    return quote(value) + " is out of range (" + rangeText(range) + ")";
}

// Writes `out` only when the value is one number inside the range, so after an error the
// definition still holds what it held before.
std::string readNumber(std::string_view value, const Range& range, double& out) {
    const std::vector<std::string_view> parts = words(value);
    double number = 0.0;
    if (parts.size() != 1 || !parseDouble(parts[0], number)) {
        return "expected a number, got " + quote(value);
    }
    if (auto why = outside(number, range, value)) {
        return *why;
    }
    out = number;
    return {};
}

std::string readPair(std::string_view value, const Range& range, Vec2& out) {
    const std::vector<std::string_view> parts = words(value);
    double x = 0.0;
    double y = 0.0;
    if (parts.size() != 2 || !parseDouble(parts[0], x) || !parseDouble(parts[1], y)) {
        return "expected two numbers 'x y', got " + quote(value);
    }
    if (auto why = outside(x, range, value)) {
        return *why;
    }
    if (auto why = outside(y, range, value)) {
        return *why;
    }
    // Reached once both numbers have passed, so a bad y never leaves a new x behind. The range is
    // checked on the doubles, before they are narrowed to float.
    out = Vec2{static_cast<float>(x), static_cast<float>(y)};
    return {};
}

// A row reading one number of the definition within a range.
template <double ParticleDefinition::*Field, const Range& Limits>
std::string readField(std::string_view value, ParticleDefinition& definition) {
    // The field and its range are template arguments, so each use in the table becomes a plain
    // function that fits the Reader pointer. The range is taken by reference, which works because
    // the named ranges are constants at namespace scope; one declared inside a function without
    // `static` could not be passed.
    return readNumber(value, Limits, definition.*Field);
}

template <Vec2 ParticleDefinition::*Field, const Range& Limits>
std::string readPairField(std::string_view value, ParticleDefinition& definition) {
    return readPair(value, Limits, definition.*Field);
}

std::string readColor(std::string_view value, Color4B& out) {
    const std::vector<std::string_view> parts = words(value);
    // Channels are gathered here first and copied to `out` together, so a fault in the last one
    // leaves the colour as it was.
    std::array<std::uint8_t, 4> channels{};
    if (parts.size() != channels.size()) {
        return "expected a colour 'r g b a', got " + quote(value);
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        long long channel = 0;
        if (!parseInteger(parts[i], channel)) {
            return "expected a colour 'r g b a', got " + quote(value);
        }
        // Must come before the narrowing below, where 256 would wrap to 0. Only the offending
        // channel is quoted: "255 0 300 255" gives "colour channel '300' is not within 0..255".
        if (channel < 0 || channel > 255) {
            return "colour channel " + quote(parts[i]) + " is not within 0..255";
        }
        channels[i] = static_cast<std::uint8_t>(channel);
    }
    out = Color4B{channels[0], channels[1], channels[2], channels[3]};
    return {};
}

// One row of the key table. The reader is a bare function pointer, so a lambda used as a row must
// not capture anything.
struct KeyReader {
    std::string_view key;
    Reader read;
};

// One row per key; ParticleDefinition.hpp and docs/particles.md describe them.
constexpr std::array kKeys{
    KeyReader{"duration",
              [](std::string_view v, ParticleDefinition& d) {
                  // Lets any finite number through readNumber, so that -1 reaches the checks
                  // below. Because nothing finite falls outside it, rangeText is never asked to
                  // print these limits, which would not fit a long long.
                  constexpr Range kAnyNumber{-std::numeric_limits<double>::max(),
                                             std::numeric_limits<double>::max()};
                  double duration = 0.0;
                  std::string error = readNumber(v, kAnyNumber, duration);
                  if (!error.empty()) {
                      return error;
                  }
                  // -1 (forever) is the one value below the range.
                  if (duration < 0.0 && duration != -1.0) {
                      return "must be -1 (forever) or at least 0, got " + quote(v);
                  }
                  // -1 skips the range check, which would call it negative. -0.5 was already
                  // refused above, and 4000 fails here with "out of range (0 to 3600)".
                  if (auto why = duration == -1.0 ? std::nullopt : outside(duration, kEmitting, v)) {
                      return *why;
                  }
                  d.duration = duration;
                  // Written out rather than as `{}` because the lambda's return type is deduced
                  // from its return statements.
                  return std::string{};
              }},
    KeyReader{"max_particles",
              [](std::string_view v, ParticleDefinition& d) {
                  const std::vector<std::string_view> parts = words(v);
                  long long count = 0;
                  if (parts.size() != 1 || !parseInteger(parts[0], count) || count < kMinParticles ||
                      count > kMaxParticles) {
                      return "expected a whole number within 1..2000, got " + quote(v);
                  }
                  d.maxParticles = static_cast<int>(count);
                  return std::string{};
              }},
    KeyReader{"emission_rate", readField<&ParticleDefinition::emissionRate, kRate>},
    KeyReader{"life",
              [](std::string_view v, ParticleDefinition& d) {
                  double life = 0.0;
                  std::string error = readNumber(v, kLifetime, life);
                  // kLifetime includes 0, since life_var shares it and may be 0, so a life of 0
                  // has to be refused separately. A negative or too large life has already got its
                  // message from readNumber.
                  if (error.empty() && life <= 0.0) {
                      return "must be more than 0, got " + quote(v);
                  }
                  if (error.empty()) {
                      d.life = life;
                  }
                  return error;
              }},
    KeyReader{"life_var", readField<&ParticleDefinition::lifeVar, kLifetime>},
    KeyReader{"angle", readField<&ParticleDefinition::angle, kDegrees>},
    KeyReader{"angle_var", readField<&ParticleDefinition::angleVar, kPositiveDegrees>},
    KeyReader{"speed", readField<&ParticleDefinition::speed, kPoints>},
    KeyReader{"speed_var", readField<&ParticleDefinition::speedVar, kPositivePoints>},
    KeyReader{"gravity", readPairField<&ParticleDefinition::gravity, kPoints>},
    KeyReader{"source_var", readPairField<&ParticleDefinition::sourceVar, kPositivePoints>},
    KeyReader{"start_size", readField<&ParticleDefinition::startSize, kPositivePoints>},
    KeyReader{"start_size_var", readField<&ParticleDefinition::startSizeVar, kPositivePoints>},
    KeyReader{"end_size", readField<&ParticleDefinition::endSize, kPositivePoints>},
    KeyReader{"end_size_var", readField<&ParticleDefinition::endSizeVar, kPositivePoints>},
    KeyReader{"start_color",
              [](std::string_view v, ParticleDefinition& d) { return readColor(v, d.startColor); }},
    KeyReader{"start_color_var",
              [](std::string_view v, ParticleDefinition& d) { return readColor(v, d.startColorVar); }},
    KeyReader{"end_color",
              [](std::string_view v, ParticleDefinition& d) { return readColor(v, d.endColor); }},
    KeyReader{"end_color_var",
              [](std::string_view v, ParticleDefinition& d) { return readColor(v, d.endColorVar); }},
    KeyReader{"spin", readField<&ParticleDefinition::spin, kTurning>},
    KeyReader{"spin_var", readField<&ParticleDefinition::spinVar, kPositiveTurning>},
    KeyReader{"texture",
              [](std::string_view v, ParticleDefinition& d) {
                  // The value is taken whole, not split into words, so a file name may contain
                  // spaces.
                  for (const char c : v) {
                      // Where char is signed, bytes from 0x80 up, as in UTF-8 names, would be
                      // negative and count as control characters without this cast.
                      const auto byte = static_cast<unsigned char>(c);
                      if (byte < 0x20 || byte == 0x7f) {
                          return "the file name " + quote(v) + " holds control characters";
                      }
                  }
                  // Copies the name, since `v` is a view into the caller's text and the definition
                  // may outlive it.
                  d.texture = std::string(v);
                  return std::string{};
              }},
    KeyReader{"additive",
              [](std::string_view v, ParticleDefinition& d) {
                  // Compares the text itself, so "true", "+1" and "01" are refused.
                  if (v != "0" && v != "1") {
                      return "expected 0 or 1, got " + quote(v);
                  }
                  d.additive = v == "1";
                  return std::string{};
              }},
    KeyReader{"seed",
              [](std::string_view v, ParticleDefinition& d) {
                  const std::vector<std::string_view> parts = words(v);
                  long long seed = 0;
                  // Parsed as long long so that a negative or too large seed is seen and refused
                  // instead of wrapping in the cast below.
                  if (parts.size() != 1 || !parseInteger(parts[0], seed) || seed < 0 ||
                      seed > std::numeric_limits<std::uint32_t>::max()) {
                      return "expected a whole number within 0..4294967295, got " + quote(v);
                  }
                  d.seed = static_cast<unsigned>(seed);
                  return std::string{};
              }},
};

// Matches the exact spelling, including case. The result points into the constant table and stays
// valid; null means the key is unknown.
const KeyReader* findKey(std::string_view key) {
    for (const KeyReader& row : kKeys) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// A size with its whole spread, as large as the emitter can make a particle at birth or at death.
struct LargestSize {
    double points;
    // Names the keys behind `points` for the error message. It views a string literal, so it
    // outlives the definition it was worked out from.
    std::string_view keys;
};

LargestSize largestSize(const ParticleDefinition& d) {
    const double atBirth = d.startSize + d.startSizeVar;
    const double atDeath = d.endSize + d.endSizeVar;
    // On a tie the birth size is named. Taking the larger end covers particles that grow as well
    // as those that shrink: 10 + 2 at birth and 30 + 5 at death gives 35.
    if (atBirth >= atDeath) {
        return {atBirth, "start_size + start_size_var"};
    }
    return {atDeath, "end_size + end_size_var"};
}

// Fixed notation with a set number of decimals, so 3.14159 with 2 decimals gives "3.14". The
// buffer is ample because the key ranges bound the values: at most 2000 particles of at most 4096
// + 4096 points.
std::string decimal(double value, int decimals) {
    std::array<char, 64> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(digits.data(), end);
}

// The fewest digits that read back as the same double, so a size of 12 shows as "12" and 12.75 as
// "12.75", without trailing zeros.
std::string shortest(double value) {
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// Each value may fit its key and the whole still be far too much to draw in a frame: 2000 particles of
// 8192 points each would fill the frame two thousand times over.
std::optional<std::string> coversTooMuch(const ParticleDefinition& d) {
    const double frames = coveredFrames(d);
    // Exactly the limit is still allowed. Keys the file leaves out count with their default
    // values.
    if (frames <= kMostCoveredFrames) {
        return std::nullopt;
    }
    const LargestSize largest = largestSize(d);
    return std::to_string(d.maxParticles) + " particles (max_particles) up to " + shortest(largest.points) +
           " points across (" + std::string(largest.keys) + ") could cover " + decimal(frames, 2) +
           " frames of 1024 x 768 points at once; one emitter may cover at most " +
           decimal(kMostCoveredFrames, 2);
}

ParticleParseResult failure(std::size_t line, const std::string& what) {
    return ParticleParseResult{std::nullopt, "line " + std::to_string(line) + ": " + what};
}

} // namespace

// Line numbers in messages count from 1 and include blank and comment lines, so they match what an
// editor shows. An empty text gives the default definition, still subject to the area check.
ParticleParseResult parseParticleDefinition(std::string_view text) {
    // A byte-order mark is not part of the first key.
    text = engine::text::withoutByteOrderMark(text);

    ParticleDefinition definition;
    std::set<std::string_view> seen;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Takes the newline away with the line, so each pass shortens the text and the loop ends.
        // A last line without a newline consumes the rest.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);

        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            // A '#' starts a comment anywhere on the line, even inside a value, so a texture name
            // cannot contain one.
            line = line.substr(0, hash);
        }
        line = trim(line);
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return failure(lineNumber, "expected 'key = value', got " + quote(line));
        }
        const std::string_view key = trim(line.substr(0, equals));
        // The split is at the first '=', so a value may hold further ones. An empty value is
        // passed on: "life =" is refused by its reader, while "texture =" sets an empty name.
        const std::string_view value = trim(line.substr(equals + 1));
        const KeyReader* reader = findKey(key);
        if (reader == nullptr) {
            return failure(lineNumber, "unknown key " + quote(key));
        }
        // A second value for a key is most likely a copy-and-paste slip; say so rather than pick one.
        if (!seen.insert(reader->key).second) {
            return failure(lineNumber, "key " + quote(key) + " is given twice");
        }
        if (std::string error = reader->read(value, definition); !error.empty()) {
            return failure(lineNumber, std::string(reader->key) + ": " + error);
        }
    }
    // Has to wait until all lines are read, since the count and the sizes may come in any order.
    // The fault lies in a combination of keys, so the message carries no line number.
    if (auto why = coversTooMuch(definition)) {
        return ParticleParseResult{std::nullopt, *why};
    }
    return ParticleParseResult{std::move(definition), {}};
}

double coveredFrames(const ParticleDefinition& definition) {
    const double side = largestSize(definition).points;
    // A worst case: the whole pool alive at once, each particle a full square at its largest size,
    // none overlapping. Size counts squared, so doubling it covers four times the area, while
    // doubling max_particles covers twice.
    return static_cast<double>(definition.maxParticles) * side * side / kFramePoints;
}

ParticleDefinition placeholderParticleDefinition() {
    ParticleDefinition fountain;
    fountain.duration = -1.0;
    // Leaves room for the emission below: 40 a second living 1.2 seconds makes about 48 alive at
    // once, and about 56 if they all lived 1.4 seconds.
    fountain.maxParticles = 60;
    fountain.emissionRate = 40.0;
    fountain.life = 1.2;
    fountain.lifeVar = 0.2;
    fountain.angle = 90.0;
    fountain.angleVar = 20.0;
    fountain.speed = 90.0;
    fountain.speedVar = 20.0;
    fountain.gravity = Vec2{0.0f, -80.0f};
    fountain.startSize = 12.0;
    fountain.endSize = 4.0;
    fountain.startColor = Color4B{255, 0, 255, 255};
    // Same colour as at birth but with alpha 0, so the particles fade out instead of vanishing
    // abruptly.
    fountain.endColor = Color4B{255, 0, 255, 0};
    return fountain;
}

} // namespace engine
