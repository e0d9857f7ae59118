/*
 * Wakes, puts to sleep, copies and destroys trees of objects and their components. Activation,
 * reparenting, cloning and destruction all pass through ChangeState, where Refresh updates the
 * flags and collects the components whose object woke or fell asleep, and RunHooks then calls them
 * in order. Destruction is a deactivation followed by destroy hooks and Bury, which hands the
 * memory to the world. A clone for the live scene is built unfinished, so that its hooks wait
 * until it is complete.
 */
#include <unordered_map>

#include "engine/scene/ComponentIndex.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

// Any hook may activate, deactivate, move or destroy anything, its own object included. So flags change first, for the
// whole tree; hooks then run over a snapshot, and each component checks again whether its hook is still due.

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ChangeState(state_);
}

void SceneObject::ChangeState(State state) {
    std::vector<Component*> changed;
    Refresh(state, changed);
    RunHooks(changed);
}

void SceneObject::Refresh(State state, std::vector<Component*>& changed) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    // Nothing changed here means nothing changes below, so the walk ends. This needs active_ to
    // equal, at all times outside a change, what the line above computes.
    if (active == active_ && state == state_) return;

    const bool wasAwake = IsAwake();
    active_ = active;
    state_ = state;
    if (IsAwake() != wasAwake) changed.insert(changed.end(), components_.begin(), components_.end());
    // Children read parent_->active_, so this object's flags have to be set by now. Parents also
    // enter the list before their children.
    for (SceneObject* child : children_) child->Refresh(state, changed);
}

void SceneObject::RunHooks(std::vector<Component*>& changed) {
    if (changed.empty()) return;
    // Stable, so components of equal rank keep their tree order, parents first. The split below
    // relies on the engine's orders coming before the game's.
    std::ranges::stable_sort(changed, [](Component* a, Component* b) { return a->Type().RunsBefore(b->Type()); });
    const auto firstOfGame =
        std::ranges::find_if(changed, [](Component* c) { return c->Type().order > Component::kEngineOrder; });
    std::array<std::span<Component*>, 2> groups{{{changed.begin(), firstOfGame}, {firstOfGame, changed.end()}}};

    // The engine's components wake first and sleep last, so that the game's hooks can always use them.
    const auto isAsleep = [](Component* component) { return !component->Object().IsAwake(); };
    // Decides the direction for the whole snapshot: only when every object sleeps is the game's
    // group moved to the front, and routines stop before the first disable hook.
    if (std::ranges::all_of(changed, isAsleep)) {
        std::swap(groups[0], groups[1]);
        for (Component* component : changed) component->StopRoutines();
    }
    for (std::span<Component*> group : groups) {
        // Two passes, so an enable hook can count on the creation pass of its whole group being
        // over.
        for (Component* component : group) component->RunCreate();
        for (Component* component : group) component->RunEnableOrDisable();
    }
}

// Runs no hooks, which lets Add call `prepare` before Wake. Components of templates stay out of
// the world's index, so searches through it do not find them.
Component& SceneObject::Attach(const ComponentType& type) {
    World& world = World::Current();
    Component& component = world.Adopt(type.create());
    component.object_ = this;
    component.type_ = &type;
    components_.push_back(&component);
    if (type.overrides[ComponentType::Moved]) CountWatchers(1);
    if (!IsTemplate()) world.Components().Add(component);
    return component;
}

void SceneObject::Wake(Component& component) {
    component.RunCreate();
    component.RunEnableOrDisable();
}

// Undoes Attach without running hooks; DestroyNow runs the destroy hook beforehand. Routines and
// timed calls end first, while the component is still attached.
void SceneObject::Detach(Component& component) {
    World& world = World::Current();
    component.StopRoutines();
    component.CancelTimedCalls();
    std::erase(components_, &component);
    if (component.Type().overrides[ComponentType::Moved]) CountWatchers(-1);
    if (!IsTemplate()) world.Components().Remove(component);
    component.Expire();
    world.Release(component);
}

// Both loops end because each Bury or Detach takes its own entry off the list. Unlink needs
// parent_ to find the right list, so parent_ is cleared after it.
void SceneObject::Bury() {
    while (!children_.empty()) children_.back()->Bury();
    while (!components_.empty()) Detach(*components_.back());
    Unlink();
    parent_ = nullptr;
    // Set for descendants too, so that a later DestroyNow on one of them returns at once.
    dying_ = true;
    Expire();
    World::Current().Release(*this);
}

void DestroyNow(Component* component) {
    if (!component || !component->IsAlive()) return;
    component->RunDestroy();
    // The hook may have destroyed this component or its object already; a second Detach would
    // release it twice.
    if (component->IsAlive()) component->Object().Detach(*component);
}

void DestroyNow(SceneObject* object) {
    // The flag also stops recursion when a hook destroys the same object again.
    if (!object || std::exchange(object->dying_, true)) return;
    // With dying_ set, Refresh finds the tree inactive, so disable hooks run before destroy hooks.
    object->ChangeState(object->state_);

    // A destroy hook may hang more objects on this one; they go too.
    for (bool ranAny = true; ranAny;) {
        ranAny = false;
        for (Component* component : object->GetAllInChildren<Component>(Search::InactiveToo)) {
            // A hook earlier in this pass may have moved the object elsewhere, and what has left
            // the tree is spared.
            if (component->destroyHookRan_ || !component->Object().IsUnder(*object)) continue;
            component->RunDestroy();
            ranAny = true;
        }
    }
    // A hook may have destroyed an ancestor, which buries this object as well.
    if (object->IsAlive()) object->Bury();
}

void Destroy(SceneObject* object, double delay) {
    if (object) World::Current().DestroyLater(*object, delay);
}

void Destroy(Component* component, double delay) {
    if (component) World::Current().DestroyLater(*component, delay);
}

SceneObject& SceneObject::CopyTree(SceneObject* parent, State state,
                                   std::vector<std::pair<const Tracked*, Tracked*>>& twins) const {
    SceneObject& copy = Make(name, parent, state);
    copy.tag = tag;
    copy.layer_ = layer_;
    copy.local_ = local_;
    copy.localScale_ = localScale_;
    copy.activeSelf_ = activeSelf_;
    // The constructor looked at the parent alone. The children made below copy this value, and
    // Refresh compares against it later.
    copy.active_ = copy.active_ && activeSelf_;
    twins.emplace_back(this, &copy);

    for (Component* original : components_) {
        Component& twin = copy.Attach(original->Type());
        twin.enabled_ = original->enabled_;
        const FieldList from = original->Fields(), to = twin.Fields();
        // Both components have the same type, so their field lists match index by index.
        for (size_t i = 0; i < to.size(); ++i) to[i].value.type->copy(to[i].value.address, from[i].value.address);
        twins.emplace_back(original, &twin);
    }
    const Tracked* cloneRoot = twins.front().second;  // it may itself lie inside the source
    // Cloning an object into itself puts the clone among these children; copying it too would
    // never end.
    for (SceneObject* child : children_)
        if (child != cloneRoot) child->CopyTree(&copy, state, twins);
    return copy;
}

SceneObject& SceneObject::Clone(const Placement& placement) const {
    const State state = placement.parent ? placement.parent->state_ : World::Current().StateOfNewRoots();
    std::vector<std::pair<const Tracked*, Tracked*>> pairs;
    SceneObject& clone = CopyTree(placement.parent, state == State::Live ? State::Unfinished : state, pairs);
    clone.name += "(Clone)";

    const std::unordered_map<const Tracked*, Tracked*> twins(pairs.begin(), pairs.end());
    const std::function<void(RefBase&)> remap = [&twins](RefBase& ref) {
        // A reference to something inside the source moves to its twin; one that points outside,
        // or nowhere, stays. This waits for the full copy, since a field may refer to an object
        // copied later.
        if (const auto twin = twins.find(ref.Target()); twin != twins.end()) ref.Redirect(*twin->second);
    };
    for (Component* component : clone.GetAllInChildren<Component>(Search::InactiveToo))
        for (const Field& field : component->Fields()) VisitRefs(field.value, remap);

    if (placement.pose) clone.SetPose(*placement.pose);
    if (placement.prepare) placement.prepare(clone);
    // Runs the hooks if the clone goes live. Under a template or an unfinished parent the state
    // stays as it is and no hook runs.
    clone.ChangeState(state);
    return clone;
}
