#pragma once

#include <string_view>

#include "content/sound/Signal.h"

/// A note as a number of semitones, from "C4" (60), "F#3" or "Bb2".
int NoteNumber(std::string_view name);
float NoteHertz(int note);

/// Each plays one note, held for `seconds` and then let go, with a peak of about 1.
namespace Instruments {

Signal ElectricPiano(float hertz, float seconds);
Signal Bell(float hertz, float seconds);
Signal Pluck(float hertz, float seconds);
Signal Pad(float hertz, float seconds);
Signal Lead(float hertz, float seconds);
Signal RoundBass(float hertz, float seconds);
Signal SawBass(float hertz, float seconds);

Signal Kick();
Signal Snare();
Signal RimShot();
/// From a closed hi-hat at 0.02 s to a crash at 0.6 s.
Signal Cymbal(float decay);

}  // namespace Instruments

using Instrument = Signal (*)(float hertz, float seconds);
