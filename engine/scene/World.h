#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

class ComponentIndex;
class Scheduler;

/// Owns every object and runs the frame. There is one at a time; its end is the end of all objects and services.
class World {
public:
    World();
    ~World();
    static World& Current() { return *current_; }
    static bool Exists() { return current_; }

    /// Input and network; physics steps; frame hooks; routines; late hooks; layout; drawing; end-of-frame routines;
    /// deferred destroys; a requested scene load.
    void RunFrame(double realSeconds, bool draw = false);

    /// The platform reports these; the running components are told of each change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }

    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// What the end of the world does, once: every object goes, and the player's files are written. For a process that
    /// must end where it stands, without returning to its frame.
    void End();

    /// Objects in the scene, active or not.
    size_t ObjectCount() const;

    ComponentIndex& Components() { return *components_; }
    Scheduler& Routines() { return *routines_; }

private:
    friend class SceneObject;
    friend class Scenes;
    friend class System;
    friend void Destroy(SceneObject* object, double delay);
    friend void Destroy(Component* component, double delay);

    struct Doomed {
        Ref<Tracked> target;
        double due;
    };

    template <class T>
    T& Adopt(std::unique_ptr<T> made) {
        T& adopted = *made;
        owned_.emplace(&adopted, std::move(made));
        return adopted;
    }
    /// Frees it at the end of the frame.
    void Release(const Tracked& destroyed) { released_.push_back(&destroyed); }
    void FreeReleased();
    SceneObject::State StateOfNewRoots() const {
        return buildingScene_ ? SceneObject::State::Unfinished : SceneObject::State::Live;
    }

    void RunPhysicsSteps();
    template <class... Args>
    void RunSystems(void (System::*phase)(Args...), Args... args);
    template <class... Args>
    void TellRunning(void (Component::*hook)(Args...), Args... args);
    void DestroyLater(Tracked& target, double delay);
    void DestroyDue();
    void DestroyRoots(bool keptToo);

    static inline World* current_ = nullptr;

    std::unordered_map<const Tracked*, std::unique_ptr<Tracked>> owned_;
    std::vector<const Tracked*> released_;
    std::vector<SceneObject*> roots_, templates_;
    std::vector<Doomed> doomed_;
    std::vector<System*> systems_;
    std::unique_ptr<ComponentIndex> components_;
    std::unique_ptr<Scheduler> routines_;
    bool buildingScene_ = false, paused_ = false, focused_ = true, quitRequested_ = false, ended_ = false;
};
