/*
 * Mixes notes and filtered noise into one sample buffer. addTone and addSwish add onto what is
 * already there, so effects can overlap and come in any order. finish belongs after the last of
 * them, since it rescales the whole buffer and fades its end.
 */
#include "tools/respack/Synth.hpp"

#include "tools/respack/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace respack {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kTailSeconds = 0.01f;

// Rounds to the nearest sample and treats negative times as zero, so 0.01 seconds is sample 441.
std::size_t sampleIndex(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * static_cast<float>(kSampleRate)));
}

float waveAt(Wave wave, float phase) {
    const float cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * cycle);
    case Wave::Triangle:
        // Runs from 1 at the start of the cycle down to -1 at its middle and back.
        return 4.0f * std::abs(cycle - 0.5f) - 1.0f;
    case Wave::Square:
        // A softened square: the sine pushed through a steep curve, less harsh than a true square.
        return std::tanh(4.0f * std::sin(kTwoPi * cycle)) * 0.8f;
    }
    return 0.0f;
}

// Only ever lengthens the buffer, with silence, so sounds mixed earlier are kept.
void reserve(Samples& samples, std::size_t end) {
    if (samples.size() < end) {
        samples.resize(end, 0.0f);
    }
}

} // namespace

void addTone(Samples& samples, const Tone& tone) {
    const std::size_t first = sampleIndex(tone.start);
    const std::size_t count = sampleIndex(tone.length);
    reserve(samples, first + count);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // A glide that is even in pitch, not in hertz, as ears hear it.
        const float hz = tone.from * std::pow(tone.to / tone.from, progress);
        // Summing each sample's share of a cycle keeps the wave continuous while the pitch
        // changes; computing it from time and the current pitch would distort the glide.
        phase += static_cast<double>(hz) / kSampleRate;
        const float attack = tone.attack > 0.0f ? std::min(1.0f, t / tone.attack) : 1.0f;
        const float envelope = attack * std::exp(-tone.decay * t);
        samples[first + i] += tone.gain * envelope * waveAt(tone.wave, static_cast<float>(phase));
    }
}

void addSwish(Samples& samples, const Swish& swish) {
    const std::size_t first = sampleIndex(swish.start);
    const std::size_t count = sampleIndex(swish.length);
    reserve(samples, first + count);
    Random noise(swish.seed);
    // A state-variable band-pass filter, its centre swept through the effect.
    float low = 0.0f;
    float band = 0.0f;
    constexpr float kDamping = 0.35f;
    for (std::size_t i = 0; i < count; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // Equal steps in pitch again: halfway from 400 to 1600 Hz is 800.
        const float hz = swish.fromHz * std::pow(swish.toHz / swish.fromHz, progress);
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * hz / static_cast<float>(kSampleRate));
        const float input = noise.range(-1.0f, 1.0f);
        // The filter's state carries over from sample to sample, and the order matters: high needs
        // the new low, and band needs the new high.
        low += f * band;
        const float high = input - low - kDamping * band;
        band += f * high;
        // Rises and falls like a breath.
        const float envelope = std::sin(std::numbers::pi_v<float> * progress);
        samples[first + i] += swish.gain * envelope * envelope * band;
    }
}

void finish(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (const float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent or empty buffer has no peak to divide by and is left as it is.
    if (loudest > 0.0f) {
        const float gain = peak / loudest;
        for (float& s : samples) {
            s *= gain;
        }
    }
    // Effects shorter than the tail fade over their whole length. The loop walks backwards from
    // the last sample, which is multiplied by zero.
    const std::size_t tail = std::min(samples.size(), sampleIndex(kTailSeconds));
    for (std::size_t i = 0; i < tail; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
    }
}

} // namespace respack
