#pragma once

#include <functional>
#include <span>
#include <vector>

/// Mono samples under construction, with the steps of a synthesiser; steps chain. In a loop every step wraps around
/// the end, so whatever is made of them has no seam.
class Signal {
public:
    static constexpr int kRate = 44100;

    /// A value for each time in seconds.
    using Course = std::function<float(float)>;
    enum class Ends { Once, Loop };
    enum class Wave { Sine, Saw, Pulse };
    enum class Pass { Low, Band, High };
    struct Resonance {
        float hertz, sharpness, gain;
    };

    explicit Signal(float seconds, Ends ends = Ends::Once);
    static int FramesIn(double seconds);

    /// Silence of the same length and kind.
    Signal Blank() const { return Signal(Seconds(), ends_); }
    float Seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    const std::vector<float>& Samples() const { return samples_; }
    float At(float time) const;

    // Sources: each adds to what is there.

    Signal& Add(const Course& course);
    Signal& Noise(int seed, float gain = 1);
    /// Sparse clicks of random size, `perSecond` of them.
    Signal& Grains(int seed, const Course& perSecond);
    /// In a loop the pitch is nudged to a whole number of cycles.
    Signal& Tone(Wave wave, const Course& hertz, float gain = 1);
    Signal& Tone(Wave wave, float hertz, float gain = 1);
    /// A struck sine that falls to a third in `decay` seconds.
    Signal& Ring(float hertz, float decay, float gain = 1, float start = 0);
    Signal& Mix(const Signal& other, float gain = 1, double start = 0);
    /// Mixes `other` in at this root mean square, whatever its own.
    Signal& Layer(const Signal& other, float loudness) { return Mix(other, loudness / other.Loudness()); }
    /// A signal like this one that wanders about 0 by about 1, turning about `hertz` times a second.
    Signal Drift(int seed, float hertz) const;

    // Shaping

    Signal& Shape(const Course& gain);
    /// A straight rise, then a fall to a third in every `decay` seconds.
    Signal& Strike(float attack, float decay);
    /// Straight ramps from and to silence at the two ends.
    Signal& Fade(float in, float out);
    Signal& Filter(Pass pass, const Course& hertz, float sharpness = 0.707f);
    Signal& Filter(Pass pass, float hertz, float sharpness = 0.707f);
    Signal& LowPass(float hertz) { return Filter(Pass::Low, hertz); }
    Signal& HighPass(float hertz) { return Filter(Pass::High, hertz); }
    /// Sounds it through a body with these resonances, keeping `dry` of the original.
    Signal& Resonate(std::span<const Resonance> resonances, float dry = 0);
    Signal& Resonate(std::initializer_list<Resonance> list, float dry = 0) { return Resonate(std::span(list), dry); }
    /// Repeats that grow duller. Short, with negative feedback, it is a pipe with an open end.
    Signal& Echo(float delay, float feedback, float dullness = 0.3f);
    /// Only the answer of a room; two sizes make a stereo pair.
    Signal Reverberation(float size = 1) const;
    /// Rounds off the peaks. `drive` is relative to the signal's own loudness: 0.2 is gentle, 1 is harsh.
    Signal& Saturate(float drive);
    /// Leaves quiet samples alone and bends loud ones to stay under the ceiling.
    Signal& Limit(float ceiling);

    /// Root mean square; never quite 0.
    float Loudness() const;
    Signal& Scale(float gain);
    Signal& SetLoudness(float loudness) { return Scale(loudness / Loudness()); }
    Signal& SetPeak(float peak);

private:
    template <class Step>
    Signal& Process(Step step);

    std::vector<float> samples_;
    Ends ends_;
};
