/*
 * Times sound work on the calling thread: first synthesising the clips, then world frames with 600
 * looping sources, without and with a recorder. The sources stay in place for both frame runs, so
 * the two averages can be compared.
 */
#include "bench/Bench.h"
#include "content/sound/Sounds.h"
#include "engine/audio/SoundRecorder.h"
#include "engine/audio/SoundSource.h"
#include "engine/storage/Resources.h"
#include "tests/kit/TestWorld.h"

BENCH(sound) {
    constexpr int kSources = 600, kFrames = 600;
    TestWorld world;
    RegisterSounds();
    // Prints the mean per repeat, so a single slow frame is not visible in the result.
    const auto time = [](std::string_view what, int repeats, auto work) {
        const double start = Bench::ThreadSeconds();
        for (int i = 0; i < repeats; ++i) work();
        fmt::print("{}: {:.3f} ms\n", what, (Bench::ThreadSeconds() - start) * 1000 / repeats);
    };
    for (const char* folder : {"Sounds", "Music"})
        time(fmt::format("synthesising all of {}", folder), 1, [&] {
            for (const auto& clip : Resources::LoadFolder<SoundClip>(folder)) clip->Samples();
        });

    // Two metres apart, so that the nearest 25 are within earshot.
    for (int i = 0; i < kSources; ++i) {
        SoundSource& source = SceneObject::Create("Source").Add<SoundSource>();
        source.Object().SetPosition({0, 0, 2.f * i});
        source.clip = Resources::Load<SoundClip>("Sounds/TrafficLightOn");
        // Looping keeps the sources playing through both runs of 600 frames.
        source.loop = true;
        source.pitch = 0.8f;
        source.spatialBlend = 1;
        // At 2 m spacing, sources 0 to 24 lie at 0 to 48 m, inside this range.
        source.maxDistance = 50;
        source.Play();
    }
    time("a frame of 600 sources with no device", kFrames, [&] { world.Frame(); });
    // Must come after the first frame run, which is the one without a device.
    const SoundRecorder recorder;
    time("the same with 25 audible, mixing included", kFrames, [&] { world.Frame(); });
}
