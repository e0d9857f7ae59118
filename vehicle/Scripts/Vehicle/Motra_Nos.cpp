/*
 * Spends and refills the boost time in `timer` by the frame, and multiplies the engine's torque in
 * each physics step while `nosInUse` is set.
 */
#include "vehicle/Scripts/Vehicle/Motra_Nos.h"

#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

void Motra_Nos::Reload() {
    nosInUse = false;
    regenerateTimer = 0;
    timer = durationTime;
    amount = 1;
}

void Motra_Nos::OnFrame() {
    const Motra_Engine* engine = Car().Engine();
    if (!engine) return;
    // Draining comes first: it restarts the rest period, which `Regenerate` then checks.
    Drain(engine->engineRunning);
    Regenerate();
    // Refilling can overshoot, so the clamp must precede the share: 1.5 s of 3 gives 0.5.
    timer = Clamp(timer, 0, durationTime);
    amount = SafeDivide(timer, durationTime);
}

// The engine spends its multiplier in each step. Boosting by the frame would compound on a fast display.
void Motra_Nos::OnPhysicsStep() {
    if (Motra_Engine* engine = nosInUse ? Car().Engine() : nullptr) engine->Multiply(torqueMultiplier);
}

void Motra_Nos::Drain(bool engineRunning) {
    const bool wanted = engineRunning && Car().nosInput_P >= 0.5f && Car().throttleInput_V >= 0.5f;
    if (wanted && timer > 0) {
        regenerateTimer = 0;
        timer = std::max(0.f, timer - Clock::FrameTime());
    }
    // Tested again after draining, so the boost ends in the frame that empties the bottle.
    nosInUse = wanted && timer > 0;
}

void Motra_Nos::Regenerate() {
    if (regenerateTimer < regenerateTime) regenerateTimer += Clock::FrameTime();
    if (regenerateTimer >= regenerateTime) timer += Clock::FrameTime() * regenerateRate;
}
