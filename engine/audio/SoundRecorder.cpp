/*
 * Swaps the sound system's device for a loopback one as long as the recorder lives, hands out its
 * mix on request, and reopens the speakers afterwards only if they were open before.
 */
#include "engine/audio/SoundRecorder.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSystem.h"
#include "engine/audio/Wav.h"
#include "engine/core/Services.h"
#include "engine/storage/Files.h"

SoundRecorder::SoundRecorder() : hadSpeakers_(Mixer::HasSpeakers()) {
    // Only one device may exist at a time, so the old one is destroyed before the loopback one is
    // opened.
    Service<SoundSystem>().SetDevice(nullptr);
    Service<SoundSystem>().SetDevice(SoundDevice::OpenLoopback(kRate));
}

SoundRecorder::~SoundRecorder() {
    Service<SoundSystem>().SetDevice(nullptr);
    if (hadSpeakers_) Mixer::OpenSpeakers();
}

std::vector<float> SoundRecorder::Take() {
    SoundDevice* device = Service<SoundSystem>().Device();
    return device ? device->TakeRecording() : std::vector<float>();
}

Status SoundRecorder::Save(const std::filesystem::path& file) {
    if (!Service<SoundSystem>().Device()) return Fail("The sound library cannot record.");
    return Files::Write(file, EncodeWav(ToSixteenBits(Take()), kChannels, kRate));
}
