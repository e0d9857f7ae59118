/*
 * Turns note names into frequencies and renders single notes and drum hits as finished signals. A
 * name goes through NoteNumber to a semitone number and through NoteHertz to a frequency, which a
 * pitched instrument takes together with the time held. An instrument builds a fresh Signal and
 * sends it down a chain of steps that work on what the earlier steps left, so their order is part
 * of the sound. No state is kept between calls.
 */
#include "content/sound/Instruments.h"

#include "engine/core/Math.h"

using enum Signal::Pass;
using enum Signal::Wave;

namespace {

/// Two saws a little apart, through a filter that closes from `open` to `closed` Hz.
Signal ClosingSaws(float hertz, float seconds, float open, float closed, float closingTime) {
    // Exponential, so the filter moves fastest at the start: for a Pluck at 200 Hz it falls from
    // 5200 towards 300 Hz and is at about 2100 Hz after one closingTime.
    const auto cutoff = [=](float time) { return closed + (open - closed) * std::exp(-time / closingTime); };
    return Signal(seconds).Tone(Saw, hertz * 0.997f).Tone(Saw, hertz * 1.003f).Filter(Low, cutoff, 1.3f);
}

}  // namespace

int NoteNumber(std::string_view name) {
    // The position of the letter in the string is its semitone above C, with the spaces standing
    // for the black keys. "Bb2" gives 11 - 1 = 10, and then 12 * 3 + 10 = 46. The letter must be a
    // capital from A to G, and the octave a single digit.
    const int inOctave = std::string_view("C D EF G A B").find(name[0]) + (name[1] == '#') - (name[1] == 'b');
    return 12 * (name.back() - '0' + 1) + inOctave;
}

float NoteHertz(int note) { return 440 * std::exp2((note - 69) / 12.f); }

Signal Instruments::ElectricPiano(float hertz, float seconds) {
    Signal note(seconds + 0.15f);
    note.Add([=](float time) {
        const float phase = 2 * kPi * hertz * time;
        // A sine whose phase is pushed by another of the same pitch. The push shrinks from 1.9 to
        // 0.5, so the note starts bright and mellows.
        return std::sin(phase + (0.5f + 1.4f * std::exp(-time / 0.25f)) * std::sin(phase));
    });
    return note.Ring(hertz * 7, 0.04f, 0.1f).Strike(0.003f, 1.1f).Fade(0.001f, 0.15f);
}

Signal Instruments::Bell(float hertz, float seconds) {
    // Even a bell held for 0 s rings, with a decay of 0.08 s in a signal of 0.4 s.
    const float decay = 0.08f + seconds / 2;
    Signal note(decay * 5);
    note.Ring(hertz, decay, 0.7f).Ring(hertz * 2.005f, decay * 0.6f, 0.25f).Ring(hertz * 3.98f, decay * 0.3f, 0.16f);
    return note.Ring(hertz * 6.3f, 0.015f, 0.12f).Fade(0.001f, decay);
}

Signal Instruments::Pluck(float hertz, float seconds) {
    return ClosingSaws(hertz, seconds + 0.15f, 5200, hertz * 1.5f, 0.06f)
        .Strike(0.002f, 0.2f)
        .Fade(0.001f, 0.1f)
        .SetPeak(1);
}

Signal Instruments::Pad(float hertz, float seconds) {
    Signal note(seconds + 0.35f);
    for (const float detune : {0.9945f, 1.f, 1.0065f}) note.Tone(Saw, hertz * detune);
    return note.LowPass(1700).Fade(0.2f, 0.45f).SetPeak(1);
}

Signal Instruments::Lead(float hertz, float seconds) {
    const auto vibrato = [=](float time) {
        // The vibrato reaches its full 0.7% only at 0.5 s, so short notes stay nearly straight.
        // The pulse below does not follow it, and the two voices drift against each other.
        return hertz * (1 + 0.007f * InverseLerp(0.15f, 0.5f, time) * std::sin(2 * kPi * 5.5f * time));
    };
    Signal note(seconds + 0.07f);
    note.Tone(Saw, vibrato).Tone(Pulse, hertz * 1.002f, 0.4f).Filter(Low, 2700, 1);
    return note.Strike(0.012f, 1.8f).Fade(0.001f, 0.09f).SetPeak(1);
}

Signal Instruments::RoundBass(float hertz, float seconds) {
    Signal note(seconds + 0.03f);
    note.Ring(hertz, 1.2f).Ring(hertz * 2, 0.5f, 0.55f).Ring(hertz * 3, 0.25f, 0.3f).Ring(hertz * 5, 0.09f, 0.15f);
    return note.Saturate(0.4f).Fade(0.005f, 0.05f).SetPeak(1);
}

Signal Instruments::SawBass(float hertz, float seconds) {
    return ClosingSaws(hertz, seconds, 1900, 330, 0.07f).Saturate(0.6f).Fade(0.003f, 0.03f).SetPeak(1);
}

Signal Instruments::Kick() {
    Signal drum(0.35f);
    // The pitch drops from 180 Hz towards 50 Hz and is at about 98 Hz after 25 ms, which gives the
    // drum its thump.
    drum.Tone(Sine, [](float time) { return 50 + 130 * std::exp(-time / 0.025f); }).Strike(0.001f, 0.085f);
    return drum.Ring(1400, 0.003f, 0.3f).Saturate(0.4f).Fade(0.0005f, 0.1f).SetPeak(1);
}

Signal Instruments::Snare() {
    Signal drum(0.4f);
    // The rings are added after the filter and the strike, which therefore shape the noise alone.
    drum.Noise(1).Filter(Band, 3000, 0.5f).Strike(0.001f, 0.07f).Ring(190, 0.045f, 0.6f).Ring(335, 0.03f, 0.35f);
    return drum.Saturate(0.3f).Fade(0.0005f, 0.1f).SetPeak(1);
}

Signal Instruments::RimShot() {
    Signal drum(0.15f);
    drum.Noise(2).Filter(Band, 2400).Strike(0.0005f, 0.022f).Ring(470, 0.018f, 0.7f).Ring(1680, 0.01f, 0.5f);
    return drum.SetPeak(1);
}

Signal Instruments::Cymbal(float decay) {
    Signal cymbal(decay * 5);
    // The pitches share no simple ratio and lie far below the high-pass filters, so mainly their
    // clashing upper harmonics remain.
    for (const float hertz : {317.f, 463.f, 587.f, 829.f}) cymbal.Tone(Pulse, hertz, 0.5f);
    cymbal.Noise(3).HighPass(6500).HighPass(4000).LowPass(12000);
    return cymbal.Strike(0.001f, decay).Fade(0.0005f, decay).SetPeak(1);
}
