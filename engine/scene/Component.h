#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Routine.h"

class Component;
class SceneObject;

/// The first line of every component class.
#define COMPONENT(Class, BaseClass)                        \
public:                                                    \
    using Self = Class;                                    \
    using Base = BaseClass;                                \
    static constexpr std::string_view kClassName = #Class; \
                                                           \
private:                                                   \
    static inline const bool kDeclared = ComponentType::Declare(kClassName);

/// What the engine knows about one component class.
struct ComponentType {
    enum Hook { FirstFrame, PhysicsStep, Frame, LateFrame, Moved, HookCount };

    template <class T>
    static const ComponentType& Of();
    static bool Declare(std::string_view className);
    static bool IsDeclared(std::string_view className);

    bool IsA(std::string_view className) const { return name == className || (base && base->IsA(className)); }
    bool RunsBefore(const ComponentType& other) const {
        return order != other.order ? order < other.order : name < other.name;
    }

    std::string_view name;
    const ComponentType* base = nullptr;
    int order = 0;
    std::array<bool, HookCount> overrides{};
    std::unique_ptr<Component> (*create)() = nullptr;
    void (*listOwnFields)(Component&, FieldList&) = nullptr;
    void* (*cast)(Component&) = nullptr;  ///< to this class
    size_t index = NextIndex();

private:
    static size_t NextIndex();
};

/// One piece of behaviour on a scene object. Constructors take no arguments and do not touch the scene.
class Component : public Tracked {
public:
    using Self = Component;
    static constexpr std::string_view kClassName = "Component";
    /// Hooks run by this number, low first, and then by class name. A class redeclares it to move.
    static constexpr int kOrder = 0;
    /// For the engine's own components: they are created and enabled before any creation hook of the game.
    static constexpr int kEngineOrder = -1000;

    SceneObject& Object() const { return *object_; }
    const ComponentType& Type() const { return *type_; }
    std::string Path() const override;
    /// "Engine (Motra_Engine)".
    std::string Description() const;

    bool IsEnabled() const { return enabled_; }
    /// Runs the enable or disable hook before it returns. Disabling does not stop routines.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object of the scene.
    bool IsRunning() const;

    /// This component as a class or interface, or null. Much cheaper than dynamic_cast.
    template <class T>
    T* As() const;

    /// Base classes first.
    FieldList Fields();
    template <class List>
    void ListFields(List&) {}
    /// Called after fields were written by name, for a class that keeps something derived from them.
    virtual void OnFieldsWritten() {}

    /// Runs the routine up to its first wait. It ends when the object is deactivated, and does not start on an
    /// inactive one.
    RoutineHandle Start(Routine routine);
    void StopRoutines();
    /// Timed calls, in game seconds. They go on while the object is inactive, and end with the component.
    RoutineHandle After(double seconds, std::function<void()> call);
    RoutineHandle Every(double firstDelay, double period, std::function<void()> call);
    void CancelTimedCalls();

protected:
    enum class Move { Pose, Scale, Parent, Layer };

    /// Once, when the object is first active, even if this is disabled. All that wake together (a scene, a clone) run
    /// their creation hooks before any runs its enable hook.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after a creation hook. Handles to this still work here.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    /// `moved` is this object or an ancestor. Motion by the physics solver is not reported. Only take note here: the
    /// scene must not be changed.
    virtual void OnMoved(const SceneObject& /*moved*/, Move /*what*/) {}

private:
    friend struct ComponentType;
    friend class ComponentIndex;
    friend class SceneObject;
    friend class World;
    friend void DestroyNow(SceneObject* object);
    friend void DestroyNow(Component* component);

    void RunCreate();
    void RunEnableOrDisable();
    void RunDestroy();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint32_t placeInAll_ = 0, placeInRunning_ = 0;
    bool enabled_ = true;
    bool created_ = false, enableHookRan_ = false, hadFirstFrame_ = false, dying_ = false, destroyHookRan_ = false;
    bool startedRoutines_ = false;
};

template <class T>
T* Component::As() const {
    // Where a T lies inside a component is the same for all of one class, so dynamic_cast is asked once per class.
    constexpr int kUnknown = std::numeric_limits<int>::min(), kNone = kUnknown + 1;
    static constinit std::vector<int> offsets;
    if (type_->index >= offsets.size()) offsets.resize(type_->index + 1, kUnknown);

    auto* self = const_cast<Component*>(this);
    char* const start = reinterpret_cast<char*>(self);
    int& offset = offsets[type_->index];
    if (offset == kUnknown) {
        T* found = dynamic_cast<T*>(self);
        offset = found ? static_cast<int>(reinterpret_cast<char*>(found) - start) : kNone;
    }
    return offset == kNone ? nullptr : reinterpret_cast<T*>(start + offset);
}

template <class T>
const ComponentType& ComponentType::Of() {
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its COMPONENT line");
    static const ComponentType type = [] {
        ComponentType made{.name = T::kClassName, .order = T::kOrder};
        if constexpr (!std::is_same_v<T, Component>) made.base = &Of<typename T::Base>();

        // A hook that cannot be named from here is a private override.
        using Inherited = void (Component::*)();
        made.overrides[FirstFrame] = !requires { requires std::is_same_v<decltype(&T::OnFirstFrame), Inherited>; };
        made.overrides[PhysicsStep] = !requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>; };
        made.overrides[Frame] = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
        made.overrides[LateFrame] = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; };
        made.overrides[Moved] = !requires {
            requires std::is_same_v<decltype(&T::OnMoved), decltype(&Component::OnMoved)>;
        };

        if constexpr (std::is_default_constructible_v<T>)
            made.create = [] { return std::unique_ptr<Component>(new T); };
        if constexpr (std::is_same_v<decltype(&T::template ListFields<FieldList>), void (T::*)(FieldList&)>)
            made.listOwnFields = [](Component& self, FieldList& list) { static_cast<T&>(self).ListFields(list); };
        made.cast = [](Component& self) -> void* { return static_cast<T*>(&self); };
        return made;
    }();
    return type;
}
