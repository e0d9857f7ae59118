/*
 * Writes three looping pieces as calls on a Score and lists them with their tempo, length in bars
 * and loudness. The pieces are built from sections of eight bars, matching chord lists of eight
 * entries, and parts enter or thin out from one section to the next. Every part names its own
 * first bar, so the calls can stand in any order. An Accompany pattern here is one bar of 16
 * characters, while a Drum pattern may be shorter or longer and repeats.
 */
#include "content/sound/Music.h"

namespace {

using namespace Instruments;

/// An easy, swung groove in D minor: keys and bass, and a tune on bells the second time round.
void Garage(Score& score) {
    // Five names to a chord: the bass and four voicing notes, so the digits in a pattern may run
    // from 1 to 4. The last two bars hold D4 and then let it fall to C#4, which pulls back to D
    // minor when the piece loops.
    const Score::Chords chords{"D2 F3 A3 C4 E4",  "G1 F3 A3 Bb3 D4", "C2 E3 G3 Bb3 D4", "F2 E3 G3 A3 C4",
                               "Bb1 F3 A3 C4 D4", "G1 F3 A3 Bb3 D4", "A1 G3 A3 D4 E4",  "A1 G3 A3 C#4 E4"};
    for (const int bar : {0, 8}) {
        score.Accompany({ElectricPiano, {0.13f, 0, 0.4f}}, bar, chords, "x-----x-..x---..");
        score.Accompany({RoundBass, {0.36f}}, bar, chords, "r----.ro..r--.f-");
    }
    // Fills the gaps in the keys during the first eight bars only; the pad and the melody take
    // over from bar 8.
    score.Accompany({Pluck, {0.07f, 0.5f, 0.9f}}, 0, chords, "........4.3..2..");
    score.Accompany({Pad, {0.045f, 0, 0.6f}}, 8, chords, "x---------------");
    score.Melody({Bell, {0.24f, -0.15f, 0.7f}}, 8,
                 ". A4 C5 D5 F5 - E5 - | D5 - - . Bb4 A4 G4 - | . G4 Bb4 D5 E5 - D5 - | C5 - A4 - - - . . | "
                 ". F5 A5 F5 D5 - C5 D5 | Bb4 - - . D5 F5 G5 - | E5 - - D5 E5 - A4 - | C#5 - E5 - - - . .");

    score.Drum(Kick(), {0.55f}, 0, 16, "x......o..x.....x.....o...x..o..");
    score.Drum(RimShot(), {0.36f, 0.1f, 0.3f}, 0, 16, "....x.......x.......x.......x..o");
    score.Drum(Cymbal(0.022f), {0.13f, -0.3f}, 0, 16, "x.o.x.oox.o.x.oo");
    // The pattern is two bars long and starts at bar 1, so its one hit comes on the last eighth of
    // bars 1, 3, 5 and so on to 13.
    score.Drum(Cymbal(0.12f), {0.08f, -0.3f}, 1, 14, "..............x.................");
}

/// A steady cruise in A minor: an opening on arpeggios, a verse, and a brighter chorus.
void Driving(Score& score) {
    const Score::Chords verse{"A1 A3 C4 E4 A4", "F1 A3 C4 F4 A4", "C2 G3 C4 E4 G4", "G1 G3 B3 D4 G4",
                              "A1 A3 C4 E4 A4", "F1 A3 C4 F4 A4", "D2 A3 D4 F4 A4", "E2 G3 B3 E4 G4"};
    // Ends on G#4 where the verse has G4, which leads more strongly back to A minor.
    const Score::Chords chorus{"F1 A3 C4 F4 A4", "G1 B3 D4 G4 B4", "E2 B3 E4 G4 B4", "A1 C4 E4 A4 C5",
                               "F1 A3 C4 F4 A4", "G1 B3 D4 G4 B4", "C2 C4 E4 G4 C5", "E2 B3 E4 G#4 B4"};
    // Bars 0, 8, 16 and 24 begin the opening, the verse, the chorus and a quieter close on the
    // verse's chords.
    for (const int bar : {0, 8, 16, 24}) {
        const Score::Chords& chords = bar == 16 ? chorus : verse;
        score.Accompany({Pad, {0.085f, 0, 0.5f}}, bar, chords, "x---------------");
        score.Accompany({SawBass, {0.27f}}, bar, chords, bar == 24 ? "r-----r-----o-r-" : "r-r-o-r-r-r-o-ro");
        // Thinned out in the verse, where the lead enters.
        score.Accompany({Pluck, {0.17f, 0.35f, 0.6f}}, bar, chords, bar == 8 ? "1..3..4.2..3..4." : "1234324313243423");
    }
    const Score::Player lead{Lead, {0.2f, -0.15f, 0.7f}};
    score.Melody(lead, 8,
                 "E5 - - D5 C5 - A4 - | C5 - - - . A4 C5 D5 | E5 - - G5 E5 - C5 - | D5 - - - - - . . | "
                 "E5 - - D5 C5 - A4 - | C5 - - - . C5 D5 E5 | F5 - - E5 D5 - A4 - | B4 - - - - - . .");
    score.Melody(lead, 16,
                 "A5 - - G5 F5 - C5 - | D5 - - G5 - - D5 - | E5 - - G5 B5 - G5 - | A5 - - - E5 - . . | "
                 "A5 - - G5 F5 - A5 - | B5 - - A5 G5 - D5 - | E5 - G5 - C6 - - - | B5 - - - G#5 - E5 -");
    score.Melody({Bell, {0.2f, -0.3f, 0.9f}}, 24,
                 "A5 - - - E5 - - - | F5 - - - C5 - - - | E5 - - - G5 - - - | D5 - - - - - - - | "
                 "A5 - - - E5 - - - | F5 - - - A5 - - - | F5 - - - D5 - - - | E5 - - - - - - -");

    const Score::Seat snare{0.4f, 0, 0.45f};
    score.Drum(Kick(), {0.6f}, 0, 24, "x...x...x...x...");
    score.Drum(Kick(), {0.6f}, 24, 8, "x.....o.x.......");
    score.Drum(Snare(), snare, 4, 20, "....x.......x...");
    // Laid over the beat rather than replacing it: the fill leaves out steps 4 and 12, where the
    // beat has its hits. In bar 31 the beat is silent and the fill alone leads back to the start.
    for (const int bar : {7, 15, 31}) score.Drum(Snare(), snare, bar, 1, "..........o..oox");
    score.Drum(Cymbal(0.022f), {0.13f, -0.35f}, 0, 32, "o.x.o.xoo.x.o.xo");
    score.Drum(Cymbal(0.09f), {0.1f, 0.35f}, 16, 8, "..x.");
    for (const int bar : {0, 8, 16, 24}) score.Drum(Cymbal(0.6f), {0.16f, 0.2f, 0.3f}, bar, 1, "x...............");
}

/// A chase in E minor, leaning on the flat second: a running bass under a broken beat.
void Pursuit(Score& score) {
    // The F chord in bar 2 is the flat second, and the D#4 in the last bar leads back to E minor.
    const Score::Chords chase{"E2 G3 B3 E4 G4", "E2 G3 B3 E4 G4", "F2 A3 C4 F4 A4",  "E2 G3 B3 E4 G4",
                              "C2 G3 C4 E4 G4", "C2 G3 C4 E4 G4", "D2 A3 D4 F#4 A4", "B1 B3 D#4 F#4 B4"};
    const Score::Chords closing{"A1 A3 C4 E4 A4", "A1 A3 C4 E4 A4", "E2 G3 B3 E4 G4",  "E2 G3 B3 E4 G4",
                                "F2 A3 C4 F4 A4", "F2 A3 C4 F4 A4", "B1 B3 E4 F#4 B4", "B1 B3 D#4 F#4 B4"};
    for (const int bar : {0, 8, 16}) {
        const Score::Chords& chords = bar == 16 ? closing : chase;
        score.Accompany({SawBass, {0.33f}}, bar, chords, "r-rro-rrr-ror-fo");
        // These stabs and the running figure below play the same notes at the same length, so the
        // score renders them once and only seats them differently.
        score.Accompany({Pluck, {0.13f, 0, 0.4f}}, bar, chords, "x..x..x...x..x..");
        score.Accompany({Pluck, {0.12f, -0.5f, 0.5f}}, bar, chords, "4342434243424323");
        if (bar > 0) score.Accompany({Pad, {0.08f, 0, 0.5f}}, bar, chords, "x---------------");
    }
    // Sixteen bars in one call, running through the second section and the closing one.
    score.Melody({Lead, {0.22f, 0.15f, 0.55f}}, 8,
                 "E5 - - B4 E5 - G5 - | F#5 - E5 - B4 - - - | F5 - - C5 F5 - A5 - | G5 - F5 - E5 - - - | "
                 "G5 - - E5 G5 - C6 - | B5 - G5 - E5 - - - | F#5 - - A5 - - F#5 - | D#5 - F#5 - B5 - - - | "
                 "C6 - - B5 A5 - E5 - | A5 - - - . A5 B5 C6 | B5 - - A5 G5 - E5 - | G5 - - - . E5 G5 B5 | "
                 "C6 - - A5 - - F5 - | C6 - - A5 - - C6 - | B5 - - - F#5 - E5 - | D#5 - - - - - . .");

    const Score::Seat snare{0.48f, 0, 0.25f};
    score.Drum(Kick(), {0.65f}, 0, 24, "x.....x...x.....x.x...x...x..o..");
    score.Drum(Snare(), snare, 0, 24, "....x..o.o..x.......x..o....x.o.");
    score.Drum(Cymbal(0.018f), {0.15f, 0.35f}, 0, 24, "xoxo");
    for (const int bar : {0, 8, 16}) {
        score.Drum(Cymbal(0.6f), {0.2f, -0.2f, 0.3f}, bar, 1, "x...............");
        // Added to the beat, which also has a soft hit on step 14. The two sum to 0.9 of a full
        // hit.
        score.Drum(Snare(), snare, bar + 7, 1, "........ooxo.xox");
    }
}

}  // namespace

// The number of bars must agree with what the function writes, since it sets the length of the
// loop: 16 bars at 88 beats per minute last 16 * 4 * 60 / 88 = 43.6 s.
std::vector<MusicPiece> MusicPieces() {
    return {{"Garage", {88, 16, 0.22f}, 0.12f, Garage},
            {"Driving", {116, 32}, 0.1f, Driving},
            {"Pursuit", {152, 24}, 0.12f, Pursuit}};
}
