#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/sound/Instruments.h"

/// A looping piece of music in four-four time, written part by part and mixed to stereo.
class Score {
public:
    struct Metre {
        float beatsPerMinute;
        int bars;
        float swing = 0;  ///< share of a sixteenth by which every second one is late

        float Seconds() const { return bars * 4 * 60 / beatsPerMinute; }
    };
    struct Seat {
        float gain;
        float pan = 0;   ///< -1 left .. 1 right
        float room = 0;  ///< how much goes to the echo and reverberation
    };
    struct Player {
        Instrument instrument;
        Seat seat;
    };
    /// One chord for each bar, as its bass note and then its voicing: "A1 A3 C4 E4".
    using Chords = std::vector<std::string_view>;

    explicit Score(const Metre& metre);

    /// A pattern of sixteenths, repeated through the bars: 'x' a hit, 'o' a soft one, '.' none.
    void Drum(const Signal& drum, const Seat& seat, int firstBar, int bars, std::string_view pattern);
    /// A pattern of sixteenths, played on each chord: 'x' the voicing, '1' to '9' one note of it, 'r' the bass note,
    /// 'f' its fifth, 'o' its octave, '-' holds, '.' rests.
    void Accompany(const Player& player, int firstBar, const Chords& chords, std::string_view pattern);
    /// Eighths, as words: a note, "-" to hold, "." to rest. Bar lines ("|") are for the reader.
    void Melody(const Player& player, int firstBar, std::string_view eighths);

    /// Left and right interleaved, at this root mean square.
    std::vector<float> MixDown(float loudness);

private:
    double TimeOf(int sixteenth) const;
    void Play(const Player& player, int note, int sixteenth, int length, float panShift = 0);
    void Place(const Signal& sound, const Seat& seat, int sixteenth);

    Metre metre_;
    Signal left_, right_, room_;
    std::map<std::tuple<Instrument, int, int>, Signal> notes_;
};
