/*
 * Measures the processor time that one frame of the widget gallery costs in three cases: idle,
 * idle but painted, and painted while a slider changes in each frame. All three run in the same
 * world, one after another.
 */
#include "bench/Bench.h"
#include "content/cars/CarModel.h"
#include "content/ui/Kit.h"
#include "content/ui/WidgetGallery.h"
#include "engine/scene/Scenes.h"
#include "tests/kit/TestWorld.h"

BENCH(widgets) {
    TestWorld world;
    AddCarShapes();
    BuildWidgetGallery();
    Canvas& canvas = *Scenes::FindByName("Gallery")->Get<Canvas>();
    Slider& speed = *Scenes::Find<Slider>();
    // This first paint falls outside the timed loops.
    const Overlay& overlay = canvas.Paint();
    fmt::print("the gallery: {} triangles in {} draw call\n", overlay.indices.size() / 3, overlay.batches.size());

    const auto measure = [&](const char* what, bool draw, bool change) {
        constexpr int kFrames = 2000;
        const double start = Bench::ThreadSeconds();
        for (int frame = 0; frame < kFrames; ++frame) {
            // The value runs from 0 to 239 and starts over, so it differs from one frame to the
            // next.
            if (change) speed.SetValue(frame % 240);
            world.Frame();
            if (draw) canvas.Paint();
        }
        // A total of 0.05 s over 2000 frames prints as 25.0 us.
        fmt::print("{}: {:.1f} us a frame\n", what, (Bench::ThreadSeconds() - start) / kFrames * 1e6);
    };
    measure("unchanged, not drawn", false, false);
    measure("unchanged, drawn", true, false);
    measure("slider and dial moving, drawn", true, true);
}
