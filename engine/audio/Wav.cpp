/*
 * Turns float samples into a complete WAV file in memory: ToSixteenBits makes the whole numbers,
 * and EncodeWav puts a 44-byte header before them.
 */
#include "engine/audio/Wav.h"

#include "engine/core/Math.h"

namespace {

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // Lowest byte first: 44100, or 0xAC44, in four bytes becomes 44 AC 00 00.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

std::vector<int16_t> ToSixteenBits(std::span<const float> samples) {
    // Clamping comes before the conversion, as a larger value would not fit 16 bits. The scale is
    // the same both ways, so -1 becomes -32767.
    std::vector<int16_t> whole(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        whole[i] = static_cast<int16_t>(std::lrint(Clamp(samples[i], -1, 1) * 32767));
    return whole;
}

std::string EncodeWav(std::span<const int16_t> samples, int channels, int rate) {
    constexpr int kSampleBytes = 2, kFormatBytes = 16, kHeaderBytesAfterSize = 36, kUncompressed = 1;
    std::string bytes = "RIFF";
    // Counts what follows this field: the other 36 header bytes and the samples.
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + samples.size_bytes(), 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kUncompressed, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, rate * channels * kSampleBytes, 4);
    AppendLittleEndian(bytes, channels * kSampleBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, samples.size_bytes(), 4);
    // A negative sample wraps when widened, and its low two bytes are right: -2 gives FE FF.
    for (const int16_t sample : samples) AppendLittleEndian(bytes, sample, kSampleBytes);
    return bytes;
}
