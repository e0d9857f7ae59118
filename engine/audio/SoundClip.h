#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

/// A piece of sound. Its length is known from the start; its samples are made once, when they are first wanted.
class SoundClip : public Asset {
public:
    struct Format {
        int frames = 0;
        int channels = 1;  ///< only mono sound is panned
        int rate = 44100;
    };
    /// Gives interleaved samples in -1..1. It may run on a worker, so it touches no object, handle or service.
    using Maker = std::function<std::vector<float>()>;

    SoundClip(std::string name, Format format, Maker make);

    const std::string& Name() const { return name_; }
    const Format& GetFormat() const { return format_; }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(format_.frames) / format_.rate; }

    /// Has a worker make the samples.
    void Prepare();
    bool IsReady() const;
    /// Waits for them, or makes them now.
    const std::vector<int16_t>& Samples() const;

private:
    struct Data;

    std::string name_;
    Format format_;
    Shared<Data> data_;
    bool preparing_ = false;
};
