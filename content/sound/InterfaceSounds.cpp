/*
 * Builds the short sounds of menus and race events from the instruments. InterfaceRecipes returns
 * a table that pairs a name and a length in seconds with a function, which gets a signal to fill,
 * often through Run. AddRoom takes its reverberation from what the signal holds at that moment, so
 * the sounds that use it call it last.
 */
#include "content/sound/Instruments.h"
#include "content/sound/Sounds.h"

namespace {

using namespace Instruments;
using enum Signal::Ends;
using Notes = std::initializer_list<std::string_view>;

/// Notes `gap` seconds apart; a chord when that is 0.
void Run(Signal& out, Instrument instrument, Notes notes, float start, float gap, float held, float gain = 1) {
    for (const std::string_view note : notes) {
        // The gain applies to a single note, so the notes of a chord add up; callers pass less for
        // a full one. A note may be held for longer than the gap and then overlaps the next.
        out.Mix(instrument(NoteHertz(NoteNumber(note)), held), gain, start);
        start += gap;
    }
}

void AddRoom(Signal& out) { out.Mix(out.Reverberation(), 0.45f); }

/// A fingertip on something hollow.
void Tap(Signal& out, float hertz) {
    // The noise is filtered and struck before the rings join it, so that they keep their own
    // decay.
    out.Noise(1).Filter(Signal::Pass::Band, hertz * 4, 1.5f).Strike(0.0003f, 0.003f);
    out.Ring(hertz, 0.014f, 0.8f).Ring(hertz * 2.4f, 0.007f, 0.4f).Ring(hertz / 3, 0.016f, 0.4f);
}

/// A till's drawer, its bell, and coins.
void Purchase(Signal& out) {
    out.Mix(RimShot(), 0.6f).Mix(Cymbal(0.08f), 0.4f, 0.07f);
    Run(out, Bell, {"B5", "E6"}, 0.07f, 0.08f, 0.3f);
    // Held for 0 s, the bells have their shortest ring, which keeps notes only 45 ms apart
    // distinct.
    Run(out, Bell, {"G#6", "B6", "E7", "B6"}, 0.22f, 0.045f, 0, 0.2f);
    AddRoom(out);
}

void Denied(Signal& out) {
    Run(out, Pluck, {"Eb3", "C3"}, 0, 0.13f, 0.08f);
    // Moves in step with the plucks and stays six semitones above them, A3 over Eb3 and F#3 over
    // C3, which makes the harsh interval. Both lines need the same gap.
    Run(out, ElectricPiano, {"A3", "F#3"}, 0, 0.13f, 0.05f, 0.4f);
}

void Toast(Signal& out) {
    Run(out, Bell, {"G5", "D6"}, 0, 0.075f, 0.1f);
    AddRoom(out);
}

void StartingLight(Signal& out, Notes notes, float held) {
    // A gap of 0 starts all the notes together, so one function serves both the single note and
    // the chord.
    Run(out, Bell, notes, 0, 0, held);
    Run(out, Lead, notes, 0, 0, held, 0.5f);
    out.Mix(Kick(), 0.5f);
    AddRoom(out);
}

void Checkpoint(Signal& out) {
    Run(out, Bell, {"E5", "A5", "C#6", "E6"}, 0, 0.05f, 0.15f);
    Run(out, Pluck, {"A4", "E5"}, 0, 0.1f, 0.1f, 0.5f);
    AddRoom(out);
}

void Win(Signal& out) {
    constexpr float kArrival = 0.48f;
    // Four notes 0.12 s apart end at 0.36 s, so the chord at kArrival falls where a fifth would.
    // Change the number of notes and the divisor together.
    Run(out, Lead, {"G4", "C5", "E5", "G5"}, 0, kArrival / 4, 0.1f);
    Run(out, Lead, {"E5", "G5", "C6"}, kArrival, 0, 0.9f, 0.55f);
    // Starts early because a Pad takes 0.2 s to swell.
    Run(out, Pad, {"C3", "G3", "E4"}, kArrival - 0.1f, 0, 1.1f, 0.5f);
    Run(out, Bell, {"C6", "E6", "G6", "C7"}, kArrival, 0.09f, 0.4f, 0.35f);
    out.Mix(Kick(), 1, kArrival).Mix(Cymbal(0.4f), 0.4f, kArrival);
    AddRoom(out);
}

void Lose(Signal& out) {
    constexpr float kArrival = 0.66f;
    Run(out, ElectricPiano, {"G4", "F4", "D4"}, 0, kArrival / 3, 0.2f);
    Run(out, ElectricPiano, {"G3", "C4", "Eb4"}, kArrival, 0.02f, 1.1f, 0.5f);
    // With kArrival as the gap, the second bass note lands together with the final chord.
    Run(out, RoundBass, {"G2", "C2"}, 0, kArrival, 0.65f, 0.7f);
    AddRoom(out);
}

}  // namespace

std::vector<SoundRecipe> InterfaceRecipes() {
    return {
        {"Click", Once, 0.1f, 0.7f, [](Signal& out) { Tap(out, 980); }},
        {"Back", Once, 0.1f, 0.7f, [](Signal& out) { Tap(out, 640); }},
        {"Purchase", Once, 1.2f, 0.5f, Purchase},
        {"Denied", Once, 0.42f, 0.45f, Denied},
        {"Toast", Once, 0.8f, 0.35f, Toast},
        {"Countdown", Once, 0.7f, 0.5f, [](Signal& out) { StartingLight(out, {"A4"}, 0.16f); }},
        {"Go", Once, 1.3f, 0.65f,
         [](Signal& out) {
             // The A4 of the countdown with its fifth and octave added, held about three times as
             // long.
             StartingLight(out, {"A4", "E5", "A5"}, 0.5f);
         }},
        {"Checkpoint", Once, 1, 0.55f, Checkpoint},
        {"Win", Once, 2.5f, 0.7f, Win},
        {"Lose", Once, 2.3f, 0.55f, Lose},
    };
}
