#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Samples in -1..1 as 16-bit ones; what lies beyond is cut off.
std::vector<int16_t> ToSixteenBits(std::span<const float> samples);

/// The content of a WAV file of these interleaved samples.
std::string EncodeWav(std::span<const int16_t> samples, int channels, int rate);
