#include "tools/respack/art/Sounds.hpp"

#include "tools/respack/Mp3.hpp"
#include "tools/respack/Synth.hpp"

namespace respack::art {

namespace {

constexpr float kPeak = 0.85f;

// A short woody pop: every button.
Samples buttonClick() {
    Samples s;
    addTone(s, Tone{0.0f, 0.09f, 1400.0f, 520.0f, 0.8f, Wave::Sine, 0.001f, 38.0f});
    addTone(s, Tone{0.0f, 0.05f, 2800.0f, 1800.0f, 0.25f, Wave::Triangle, 0.0005f, 70.0f});
    return s;
}

// A bright rising two-note chime: an item found.
Samples rightChime() {
    Samples s;
    addTone(s, Tone{0.0f, 0.45f, 880.0f, 880.0f, 0.5f, Wave::Sine, 0.002f, 7.0f});
    addTone(s, Tone{0.0f, 0.45f, 1760.0f, 1760.0f, 0.15f, Wave::Sine, 0.002f, 10.0f});
    addTone(s, Tone{0.11f, 0.55f, 1318.5f, 1318.5f, 0.55f, Wave::Sine, 0.002f, 6.0f});
    addTone(s, Tone{0.11f, 0.55f, 2637.0f, 2637.0f, 0.12f, Wave::Sine, 0.002f, 9.0f});
    return s;
}

// A soft round "bloop" rising in pitch: the find sound of most items.
Samples pressBloop() {
    Samples s;
    addTone(s, Tone{0.0f, 0.22f, 300.0f, 900.0f, 0.8f, Wave::Triangle, 0.003f, 14.0f});
    addTone(s, Tone{0.05f, 0.18f, 900.0f, 1300.0f, 0.3f, Wave::Sine, 0.003f, 16.0f});
    return s;
}

// A low buzzing "uh-oh", two falling notes: a miss.
Samples wrongBuzz() {
    Samples s;
    addTone(s, Tone{0.0f, 0.16f, 330.0f, 300.0f, 0.55f, Wave::Square, 0.004f, 5.0f});
    addTone(s, Tone{0.17f, 0.26f, 250.0f, 190.0f, 0.6f, Wave::Square, 0.004f, 5.0f});
    return s;
}

// A page swept aside: a rising whoosh of filtered noise.
Samples pageWhoosh() {
    Samples s;
    addSwish(s, Swish{0.0f, 0.34f, 350.0f, 2600.0f, 1.0f, 7});
    addTone(s, Tone{0.02f, 0.2f, 500.0f, 1100.0f, 0.08f, Wave::Sine, 0.01f, 9.0f});
    return s;
}

struct Effect {
    const char* name;
    Samples (*make)();
};

constexpr Effect kEffects[] = {
    {"Button.mp3", buttonClick},    {"Right.mp3", rightChime},        {"Button_press.mp3", pressBloop},
    {"worng_click.mp3", wrongBuzz}, {"NextPrevToch.mp3", pageWhoosh},
};

} // namespace

void makeSounds(Studio& studio) {
    for (const Effect& effect : kEffects) {
        Samples samples = effect.make();
        finish(samples, kPeak);
        studio.pack.bytes(effect.name, encodeMp3(samples));
    }
}

} // namespace respack::art
