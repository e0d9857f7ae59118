/*
 * Runs a component's life: creation, enabling, disabling and destruction, each as a check of flags
 * followed by a hook. It also ties routines and timed calls to their component and keeps the
 * registry of class names. Enabling goes through the World's component index, which is told of a
 * change before the hook runs.
 */
#include "engine/scene/Component.h"

#include <set>

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace {

// A static inside the function is built on first use, so class declarations that run during static
// initialisation in other files find it ready.
std::set<std::string_view>& DeclaredClasses() {
    static std::set<std::string_view> names{Component::kClassName};
    return names;
}

void ListFieldsOf(const ComponentType& type, Component& component, FieldList& list) {
    if (type.base) ListFieldsOf(*type.base, component, list);
    if (type.listOwnFields) type.listOwnFields(component, list);
}

Routine CallAfter(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallEvery(double firstDelay, double period, std::function<void()> call) {
    // Counting from the due time and not from the call keeps the beat from drifting. Missed beats
    // are dropped: with a period of 1, a call due at 5 but made at 8.5 is followed by one due at
    // 8.5, then 9.5.
    for (double due = Clock::GameTime() + firstDelay;; due = std::max(due + period, Clock::GameTime())) {
        co_await Seconds(due - Clock::GameTime());
        call();
    }
}

}  // namespace

bool ComponentType::Declare(std::string_view className) { return DeclaredClasses().insert(className).second; }
bool ComponentType::IsDeclared(std::string_view className) { return DeclaredClasses().contains(className); }

size_t ComponentType::NextIndex() {
    static size_t count = 0;
    return count++;
}

std::string Component::Path() const { return object_->Path(); }
std::string Component::Description() const { return fmt::format("{} ({})", object_->name, type_->name); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RunEnableOrDisable();
}

bool Component::IsRunning() const { return enabled_ && !dying_ && object_->IsAwake(); }

FieldList Component::Fields() {
    FieldList list;
    ListFieldsOf(*type_, *this, list);
    return list;
}

RoutineHandle Component::Start(Routine routine) {
    if (dying_ || !object_->IsAwake()) return {};
    // Never reset; it lets components that have started no routine skip the scheduler when
    // stopping.
    startedRoutines_ = true;
    return World::Current().Routines().Start(*this, std::move(routine), false);
}

RoutineHandle Component::After(double seconds, std::function<void()> call) {
    if (!IsAlive()) return {};
    startedRoutines_ = true;
    return World::Current().Routines().Start(*this, CallAfter(seconds, std::move(call)), true);
}

RoutineHandle Component::Every(double firstDelay, double period, std::function<void()> call) {
    if (!IsAlive()) return {};
    startedRoutines_ = true;
    return World::Current().Routines().Start(*this, CallEvery(firstDelay, period, std::move(call)), true);
}

void Component::StopRoutines() {
    if (startedRoutines_) World::Current().Routines().Stop(*this, false);
}

void Component::CancelTimedCalls() {
    if (startedRoutines_) World::Current().Routines().Stop(*this, true);
}

// Each of these sets its flag before it calls the hook, so that the hook may start the next change at once.

void Component::RunCreate() {
    if (created_ || dying_ || !object_->IsAwake()) return;
    created_ = true;
    OnCreate();
}

void Component::RunEnableOrDisable() {
    // Compared with the last hook run, not with the last request, so repeated calls do nothing and
    // OnDisable only follows an OnEnable.
    const bool running = created_ && IsRunning();
    if (running == enableHookRan_) return;
    enableHookRan_ = running;
    World::Current().Components().SetRunning(*this, running);
    running ? OnEnable() : OnDisable();
}

void Component::RunDestroy() {
    // Set first because it makes IsRunning false, so the next line runs the disable hook if one is
    // owed.
    dying_ = true;
    RunEnableOrDisable();
    if (!std::exchange(destroyHookRan_, true) && created_) OnDestroy();
}
