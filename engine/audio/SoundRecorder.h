#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Result.h"

/// While it lives, sound goes here instead of to the speakers: each frame adds as much as it lasted. It must end
/// before the world does.
class SoundRecorder {
public:
    static constexpr int kRate = 44100, kChannels = 2;

    SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    ~SoundRecorder();

    /// What was heard since the last call, left and right interleaved.
    std::vector<float> Take();
    /// Takes it, and writes it as a 16-bit WAV.
    Status Save(const std::filesystem::path& file);

private:
    bool hadSpeakers_;
};
