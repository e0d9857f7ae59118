/*
 * Converts mouse and finger positions to pixels from the bottom left and records what happens to
 * them as events. The changes go through Report, which updates the pointer's stored state along
 * with the list. Events that do not fit the stored state, such as a second press or the release of
 * an unknown finger, add no press or release.
 */
#include "engine/input/internal/Pointers.h"

using Phase = PointerEvent::Phase;

void Pointers::SetScreen(Vec2 pixels, float pixelsPerPoint) {
    screen_ = pixels;
    pixelsPerPoint_ = pixelsPerPoint;
}

void Pointers::MoveMouse(Vec2 point) {
    if (FromPoint(point) != MousePosition()) Report(Phase::Move, PointerEvent::kMouse, FromPoint(point));
}

void Pointers::PressMouse(Vec2 point, bool down) {
    // Moving first puts the press at its true place, with a delta of zero.
    MoveMouse(point);
    if (pointers_[PointerEvent::kMouse].down != down)
        Report(down ? Phase::Down : Phase::Up, PointerEvent::kMouse, MousePosition());
}

void Pointers::Touch(const SDL_TouchFingerEvent& event) {
    const std::pair finger(event.touchId, event.fingerId);
    // SDL gives fractions from the top left: y = 0.25 on a height of 720 becomes 540.
    const Vec2 position = Vec2(event.x, 1 - event.y) * screen_;
    for (int id = 1; id < std::ssize(pointers_); ++id) {
        // A slot that is not down still holds its last finger, which must not match.
        if (!pointers_[id].down || pointers_[id].finger != finger) continue;
        if (position != pointers_[id].position) Report(Phase::Move, id, position);
        if (event.type == SDL_FINGERUP) Report(Phase::Up, id, position);
        return;
    }
    // Motion and release are ignored for a finger that was cancelled or whose press was
    // intercepted.
    if (event.type != SDL_FINGERDOWN) return;
    const int id = FreeFinger();
    // Storing the position first keeps the distance from the slot's previous finger out of the
    // delta.
    pointers_[id] = {.position = position, .finger = finger};
    Report(Phase::Down, id, position);
}

void Pointers::CancelAll() {
    for (int id = 0; id < std::ssize(pointers_); ++id)
        if (pointers_[id].down) Report(Phase::Cancel, id, pointers_[id].position);
}

// Reuses the lowest free slot from 1 upwards, and adds one when all are down.
int Pointers::FreeFinger() {
    int id = 1;
    while (id < std::ssize(pointers_) && pointers_[id].down) ++id;
    if (id == std::ssize(pointers_)) pointers_.emplace_back();
    return id;
}

void Pointers::Report(Phase phase, int id, Vec2 position) {
    Pointer& pointer = pointers_[id];
    // The delta needs the old position, so this comes before the update.
    events_.push_back({phase, id, position, position - pointer.position});
    pointer.position = position;
    if (phase != Phase::Move) pointer.down = phase == Phase::Down;
}
