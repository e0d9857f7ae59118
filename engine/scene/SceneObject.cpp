/*
 * Builds the scene tree and keeps its links in order: creation, layers, lookup by path,
 * reparenting and sibling order. An object sits in exactly the list that Siblings() picks from its
 * parent and state, so both must be set before it is linked and unchanged until it is unlinked.
 * These lists hold plain pointers, while the world takes ownership in Make. Reparenting also
 * carries the count of move watchers from the old ancestors to the new ones.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(std::string objectName, SceneObject* parent, State state)
    : name(std::move(objectName)), parent_(parent), state_(state), active_(!parent || parent->active_) {
    Siblings().push_back(this);
}

SceneObject& SceneObject::Make(std::string name, SceneObject* parent, State state) {
    return World::Current().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), parent, state)));
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    // A child takes its parent's state, so whatever is added to a template is template too.
    return Make(std::move(name), parent, parent ? parent->state_ : World::Current().StateOfNewRoots());
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = Create(std::move(childName), this);
    // Written directly: a new object has a stale placement and no components, so there is nothing
    // to mark or report.
    child.local_ = {localPosition, localRotation};
    return child;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount || layer == layer_) return;
    layer_ = layer;
    ReportMove(*this, Component::Move::Layer);
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (SceneObject* child : children_) child->SetLayerWithChildren(layer);
}

SceneObject& SceneObject::Root() const { return parent_ ? parent_->Root() : const_cast<SceneObject&>(*this); }

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // The first child of that name decides. With two children "A", "A/B" is looked for under the
    // first alone.
    const auto found = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
    if (found == children_.end()) return nullptr;
    return slash == path.npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (parent_) return parent_->children_;
    return IsTemplate() ? World::Current().templates_ : World::Current().roots_;
}

void SceneObject::Unlink() {
    // From the back, where a parent that is buried takes its children from: that costs nothing for each.
    std::vector<SceneObject*>& siblings = Siblings();
    // A reverse iterator's base() lies one past its element, hence the next(): for b in [a, b, c],
    // found.base() is c and next(found).base() is b.
    if (const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend())
        siblings.erase(std::next(found).base());
    if (parent_) parent_->CountWatchers(-moveWatchers_);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_ || !IsAlive()) return;
    if (parent && (parent->IsUnder(*this) || parent->IsTemplate() != IsTemplate() || !parent->IsAlive()))
        return Log::Error("'{}' cannot become a child of '{}'.", name, parent->name);

    // Copied while the old parent is still linked; afterwards the old world pose could no longer
    // be computed.
    const WorldPlacement before = Placed();
    Unlink();
    parent_ = parent;
    Siblings().push_back(this);
    if (parent) parent->CountWatchers(moveWatchers_);

    if (keep == Keep::WorldPose) {
        local_ = InParentSpace(before.pose);
        const Vec3 outer = parent ? parent->Scale() : Vec3(1);
        // World scale 6 under a parent of scale 2 gives local scale 3. An axis on which the parent
        // has scale 0 keeps its local scale, as no quotient exists.
        for (int axis = 0; axis < 3; ++axis)
            if (outer[axis] != 0) localScale_[axis] = before.scale[axis] / outer[axis];
    }
    MarkPlacementStale();
    ReportMove(*this, Component::Move::Parent);
    // Comes last because it runs hooks, which must find links, pose and watcher counts settled.
    ChangeState(parent ? parent->state_ : state_);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (!std::erase(siblings, this)) return;
    // The index counts without this object: moving a in [a, b, c] to 2 leaves [b, c] and then
    // gives [b, c, a].
    siblings.insert(siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size())), this);
}

std::string SceneObject::Path() const {
    const auto& siblings = Siblings();
    // The second "Crate" has one earlier namesake and becomes "Crate#2", a form that
    // Scenes::FindByPath reads back.
    const auto earlier = std::count_if(siblings.begin(), siblings.begin() + SiblingIndex(),
                                       [this](SceneObject* sibling) { return sibling->name == name; });
    const std::string own = earlier ? fmt::format("{}#{}", name, earlier + 1) : name;
    return parent_ ? parent_->Path() + "/" + own : own;
}
