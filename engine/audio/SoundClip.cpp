/*
 * Makes a clip's samples once, on a worker or on the thread that needs them first, while any other
 * caller waits. They are held apart from the clip, so that a worker can finish with them even if
 * the clip goes meanwhile.
 */
#include "engine/audio/SoundClip.h"

#include <atomic>
#include <mutex>

#include "engine/audio/Mixer.h"
#include "engine/audio/Wav.h"
#include "engine/scene/Worker.h"

struct SoundClip::Data {
    void Make() {
        std::call_once(once, [this] {
            samples = ToSixteenBits(make());
            // The format's length holds: too few samples are filled up with silence, and any
            // beyond it are cut off.
            samples.resize(count);
            make = {};
            // Set last, so that whoever reads true finds the samples complete.
            ready = true;
        });
    }

    Maker make;
    size_t count = 0;
    std::once_flag once;
    std::atomic<bool> ready = false;
    std::vector<int16_t> samples;
};

SoundClip::SoundClip(std::string name, Format format, Maker make)
    : name_(std::move(name)), format_(format), data_(std::make_shared<Data>()) {
    data_->make = std::move(make);
    data_->count = static_cast<size_t>(format.frames) * format.channels;
    if (Mixer::HasSpeakers()) Prepare();
}

void SoundClip::Prepare() {
    if (std::exchange(preparing_, true)) return;
    Workers::Submit([data = std::weak_ptr(data_)] {
        // A clip that is gone before its turn costs no work.
        if (const auto wanted = data.lock()) wanted->Make();
    });
}

bool SoundClip::IsReady() const { return data_->ready; }

const std::vector<int16_t>& SoundClip::Samples() const {
    data_->Make();
    return data_->samples;
}
