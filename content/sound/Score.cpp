/*
 * Turns patterns and note names into sound placed on a left, a right and a shared room signal.
 * Drum, Accompany and Melody read their text into steps counted in sixteenths; pitched notes pass
 * through Play, which keeps rendered notes for reuse, and everything ends in Place, which sets
 * gain and pan. MixDown comes last and once, because it filters and scales those same signals in
 * place.
 */
#include "content/sound/Score.h"

#include <ranges>

#include "engine/core/Math.h"

namespace {

constexpr int kSixteenthsPerBar = 16;

// The words are views into the text, which must outlive them. A bar line needs spaces around it,
// as a note glued behind one would be dropped with it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, ' '))
        if (!word.empty() && word.front() != '|') words.emplace_back(word.begin(), word.end());
    return words;
}

// For "A1 A3 C4 E4", 'r' gives 33, 'f' 40, 'o' 45 and '2' 60. A digit beyond the voicing, here
// '4', throws. Holds, rests and unknown symbols give no notes.
std::vector<int> NotesFor(char symbol, const std::vector<int>& chord) {
    if (symbol == 'x') return {chord.begin() + 1, chord.end()};
    if (symbol == 'r') return {chord[0]};
    if (symbol == 'f') return {chord[0] + 7};
    if (symbol == 'o') return {chord[0] + 12};
    if (symbol >= '1' && symbol <= '9') return {chord.at(symbol - '0')};
    return {};
}

}  // namespace

Score::Score(const Metre& metre)
    : metre_(metre), left_(metre.Seconds(), Signal::Ends::Loop), right_(left_), room_(left_) {}

double Score::TimeOf(int sixteenth) const {
    // A sixteenth lasts 15 / beatsPerMinute seconds and only odd ones are delayed. At 88 beats and
    // a swing of 0.22, step 3 comes at 0.549 s instead of 0.511 s.
    return (sixteenth + sixteenth % 2 * metre_.swing) * 15.0 / metre_.beatsPerMinute;
}

void Score::Drum(const Signal& drum, const Seat& seat, int firstBar, int bars, std::string_view pattern) {
    for (int step = 0; step < bars * kSixteenthsPerBar; ++step) {
        // Counted from firstBar, so the pattern starts afresh there. It must not be empty.
        const char symbol = pattern[step % pattern.size()];
        if (symbol == '.') continue;
        Place(drum, {seat.gain * (symbol == 'x' ? 1 : 0.45f), seat.pan, seat.room},
              firstBar * kSixteenthsPerBar + step);
    }
}

void Score::Accompany(const Player& player, int firstBar, const Chords& chords, std::string_view pattern) {
    constexpr float kChordSpread = 0.45f;
    int barStart = firstBar * kSixteenthsPerBar;
    for (const std::string_view names : chords) {
        std::vector<int> chord;
        for (const std::string_view name : Words(names)) chord.push_back(NoteNumber(name));

        for (size_t step = 0; step < pattern.size(); ++step) {
            // Up to the next symbol that is not a hold: "x-----x-" gives 6 and 2. If holds run to
            // the end, the search finds nothing and the pattern's size caps the length, so a note
            // never holds into the next chord.
            const int length = std::min(pattern.find_first_not_of('-', step + 1), pattern.size()) - step;
            float spread = pattern[step] == 'x' ? kChordSpread : 0;
            // The sign flips before each note, so the voicing alternates between left and right,
            // starting on the left. Single notes have a spread of 0.
            for (const int note : NotesFor(pattern[step], chord))
                Play(player, note, barStart + step, length, spread = -spread);
        }
        barStart += kSixteenthsPerBar;
    }
}

void Score::Melody(const Player& player, int firstBar, std::string_view eighths) {
    const std::vector<std::string_view> words = Words(eighths);
    for (size_t at = 0; at < words.size(); ++at) {
        if (words[at] == "-" || words[at] == ".") continue;
        size_t end = at + 1;
        while (end < words.size() && words[end] == "-") ++end;
        // An eighth is two sixteenths, so "E5 - - B4" plays E5 for 6. Melody notes always start on
        // even steps, which swing leaves alone.
        Play(player, NoteNumber(words[at]), firstBar * kSixteenthsPerBar + 2 * at, 2 * (end - at));
    }
}

void Score::Play(const Player& player, int note, int sixteenth, int length, float panShift) {
    // Gain, pan and time are left out of the key because Place applies them afterwards. TimeOf(2)
    // / 2 below is a sixteenth without swing, which TimeOf(1) would include.
    const auto key = std::tuple(player.instrument, note, length);
    if (!notes_.contains(key)) notes_.emplace(key, player.instrument(NoteHertz(note), length * TimeOf(2) / 2));
    Place(notes_.at(key), {player.seat.gain, player.seat.pan + panShift, player.seat.room}, sixteenth);
}

void Score::Place(const Signal& sound, const Seat& seat, int sixteenth) {
    // The angle runs from 0 to a quarter turn, so the squares of the two gains sum to 1 and a
    // sound keeps its power wherever it sits. A pan of -0.45 gives about 0.91 left and 0.42 right.
    const float angle = (Clamp(seat.pan, -1, 1) + 1) * kPi / 4;
    left_.Mix(sound, seat.gain * std::cos(angle), TimeOf(sixteenth));
    right_.Mix(sound, seat.gain * std::sin(angle), TimeOf(sixteenth));
    if (seat.room > 0) room_.Mix(sound, seat.gain * seat.room, TimeOf(sixteenth));
}

std::vector<float> Score::MixDown(float loudness) {
    constexpr float kCeiling = 0.85f;
    // The filter keeps the bass out of the room. The echo comes after three sixteenths, 0.39 s at
    // 116 beats per minute.
    room_.HighPass(220).Echo(1.5 * TimeOf(2), 0.3f, 0.6f);
    left_.Mix(room_.Reverberation(1.3f)).HighPass(28);
    // A different value from the left's makes the two sides differ, although the room is a single
    // signal.
    right_.Mix(room_.Reverberation(1.47f)).HighPass(28);

    // One gain for both sides keeps the balance between them; it brings their mean loudness to the
    // target, before the limiter.
    const float gain = 2 * loudness / (left_.Loudness() + right_.Loudness());
    const std::vector<float>& left = left_.Scale(gain).Limit(kCeiling).Samples();
    const std::vector<float>& right = right_.Scale(gain).Limit(kCeiling).Samples();
    std::vector<float> both(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        both[2 * i] = left[i];
        both[2 * i + 1] = right[i];
    }
    return both;
}
