#pragma once

#include <vector>

namespace respack {

// Mono sound at the pack's one rate, as floats in -1..1.
inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square };

// One note: its pitch glides from `from` to `to` hertz; a quick attack and an exponential decay shape it.
struct Tone {
    float start = 0.0f;  // seconds into the effect
    float length = 0.1f; // seconds
    float from = 440.0f; // hertz at the start
    float to = 440.0f;   // hertz at the end
    float gain = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f; // seconds
    float decay = 8.0f;    // per second: how fast it dies away
};

// A burst of noise swept through a resonant band-pass filter: whooshes and swishes.
struct Swish {
    float start = 0.0f;
    float length = 0.3f;
    float fromHz = 400.0f;
    float toHz = 3000.0f;
    float gain = 0.5f;
    unsigned seed = 1;
};

// Adds the tone to the samples, growing them as needed.
void addTone(Samples& samples, const Tone& tone);
void addSwish(Samples& samples, const Swish& swish);
// Scales the loudest sample to `peak` and fades the last milliseconds so no effect ends in a click.
void finish(Samples& samples, float peak);

} // namespace respack
