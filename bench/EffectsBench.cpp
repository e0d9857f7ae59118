#include "bench/Bench.h"
#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "tests/kit/PlainCar.h"
#include "tests/kit/TestWorld.h"

namespace {

double MicrosecondsPerFrame(TestWorld& test) {
    constexpr int kFrames = 6000;
    test.Advance(2);
    const double start = Bench::ThreadSeconds();
    for (int i = 0; i < kFrames; ++i) test.Frame();
    return (Bench::ThreadSeconds() - start) / kFrames * 1e6;
}

}  // namespace

BENCH(effects) {
    TestWorld test;
    RegisterContent({});
    AddGround();
    for (int i = 0; i < 10; ++i)
        Resources::Load<Template>("Player Vehicles/Coupe")->Instantiate({.pose = Pose{kRight * (5.f * i)}});
    const double withEffects = MicrosecondsPerFrame(test);

    for (const char* name : {"Motra_Lights", "Motra_Light", "Motra_Nos", "Motra_FuelTank", "Motra_Exhaust",
                             "Motra_Particles", "Motra_WheelBlur", "Motra_Visual_Dashboard", "ParticleEmitter"})
        for (Component* effect : Scenes::FindAllOfClass(name, Search::ActiveOnly)) effect->SetEnabled(false);
    fmt::print("ten idling cars: {:.0f} us a frame, {:.0f} us without their lights and effects\n", withEffects,
               MicrosecondsPerFrame(test));
}
