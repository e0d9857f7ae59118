/*
 * Samples the curves of one state at a time and writes the values onto scene objects. Play picks
 * the state and Restart rewinds the clock; after that OnFrame adds real frame time while playing_
 * holds, and Show samples, loops or stops. Scale, angle and alpha are overwritten outright, but X
 * and Y go through shifts_ as differences.
 */
#include "engine/ui/StateAnimation.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetGroup.h"

void StateAnimation::Play(std::string_view name) {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) return Log::Warning("{} has no state '{}'.", Description(), name);
    current_ = found - states.begin();
    Restart();
}

void StateAnimation::Restart() {
    time_ = 0;
    Show();
}

void StateAnimation::OnEnable() {
    if (!playOnEnable) return;
    current_ = 0;
    Restart();
}

void StateAnimation::OnFrame() {
    if (!playing_) return;
    time_ += Clock::RealFrameTime();
    Show();
}

void StateAnimation::Show() {
    // Cleared first, so that a current_ beyond the list, as when there are no states, leaves the
    // animation stopped.
    playing_ = false;
    if (current_ >= states.size()) return;
    const State& state = states[current_];
    float length = 0;
    for (const Track& track : state.tracks)
        if (!track.curve.keys.empty()) length = std::max(length, track.curve.keys.back().time);

    if (state.loop && length > 0) time_ = Wrap(time_, length);
    // The frame that passes the end still applies the tracks below, at a time past every last key.
    playing_ = state.loop || time_ < length;
    for (const Track& track : state.tracks)
        if (SceneObject* object = track.target.Id() ? track.target.Get() : &Object())
            Apply(*object, track.property, track.curve.Evaluate(time_));
}

void StateAnimation::Apply(SceneObject& object, Property property, float value) {
    switch (property) {
        case Property::Scale: return object.SetLocalScale(Vec3(value));
        case Property::Angle: return object.SetLocalEuler({0, 0, value});
        case Property::X: return ShiftAlong(object, 0, value);
        case Property::Y: return ShiftAlong(object, 1, value);
        case Property::Alpha:
            if (auto* group = object.Get<WidgetGroup>())
                group->alpha = value;
            else if (auto* graphic = object.Get<Graphic>())
                graphic->color.a = value;
    }
}

void StateAnimation::ShiftAlong(SceneObject& object, int axis, float distance) {
    auto shift = std::ranges::find_if(shifts_, [&](const Shift& known) { return known.object == &object; });
    if (shift == shifts_.end()) shift = shifts_.insert(shift, {&object, {}});
    Vec3 position = object.LocalPosition();
    // Only the change since the last call is added: with 10 stored and 14 asked for, the object
    // moves by 4, and what layout added meanwhile stays.
    position[axis] += distance - std::exchange(shift->by[axis], distance);
    object.SetLocalPosition(position);
}
