/*
 * Runs the frame as a fixed sequence of phases over systems, components and routines, and takes
 * the world down at its end. Systems join the current world's list in their constructor and leave
 * it in their destructor, so the world must outlive them. Deferred destroys are collected and
 * carried out near the end of the frame; released objects are freed as its last step, because code
 * earlier in the frame may still hold pointers to them.
 */
#include "engine/scene/World.h"

#include <cassert>

#include "engine/core/Services.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

System::System(Rank rank) : rank_(rank) {
    auto& systems = World::Current().systems_;
    // upper_bound places a system behind those of equal rank, so equals run in the order they were
    // made.
    systems.insert(std::ranges::upper_bound(systems, rank, {}, &System::GetRank), this);
}

System::~System() { std::erase(World::Current().systems_, this); }

World::World() : components_(std::make_unique<ComponentIndex>()), routines_(std::make_unique<Scheduler>()) {
    assert(!current_ && "there is one world at a time");
    current_ = this;
    Clock::now_ = {};
}

World::~World() {
    End();
    // Cleared only after End, because systems that end with the services still reach their list
    // through Current.
    current_ = nullptr;
}

void World::End() {
    if (std::exchange(ended_, true)) return;
    TellRunning(&Component::OnAppQuit);
    DestroyRoots(true);
    while (!templates_.empty()) DestroyNow(templates_.back());
    FreeReleased();
    Preferences::Save();
    // Flush waits for queued background writes, so it follows the hooks and the save, which may
    // queue some.
    Files::Flush();
    Services::EndAll();
}

template <class... Args>
void World::RunSystems(void (System::*phase)(Args...), Args... args) {
    // A system may be made, and inserted before this one, during the call.
    for (auto at = systems_.begin(); at != systems_.end();) {
        System* system = *at;
        (system->*phase)(args...);
        // An insertion invalidates the iterator, so the place is searched anew. A new system that
        // landed further on still gets this phase; one that landed earlier misses it.
        at = std::ranges::find(systems_, system) + 1;
    }
}

template <class... Args>
void World::TellRunning(void (Component::*hook)(Args...), Args... args) {
    for (Component* component : Scenes::FindAll<Component>())
        if (component->IsRunning()) (component->*hook)(args...);
}

void World::RunFrame(double realSeconds, bool draw) {
    Clock::BeginFrame(realSeconds);
    Files::Poll();
    RunSystems(&System::OnFrameStart);
    components_->RunFirstFrames();
    RunPhysicsSteps();
    components_->Run(ComponentType::Frame);
    routines_->ResumeInFrame();
    components_->Run(ComponentType::LateFrame);
    RunSystems(&System::OnLateFrame);
    if (draw) RunSystems(&System::OnDraw);
    routines_->ResumeAtEndOfFrame();
    DestroyDue();
    Scenes::LoadRequested();
    RunSystems(&System::OnFrameEnd);
    Preferences::Save();
    components_->Compact();
    FreeReleased();
}

void World::RunPhysicsSteps() {
    if (Clock::IsStepDue()) RunSystems(&System::OnStepsBegin);
    while (Clock::IsStepDue()) {
        Clock::BeginStep();
        components_->Run(ComponentType::PhysicsStep);
        RunSystems(&System::OnStep, Clock::FrameTime());
        routines_->ResumeAfterStep();
        Clock::EndStep();
    }
    RunSystems(&System::OnStepsDone);
}

void World::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) TellRunning(&Component::OnAppPause, paused);
}

void World::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) TellRunning(&Component::OnAppFocus, focused);
}

size_t World::ObjectCount() const {
    size_t count = 0;
    // Each turn takes one object off the stack and puts its children on. A root with two children
    // gives stack sizes 1, 2, 1, 0 and a count of 3.
    for (std::vector<SceneObject*> open = roots_; !open.empty(); ++count) {
        const auto& children = open.back()->Children();
        open.pop_back();
        open.insert(open.end(), children.begin(), children.end());
    }
    return count;
}

void World::DestroyLater(Tracked& target, double delay) {
    // At game time 10, a delay of 2 is due at 12; without a delay, 0 makes the entry due at the
    // next DestroyDue.
    doomed_.push_back({&target, delay > 0 ? Clock::GameTime() + delay : 0});
}

void World::DestroyDue() {
    // Destroying may run hooks that add entries, so the loop goes by index and reads the size anew
    // each turn.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].due > Clock::GameTime()) continue;
        Tracked* target = doomed_[i].target;
        if (auto* object = dynamic_cast<SceneObject*>(target))
            DestroyNow(object);
        else
            DestroyNow(static_cast<Component*>(target));
    }
    std::erase_if(doomed_, [](const Doomed& entry) { return !entry.target; });
}

void World::DestroyRoots(bool keptToo) {
    // Every disable hook runs while everything still exists. Hooks may make new objects, hence the rounds.
    for (;;) {
        std::vector<SceneObject*> leaving = roots_;
        std::erase_if(leaving, [keptToo](SceneObject* root) { return root->keptAcrossLoads_ && !keptToo; });
        if (leaving.empty()) return;

        std::vector<Component*> running;
        for (SceneObject* root : leaving)
            for (Component* component : root->GetAllInChildren<Component>()) running.push_back(component);
        // Components with an order above kEngineOrder come first, each group keeping its own
        // order, so they are disabled before the rest.
        std::ranges::stable_partition(running, [](Component* c) { return c->Type().order > Component::kEngineOrder; });
        for (Component* component : running) {
            component->dying_ = true;
            component->StopRoutines();
            component->RunEnableOrDisable();
        }
        for (Component* component : running) component->RunDestroy();
        for (SceneObject* root : leaving) DestroyNow(root);
    }
}

void World::FreeReleased() {
    // The list is emptied before anything is freed, so a release made by a destructor goes into a
    // new list and waits for the next call.
    for (const Tracked* destroyed : std::exchange(released_, {})) owned_.erase(destroyed);
}
