/*
 * Turns the body's interpolation off after one step and on after the next, while the body exists.
 */
#include "vehicle/Scripts/Vehicle/Motra_WheelCamera.h"

#include "engine/physics/Body.h"

Routine Motra_WheelCamera::RestartInterpolation() {
    const Ref<Body> body = Object().Get<Body>();
    for (int step = 0; step < 2 && body; ++step) {
        co_await NextStep();
        if (body) body->interpolate = step > 0;
    }
}
