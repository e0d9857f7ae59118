#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

/// The scene's components by class: what searches read and what the per-frame hooks walk. Internal to the engine.
class ComponentIndex {
public:
    void Add(Component& component);
    void Remove(Component& component);
    void SetRunning(Component& component, bool running);

    /// In order of creation.
    std::vector<Component*> Find(const std::function<bool(const Component&)>& isOfClass, bool inactiveToo) const;

    void RunFirstFrames();
    void Run(ComponentType::Hook hook);
    /// Closes the gaps that stopped components left. Not while a hook runs.
    void Compact();

private:
    struct Class {
        const ComponentType* type = nullptr;
        std::vector<Component*> all;
        std::vector<Component*> running;  ///< in order of enabling; null where one has stopped
        bool hasGaps = false;
    };

    Class& ClassOf(const Component& component);
    void SortClassesByHook();

    std::deque<Class> classes_;  ///< by type index
    std::array<std::vector<Class*>, ComponentType::HookCount> classesByHook_;
    bool hasNewClass_ = false;
    std::vector<Ref<Component>> awaitingFirstFrame_;
};
