/*
 * Builds mono sound in a buffer that starts silent: sources add to it, shaping steps rewrite it in
 * place, and both return the signal itself, so calls chain and each works on what the earlier ones
 * left. Filters, echoes and diffusers remember earlier samples, so they go through Process, which
 * readies that memory for the start of a loop. Drift and Reverberation leave their signal alone
 * and return a new one.
 */
#include "content/sound/Signal.h"

#include <complex>
#include <numeric>

#include "engine/core/Random.h"

namespace {

constexpr float kSampleTime = 1.f / Signal::kRate;
/// Added inside feedback, where a value dying away would otherwise become denormal and slow.
constexpr float kTiny = 1e-18f;

/// What to take off a wave near its jump so that the jump does not alias.
float JumpCorrection(float phase, float step) {
    // At phase 0 this is -1, so Saw gives -1 + 1 = 0, halfway down its jump from 1 to -1. With a
    // step of 0.01 it has faded to 0 by phase 0.01.
    if (phase < step) return -Square(phase / step - 1);
    if (phase > 1 - step) return Square((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }

float WaveAt(Signal::Wave wave, float phase, float step) {
    if (wave == Signal::Wave::Sine) return std::sin(2 * kPi * phase);
    if (wave == Signal::Wave::Saw) return Saw(phase, step);
    // Two saws half a cycle apart make a square: -0.5 - 0.5 = -1 at phase 0.25, and 1 at 0.75. The
    // shift goes up or down to keep the phase within 0 to 1, as JumpCorrection needs.
    return Saw(phase, step) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
}

/// A state-variable filter, which stays stable while it is retuned.
class TwoPoleFilter {
public:
    TwoPoleFilter(Signal::Pass pass, float sharpness) : pass_(pass), damping_(1 / sharpness) {}

    // Leaves the two states alone, so the cutoff can move in mid-signal. The limit of 0.45 holds
    // it to 19845 Hz, short of half the sample rate, where the tangent runs off to infinity.
    void Tune(float hertz) {
        warp_ = std::tan(kPi * Clamp(hertz * kSampleTime, 1e-5f, 0.45f));
        scale_ = 1 / (1 + warp_ * (warp_ + damping_));
    }

    float operator()(float input) {
        const float band = scale_ * (bandState_ + warp_ * (input + kTiny - lowState_));
        const float low = lowState_ + warp_ * band;
        bandState_ = 2 * band - bandState_ + kTiny;
        lowState_ = 2 * low - lowState_;
        if (pass_ == Signal::Pass::Low) return low;
        // The damping factor keeps the band's peak at 1 however sharp the filter is.
        return pass_ == Signal::Pass::Band ? damping_ * band : input - damping_ * band - low;
    }

private:
    Signal::Pass pass_;
    float damping_, warp_ = 0, scale_ = 0, bandState_ = 0, lowState_ = 0;
};

// A ring in which at_ marks both the oldest sample and the next to be overwritten, so Oldest must
// be read before Push. It holds at least one sample, even for a delay that rounds to 0 frames.
class DelayLine {
public:
    explicit DelayLine(float seconds) : held_(std::max(1, Signal::FramesIn(seconds))) {}

    float Oldest() const { return held_[at_]; }
    void Push(float sample) {
        held_[at_] = sample + kTiny;
        if (++at_ == held_.size()) at_ = 0;
    }

private:
    std::vector<float> held_;
    size_t at_ = 0;
};

}  // namespace

Signal::Signal(float seconds, Ends ends) : samples_(FramesIn(seconds)), ends_(ends) {}

int Signal::FramesIn(double seconds) { return RoundToInt(seconds * kRate); }

float Signal::At(float time) const { return samples_[static_cast<size_t>(time * kRate + 0.5f) % samples_.size()]; }

/// Runs a step that has a memory over the samples. A loop's end goes through it first, so that the start follows on.
template <class Step>
Signal& Signal::Process(Step step) {
    constexpr size_t kLongestMemory = 3 * kRate;
    const size_t size = samples_.size();
    // The results of this first run are dropped; it only fills the step's memory. A loop under
    // three seconds goes through whole.
    if (ends_ == Ends::Loop)
        for (size_t i = size - std::min(size, kLongestMemory); i < size; ++i) step(samples_[i], i);
    for (size_t i = 0; i < size; ++i) samples_[i] = step(samples_[i], i);
    return *this;
}

Signal& Signal::Add(const Course& course) {
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += course(i * kSampleTime);
    return *this;
}

Signal& Signal::Noise(int seed, float gain) {
    RandomSource random(seed);
    for (float& sample : samples_) sample += random.Range(-gain, gain);
    return *this;
}

Signal& Signal::Grains(int seed, const Course& perSecond) {
    RandomSource random(seed);
    return Add([&](float time) {
        if (!random.Chance(perSecond(time) * kSampleTime)) return 0.f;
        const float size = random.Range(-1, 1);
        return size * std::abs(size);
    });
}

Signal& Signal::Tone(Wave wave, const Course& hertz, float gain) {
    const std::vector<float> pitches = Blank().Add(hertz).samples_;
    double cyclesPerHertz = 1.0 / kRate;
    if (ends_ == Ends::Loop) {
        const double cycles = std::accumulate(pitches.begin(), pitches.end(), 0.0) / kRate;
        // A two-second loop at 100.3 Hz has 200.6 cycles; rounding to 201 raises the pitch to
        // 100.5 Hz, and the wave ends where it began.
        cyclesPerHertz *= std::round(cycles) / cycles;
    }
    double phase = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        const double step = pitches[i] * cyclesPerHertz;
        samples_[i] += gain * WaveAt(wave, phase, step);
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return *this;
}

Signal& Signal::Tone(Wave wave, float hertz, float gain) {
    const auto steady = [hertz](float) { return hertz; };
    return Tone(wave, steady, gain);
}

Signal& Signal::Ring(float hertz, float decay, float gain, float start) {
    constexpr float kDecaysToSilence = 8;
    Signal ring(std::min(decay * kDecaysToSilence, Seconds()));
    // Each multiplication turns the number by one sample's angle and shrinks it, which saves a
    // sine and an exponential per sample.
    const auto turn = std::polar<double>(std::exp(-kSampleTime / decay), 2 * kPi * hertz * kSampleTime);
    std::complex<double> swing = 1;
    for (float& sample : ring.samples_) {
        sample = swing.imag();
        swing *= turn;
    }
    return Mix(ring, gain, start);
}

Signal& Signal::Mix(const Signal& other, float gain, double start) {
    size_t at = std::max(0, FramesIn(start));
    for (const float sample : other.samples_) {
        if (at >= samples_.size()) {
            if (ends_ == Ends::Once) break;
            at %= samples_.size();
        }
        samples_[at++] += gain * sample;
    }
    return *this;
}

Signal Signal::Drift(int seed, float hertz) const {
    return Signal(Seconds(), Ends::Loop).Noise(seed).LowPass(hertz).SetLoudness(1);
}

Signal& Signal::Shape(const Course& gain) {
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(i * kSampleTime);
    return *this;
}

Signal& Signal::Strike(float attack, float decay) {
    constexpr float kDeadAfter = 30;
    return Shape([=](float time) {
        // An attack of 0 never reaches the division, as no time is below 0. The cap stops the fall
        // at e^-30, before the factor becomes denormal.
        return time < attack ? time / attack : std::exp(-std::min((time - attack) / decay, kDeadAfter));
    });
}

Signal& Signal::Fade(float in, float out) {
    const float end = Seconds() - kSampleTime;
    return Shape([=](float time) { return Clamp01(time / in) * Clamp01((end - time) / out); });
}

Signal& Signal::Filter(Pass pass, const Course& hertz, float sharpness) {
    constexpr size_t kRetuneEvery = 16;
    TwoPoleFilter filter(pass, sharpness);
    return Process([&](float sample, size_t index) {
        if (index % kRetuneEvery == 0) filter.Tune(hertz(index * kSampleTime));
        return filter(sample);
    });
}

Signal& Signal::Filter(Pass pass, float hertz, float sharpness) {
    TwoPoleFilter filter(pass, sharpness);
    filter.Tune(hertz);
    return Process([&](float sample, size_t) { return filter(sample); });
}

Signal& Signal::Resonate(std::span<const Resonance> resonances, float dry) {
    // Each resonance must hear this copy, not the scaled signal or the others' output.
    const Signal source = *this;
    Scale(dry);
    for (const auto& [hertz, sharpness, gain] : resonances)
        Mix(Signal(source).Filter(Pass::Band, hertz, sharpness), gain);
    return *this;
}

Signal& Signal::Echo(float delay, float feedback, float dullness) {
    DelayLine line(delay);
    float returned = 0;
    return Process([&](float sample, size_t) {
        // Blending with the last returned value is a low pass inside the loop, so the sound is
        // dulled again on each trip. A feedback beyond -1 or 1 would make the repeats grow.
        returned = Lerp(line.Oldest(), returned, dullness);
        sample += feedback * returned;
        line.Push(sample);
        return sample;
    });
}

Signal Signal::Reverberation(float size) const {
    constexpr float kFeedback = 0.8f, kDiffusion = 0.6f;
    constexpr float kWalls[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f};
    Signal room = Blank();
    for (const float delay : kWalls) room.Mix(Signal(*this).Echo(delay * size, kFeedback, 0.4f), 0.2f);
    // Each echo carries the dry signal at 0.2; five of them make 1, and this takes it out again.
    room.Mix(*this, -1);
    for (const float delay : {0.0121f, 0.005f, 0.0017f}) {
        DelayLine line(delay * size);
        room.Process([&](float sample, size_t) {
            // An all-pass: it smears echoes in time but keeps the balance of frequencies. Both
            // reads of the line must come before the push.
            const float fed = sample + kDiffusion * line.Oldest(), passed = line.Oldest() - kDiffusion * fed;
            line.Push(fed);
            return passed;
        });
    }
    return room;
}

Signal& Signal::Saturate(float drive) {
    // Measured before the loop changes anything. Samples stay within Loudness() / drive, so a
    // drive of 0.2 allows five times the loudness.
    const float gain = drive / Loudness();
    for (float& sample : samples_) sample /= std::sqrt(1 + Square(sample * gain));
    return *this;
}

Signal& Signal::Limit(float ceiling) {
    const float knee = 0.6f * ceiling, room = ceiling - knee;
    // For a ceiling of 0.9 the knee is 0.54 and the room 0.36, so a sample of 0.9 becomes 0.54 +
    // 0.36 * 0.76 = 0.81.
    for (float& sample : samples_)
        if (std::abs(sample) > knee)
            sample = Sign(sample) * (knee + room * std::tanh((std::abs(sample) - knee) / room));
    return *this;
}

float Signal::Loudness() const {
    double sum = kTiny;
    for (const float sample : samples_) sum += Square(sample);
    return std::sqrt(sum / samples_.size());
}

Signal& Signal::Scale(float gain) {
    for (float& sample : samples_) sample *= gain;
    return *this;
}

Signal& Signal::SetPeak(float peak) {
    float highest = kTiny;
    for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
    return Scale(peak / highest);
}
