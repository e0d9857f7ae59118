/*
 * Files each component under its class, in one list of all and one of those running, and walks the
 * running lists to call the per-frame hooks. A first-frame queue is emptied before each hook.
 * Hooks may enable or stop components in mid-walk, so stopping only leaves a null, which Compact
 * removes later.
 */
#include "engine/scene/ComponentIndex.h"

#include "engine/scene/SceneObject.h"

ComponentIndex::Class& ComponentIndex::ClassOf(const Component& component) {
    const ComponentType& type = component.Type();
    // Growing a deque at its end leaves its elements where they are, which the pointers in
    // classesByHook_ depend on.
    if (type.index >= classes_.size()) classes_.resize(type.index + 1);
    Class& entry = classes_[type.index];
    if (!std::exchange(entry.type, &type)) hasNewClass_ = true;
    return entry;
}

void ComponentIndex::Add(Component& component) {
    auto& all = ClassOf(component).all;
    component.placeInAll_ = all.size();
    all.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    auto& all = ClassOf(component).all;
    // The last entry fills the hole, so removal takes constant time but loses the order; Find
    // sorts by id for that reason. The component's place must be current here.
    all.back()->placeInAll_ = component.placeInAll_;
    all[component.placeInAll_] = all.back();
    all.pop_back();
}

void ComponentIndex::SetRunning(Component& component, bool running) {
    Class& entry = ClassOf(component);
    if (!running) {
        entry.running[component.placeInRunning_] = nullptr;
        entry.hasGaps = true;
        return;
    }
    component.placeInRunning_ = entry.running.size();
    entry.running.push_back(&component);
    // A class without the hook counts as done at once; otherwise Run would pass over its
    // components.
    if (!entry.type->overrides[ComponentType::FirstFrame]) component.hadFirstFrame_ = true;
    if (!component.hadFirstFrame_) awaitingFirstFrame_.emplace_back(&component);
}

std::vector<Component*> ComponentIndex::Find(const std::function<bool(const Component&)>& isOfClass,
                                             bool inactiveToo) const {
    std::vector<Component*> found;
    for (const Class& entry : classes_) {
        // All entries share one class, so the first answers for the rest.
        if (entry.all.empty() || !isOfClass(*entry.all.front())) continue;
        for (Component* component : entry.all)
            if (inactiveToo || component->Object().IsActive()) found.push_back(component);
    }
    std::ranges::sort(found, {}, &Component::Id);
    return found;
}

void ComponentIndex::RunFirstFrames() {
    while (!awaitingFirstFrame_.empty()) {
        // The queue is taken away whole, since hooks may enable more components; those form the
        // next batch.
        auto batch = std::exchange(awaitingFirstFrame_, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, [](auto& a, auto& b) { return a->Type().RunsBefore(b->Type()); });
        // An earlier hook in the batch may have destroyed or disabled this one. If disabled, it
        // queues again when next enabled.
        for (Component* component : batch)
            if (component && component->enableHookRan_ && !std::exchange(component->hadFirstFrame_, true))
                component->OnFirstFrame();
    }
}

void ComponentIndex::Run(ComponentType::Hook hook) {
    RunFirstFrames();
    if (std::exchange(hasNewClass_, false)) SortClassesByHook();

    void (Component::*const call)() = hook == ComponentType::PhysicsStep ? &Component::OnPhysicsStep
                                      : hook == ComponentType::Frame     ? &Component::OnFrame
                                                                         : &Component::OnLateFrame;
    // The count is fixed beforehand and the list read by index, as a hook may append to it.
    // Components added to this class meanwhile wait for a later run.
    for (Class* entry : classesByHook_[hook])
        for (size_t i = 0, count = entry->running.size(); i < count; ++i)
            if (Component* component = entry->running[i]; component && component->hadFirstFrame_) (component->*call)();
}

void ComponentIndex::SortClassesByHook() {
    for (size_t hook = 0; hook < classesByHook_.size(); ++hook) {
        auto& list = classesByHook_[hook];
        list.clear();
        for (Class& entry : classes_)
            if (entry.type && entry.type->overrides[hook]) list.push_back(&entry);
        std::ranges::sort(list, [](Class* a, Class* b) { return a->type->RunsBefore(*b->type); });
    }
}

void ComponentIndex::Compact() {
    for (Class& entry : classes_) {
        if (!std::exchange(entry.hasGaps, false)) continue;
        std::erase(entry.running, nullptr);
        for (size_t i = 0; i < entry.running.size(); ++i) entry.running[i]->placeInRunning_ = i;
    }
}
