#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Whether a search also looks at inactive objects. Disabled components are always found.
enum class Search { ActiveOnly, InactiveToo };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Where and how a clone comes into being.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Pose> pose;                   ///< in the world; without it the source's local pose is kept
    std::function<void(SceneObject&)> prepare;  ///< runs on the finished clone before any of its hooks
};

/// A named node of the scene, with a pose, children and components.
///
/// The world owns all objects and components. The memory of a destroyed one lasts to the end of the frame, so a pointer
/// is good within a hook; anything kept longer, also across a `co_await`, is a `Ref`.
class SceneObject : public Tracked {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    /// A copy of the whole tree, named "<name>(Clone)". Listed fields are copied and inner references remapped.
    SceneObject& Clone(const Placement& placement = {}) const;

    std::string name;
    std::string tag;

    int Layer() const { return layer_; }
    /// A layer outside 0..31 (an unknown name) changes nothing.
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    // Activity and lifetime

    /// Runs the creation, enable or disable hooks of the tree before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// This and all its ancestors are active.
    bool IsActive() const { return active_; }
    /// Active, and not in a template or a tree that is still being built: its components can run.
    bool IsAwake() const { return active_ && state_ == State::Live; }
    bool IsTemplate() const { return state_ == State::Template; }
    /// Lets this object's root, and all under it, outlive scene loads.
    void KeepAcrossLoads() { Root().keptAcrossLoads_ = true; }

    // Hierarchy

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root() const;
    /// Copy it before a loop that adds, moves or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// A direct child by name, or a deeper one by "A/B"; active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// True also for `ancestor` itself.
    bool IsUnder(const SceneObject& ancestor) const;
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Names joined by "/", with "#2", "#3" after repeated sibling names.
    std::string Path() const override;

    // Pose

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
    Vec3 LocalScale() const { return localScale_; }
    const Pose& LocalPose() const { return local_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, Normalized(rotation)}); }
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const { return Placed().pose; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales: exact unless a rotated object has an unevenly scaled ancestor.
    Vec3 Scale() const { return Placed().scale; }
    Mat4 Matrix() const;
    void SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }
    void SetRotation(Quat rotation) { SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation); }
    void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void SetPose(const Pose& pose) { SetLocalPose(InParentSpace(pose)); }
    /// For the physics solver: as SetPose, but nobody's `OnMoved` hears of it.
    void SetSimulatedPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Points, with scale.
    Vec3 ToWorld(Vec3 point) const { return Position() + Placed().basis * point; }
    Vec3 ToLocal(Vec3 point) const;
    /// Directions, without scale.
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    void LookAt(Vec3 point, Vec3 up = kUp);
    /// Turns about a point and an axis of the world.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    // Components. A search matches base classes and interfaces, and looks at this object first.

    /// On an awake object the creation and enable hooks run before this returns, but after `prepare`.
    template <class T, class Prepare>
    T& Add(Prepare&& prepare) {
        T& component = static_cast<T&>(Attach(ComponentType::Of<T>()));
        prepare(component);
        Wake(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    const std::vector<Component*>& Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (Component* component : components_)
            if (T* found = component->As<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendOwn(found);
        return found;
    }
    /// Depth first. An inactive object that is searched directly still answers.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = Get<T>()) return found;
        for (SceneObject* child : children_)
            if (T* found = child->Matches(search) ? child->GetInChildren<T>(search) : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        AppendTree(found, search);
        return found;
    }
    template <class T>
    T* GetInParents(Search search = Search::ActiveOnly) const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (T* found = object == this || object->Matches(search) ? object->Get<T>() : nullptr) return found;
        return nullptr;
    }

private:
    friend class Scenes;
    friend class Template;
    friend class World;
    friend void DestroyNow(SceneObject* object);
    friend void DestroyNow(Component* component);

    enum class State : uint8_t { Live, Unfinished, Template };
    struct WorldPlacement {
        Pose pose;
        Vec3 scale{1};
        glm::mat3 basis{1};
    };

    SceneObject(std::string name, SceneObject* parent, State state);
    static SceneObject& Make(std::string name, SceneObject* parent, State state);

    bool Matches(Search search) const { return activeSelf_ || search == Search::InactiveToo; }
    template <class T>
    void AppendOwn(std::vector<T*>& found) const {
        for (Component* component : components_)
            if (T* match = component->As<T>()) found.push_back(match);
    }
    template <class T>
    void AppendTree(std::vector<T*>& found, Search search) const {
        AppendOwn(found);
        for (SceneObject* child : children_)
            if (child->Matches(search)) child->AppendTree(found, search);
    }

    const WorldPlacement& Placed() const {
        if (placementStale_) UpdatePlacement();
        return placement_;
    }
    void UpdatePlacement() const;
    void MarkPlacementStale();
    Pose InParentSpace(const Pose& pose) const;
    void ReportMove(const SceneObject& moved, Component::Move what) const;
    void CountWatchers(int change);

    std::vector<SceneObject*>& Siblings() const;
    void Unlink();
    Component& Attach(const ComponentType& type);
    void Detach(Component& component);
    void Wake(Component& component);
    SceneObject& CopyTree(SceneObject* parent, State state,
                          std::vector<std::pair<const Tracked*, Tracked*>>& twins) const;

    void Refresh(State state, std::vector<Component*>& changed);
    void ChangeState(State state);
    static void RunHooks(std::vector<Component*>& changed);
    void Bury();

    SceneObject* parent_;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;
    Pose local_;
    Vec3 localScale_{1};
    mutable WorldPlacement placement_;
    mutable bool placementStale_ = true;  ///< if so, then so is that of everything below
    int moveWatchers_ = 0;                ///< components in this tree that override OnMoved
    int layer_ = 0;
    State state_;
    bool activeSelf_ = true, active_ = true, dying_ = false, keptAcrossLoads_ = false;
};

/// Destroys at the end of the frame, or that many game seconds later, with the children it has then. Null is fine.
void Destroy(SceneObject* object, double delay = 0);
void Destroy(Component* component, double delay = 0);
/// Runs the disable and destroy hooks and empties all handles before it returns.
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);
