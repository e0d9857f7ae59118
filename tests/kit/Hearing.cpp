/*
 * Measures on sound already in memory. Channel picks one channel out of interleaved samples, so
 * that the others can measure it alone, and StrongestTone runs Strength over the whole span at
 * each step of its sweep.
 */
#include "tests/kit/Hearing.h"

#include <cmath>
#include <complex>
#include <numbers>

std::vector<float> Hearing::Channel(std::span<const float> samples, int channel, int channels) {
    std::vector<float> one;
    for (size_t i = channel; i < samples.size(); i += channels) one.push_back(samples[i]);
    return one;
}

float Hearing::Loudness(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

float Hearing::Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Hearing::Strength(std::span<const float> samples, float hertz, int rate) {
    const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / rate);
    std::complex<double> sum;
    // Turning the sum once per sample gives one Fourier term at any frequency, not just at whole
    // bins.
    for (const float sample : samples) sum = sum * turn + static_cast<double>(sample);
    return 2 * std::abs(sum) / samples.size();
}

float Hearing::StrongestTone(std::span<const float> samples, float lowest, float highest, int rate) {
    float best = 0, bestStrength = 0;
    // Steps grow by ratio, as 100, 100.5, 101.0025, so `lowest` must be above 0 for the sweep to
    // advance.
    for (float hertz = lowest; hertz <= highest; hertz *= 1.005f) {
        const float strength = Strength(samples, hertz, rate);
        if (strength > bestStrength) best = hertz, bestStrength = strength;
    }
    return best;
}
