/*
 * Keeps a slot per pointer, with the mouse in its own and fingers in reusable ones, and collects
 * the events since BeginFrame.
 */
#pragma once

#include <SDL_events.h>

#include <vector>

#include "engine/input/Input.h"

/// Turns the mouse and the fingers into one ordered list of pointer events a frame.
class Pointers {
public:
    void SetScreen(Vec2 pixels, float pixelsPerPoint);
    Vec2 ScreenSize() const { return screen_; }
    float PixelsPerPoint() const { return pixelsPerPoint_; }

    void BeginFrame() { events_.clear(); }
    void MoveMouse(Vec2 point);
    void PressMouse(Vec2 point, bool down);
    void Touch(const SDL_TouchFingerEvent& event);
    void CancelAll();

    Vec2 MousePosition() const { return pointers_[PointerEvent::kMouse].position; }
    // The view is valid until the next event is recorded or the frame begins.
    std::span<const PointerEvent> Events() const { return events_; }

private:
    struct Pointer {
        bool down = false;
        Vec2 position;
        // Identifies the finger only while `down` is set.
        std::pair<SDL_TouchID, SDL_FingerID> finger;
    };

    // Flips the y axis: at 2 pixels per point and a height of 720, (100, 50) becomes (200, 620).
    Vec2 FromPoint(Vec2 point) const { return {point.x * pixelsPerPoint_, screen_.y - point.y * pixelsPerPoint_}; }
    int FreeFinger();
    void Report(PointerEvent::Phase phase, int id, Vec2 position);

    Vec2 screen_{1280, 720};
    float pixelsPerPoint_ = 1;
    // Starts with the mouse's slot, so MousePosition works before any event.
    std::vector<Pointer> pointers_{1};  ///< by id
    std::vector<PointerEvent> events_;
};
