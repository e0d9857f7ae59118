#pragma once

#include <span>
#include <vector>

/// Measures of sound, on samples in -1..1.
namespace Hearing {

/// One channel of interleaved samples.
std::vector<float> Channel(std::span<const float> samples, int channel, int channels = 2);
float Loudness(std::span<const float> samples);  ///< root mean square
float Peak(std::span<const float> samples);
/// The amplitude of the part that has this frequency.
float Strength(std::span<const float> samples, float hertz, int rate = 44100);
/// The frequency between the two with the greatest strength, to within half a percent.
float StrongestTone(std::span<const float> samples, float lowest, float highest, int rate = 44100);

}  // namespace Hearing
