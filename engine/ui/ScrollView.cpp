/*
 * Keeps the scroll offset in the content's own position, clamped between 0 and Travel, with
 * Direction giving the sign. Drags move the content at once and add up their distance; OnLateFrame
 * turns that into a speed while held, lets the speed carry the content on after release, and then
 * updates the thumb.
 */
#include "engine/ui/ScrollView.h"

namespace {
constexpr float kUnitsPerNotch = 64;
constexpr float kFriction = 4;          // per second
constexpr float kSpeedFollowRate = 20;  // per second
constexpr float kRestingSpeed = 5;      // units a second
constexpr float kShortestThumb = 0.1f;  // of the bar
constexpr float kThumbReach = 8;        // units
}  // namespace

float ScrollView::Offset() { return content ? content->Position()[Axis()] * Direction() : 0; }

// Ends a fling, which would otherwise carry the content on from the new place.
void ScrollView::SetOffset(float offset) {
    speed_ = 0;
    MoveTo(offset);
}

float ScrollView::Progress() { return Travel() > 0 ? Clamp01(Offset() / Travel()) : 1; }

void ScrollView::CenterOn(Widget& row) {
    const Vec2 center = row.LocalRect().Center();
    const Vec2 seen = Object().ToLocal(row.Object().ToWorld({center, 0}));
    // A vertical row whose centre is 50 units below the middle of the view adds 50 to the offset.
    SetOffset(Offset() + (GetWidget().LocalRect().Center() - seen)[Axis()] * Direction());
}

void ScrollView::OnCreate() { GetWidget().clipsChildren = true; }

void ScrollView::OnLateFrame() {
    const float dt = Clock::RealFrameTime(), dragged = std::exchange(draggedThisFrame_, 0);
    if (held_ && dt > 0) {
        // Eases towards the drag's speed to smooth uneven frames: 10 units in 0.01 s is 1000 a
        // second, and from rest the speed becomes 200.
        speed_ = Lerp(speed_, dragged / dt, kSpeedFollowRate * dt);
    } else {
        speed_ = std::abs(speed_) < kRestingSpeed ? 0 : speed_ * std::exp(-kFriction * dt);
        MoveTo(Offset() + speed_ * dt);  // also when the content has shrunk
    }
    ShowThumb();
}

void ScrollView::OnDisable() {
    // A stopped component gets no OnDragEnd, so the hold must end here.
    held_ = false;
    speed_ = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    held_ = true;
    speed_ = 0;
    heldByThumb_ = event.id == PointerEvent::kMouse && thumb &&
                   thumb->LocalRect().Inset(-kThumbReach).Contains(thumb->FromScreen(event.position - event.delta));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 moved = GetWidget().FromScreen(event.position) - GetWidget().FromScreen(event.position - event.delta);
    const float distance = moved[Axis()] * Direction();
    // The thumb moves against the content and by less: with a view of 200 and a travel of 600, one
    // unit of the pointer scrolls four. The distance is not added up for the speed, so letting go
    // of the thumb starts no fling.
    if (heldByThumb_) return MoveTo(Offset() - distance * (1 + Travel() / GetWidget().Size()[Axis()]));
    draggedThisFrame_ += distance;
    MoveTo(Offset() + distance);
}

void ScrollView::OnWheel(float notches) { SetOffset(Offset() - notches * kUnitsPerNotch); }

float ScrollView::Travel() { return content ? std::max((content->Size() - GetWidget().Size())[Axis()], 0.f) : 0; }

void ScrollView::MoveTo(float offset) {
    if (!content) return;
    Vec2 position = content->Position();
    position[Axis()] = Clamp(offset, 0, Travel()) * Direction();
    content->SetPosition(position);
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    const float travel = Travel(), view = GetWidget().Size()[Axis()];
    const bool needed = travel > 0.5f;
    thumb->Object().SetActive(needed);
    if (!needed) return;

    const float length = std::max(view / (view + travel), kShortestThumb);
    Vec2 min(0), max(1);
    // Vertical anchors count from the bottom, hence the reversal. With a length of 0.25 and
    // progress 0, the thumb spans 0.75 to 1.
    min[Axis()] = (horizontal ? Progress() : 1 - Progress()) * (1 - length);
    max[Axis()] = min[Axis()] + length;
    thumb->SetAnchors(min, max);
}
