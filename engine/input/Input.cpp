/*
 * Passes each call on to the one InputSystem, which Service creates on the first call. Key queries
 * turn the name into a control and read its state, and pointer, typing and tilt calls go to the
 * part that keeps them. Nothing is stored here, so the answers change only as that system does.
 */
#include "engine/input/Input.h"

#include "engine/core/Services.h"
#include "engine/input/internal/InputSystem.h"

namespace Input {
namespace {

InputSystem& Devices() { return Service<InputSystem>(); }

}  // namespace

// Any value above 0 counts as held, without the press point. An intercepted key has value 0 and so
// reads as not held.
bool KeyHeld(std::string_view key) { return Devices().controls.Value(Devices().KeyNamed(key)) > 0; }
bool KeyPressed(std::string_view key) { return Devices().controls.WasPressed(Devices().KeyNamed(key)); }
bool KeyReleased(std::string_view key) { return Devices().controls.WasReleased(Devices().KeyNamed(key)); }

float Wheel() { return Devices().wheel; }
Vec2 MousePosition() { return Devices().pointers.MousePosition(); }
std::span<const PointerEvent> PointerEvents() { return Devices().pointers.Events(); }

bool IsTouchDevice() {
    // Held as a view so that == compares the characters and not the pointers.
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

void CaptureKeys(Tracked& field) { Devices().SetTypist(&field); }
void ReleaseKeys(const Tracked& field) {
    // Fields may let go in any order, so only the current typist may clear the capture.
    if (Devices().Typist() == &field) Devices().SetTypist(nullptr);
}
bool AreKeysCaptured() { return Devices().Typist(); }
std::span<const TypingEvent> Typing() { return Devices().typing; }

bool HasTilt() { return Devices().tilt.Exists(); }
void SetTiltEnabled(bool enabled) { Devices().tilt.SetEnabled(enabled); }
bool IsTiltEnabled() { return Devices().tilt.IsEnabled(); }
Vec3 Tilt() { return Devices().tilt.Gravity(); }

void OpenDevices() { Devices().OpenDevices(); }
void SetScreen(Vec2 pixels, float pixelsPerPoint) { Devices().pointers.SetScreen(pixels, pixelsPerPoint); }
void Handle(const SDL_Event& event) { Devices().Queue(event); }

}  // namespace Input
