/*
 * Keeps a collider's shape, pose and bounds in step with the scene, along with its entries in the
 * bounds trees, the trigger list and the solver. A change only queues the state, once, in the
 * simulation's stale list; `Refresh` later takes it out, rebuilds what changed and puts it back.
 * With a body it sits in the moving tree and follows that body's pose. Without one it sits in the
 * fixed tree and, unless it is a trigger, gets a Bullet object of its own.
 */
#include "engine/physics/internal/ColliderState.h"

#include "engine/core/Services.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/Simulation.h"

// Climbs from the object, scaling before each local pose, and applies the ancestor's own scale
// last to reach metres. Point (1, 0, 0) in a child at (3, 0, 0) with scale 2, under an ancestor of
// scale 2, gives (1 * 2 + 3) * 2 = 10 along x.
Pose PoseWithin(const SceneObject& object, const SceneObject& ancestor, Vec3 point) {
    Pose pose{point, {}};
    for (const SceneObject* at = &object; at && at != &ancestor; at = at->Parent())
        pose = at->LocalPose() * Pose{pose.position * at->LocalScale(), pose.rotation};
    pose.position *= ancestor.Scale();
    return pose;
}

ColliderState::ColliderState(Collider& owner)
    : simulation(Service<Simulation>()), collider(owner), serial(simulation.NextSerial()) {
    MarkMoved();
}

ColliderState::~ColliderState() {
    Withdraw();
    if (stale_) std::erase(simulation.staleColliders, this);
}

void ColliderState::Ignore(Collider& a, Collider& b, bool ignore) {
    // `MayTouch` reads only its own side's list, so the pair is written to both.
    for (auto [from, to] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::erase_if(from->ignored_, [to = to](Collider* entry) { return !entry || entry == to; });
        if (ignore) from->ignored_.emplace_back(to);
        if (ColliderState* state = from->State(); state && state->body) state->MarkMoved();  // drops old contacts
    }
}

void ColliderState::MarkMoved() {
    if (!std::exchange(stale_, true)) simulation.staleColliders.push_back(this);
}

void ColliderState::MarkReshaped() {
    shapeStale_ = true;
    MarkMoved();
}

void ColliderState::Refresh() {
    stale_ = false;
    const Body* owner = collider.AttachedBody();
    BodyState* newBody = owner ? owner->State() : nullptr;
    // A trigger that only moves or changes size keeps its entries: many do so in every frame.
    const bool staysTrigger = leaf_ && isTrigger && collider.IsTrigger() && body == newBody;
    if (!body != !newBody) shapeStale_ = true;  // a mesh is a hull on a body
    // Must come before `body` and `isTrigger` change, since they tell which tree and which list
    // hold the old entries.
    if (!staysTrigger) Withdraw();

    if (std::exchange(shapeStale_, false)) shape = collider.MakeShape(collider.Object().Scale());
    // A trigger that kept its entries still has its leaf here, so losing the shape has to take it
    // out.
    if (!shape) return Withdraw();
    shape->Native().setUserPointer(this);
    body = newBody;
    isTrigger = collider.IsTrigger();
    layer = collider.Object().Layer();
    Place();
    if (staysTrigger) return Tree().Move(leaf_, bounds, {});

    leaf_ = Tree().Insert(*this, bounds);
    if (body) body->Attach(*this);
    if (isTrigger) return simulation.triggers.Add(*this);
    shape->PrepareForContacts();
    if (!body) AddAsScenery();
}

void ColliderState::Place() {
    const SceneObject& object = collider.Object();
    if (body) poseInBody = PoseWithin(object, body->Object(), collider.Center());
    pose = body ? body->pose * poseInBody : Pose{object.ToWorld(collider.Center()), object.Rotation()};
    bounds = Placed().WorldBounds();
}

void ColliderState::AddAsScenery() {
    scenery_ = std::make_unique<btCollisionObject>();
    scenery_->setCollisionShape(&shape->Native());
    scenery_->setWorldTransform(ToBullet(pose));
    // Asleep, it does not count as active when `ContactReports` asks whether a touch is awake.
    scenery_->setActivationState(ISLAND_SLEEPING);
    simulation.solver.AddScenery(*scenery_);
    simulation.WakeAround(bounds);
}

void ColliderState::Withdraw() {
    if (!leaf_) return;
    // `Tree` chooses by `body`, so the leaf goes first and `body` is cleared last.
    Tree().Remove(std::exchange(leaf_, nullptr));
    if (body) body->Detach(*this);
    if (scenery_) simulation.solver.removeCollisionObject(std::exchange(scenery_, nullptr).get());
    if (isTrigger)
        simulation.triggers.Remove(*this);
    else
        simulation.WakeAround(bounds);
    body = nullptr;
}

void ColliderState::FollowBody(Vec3 motion) {
    pose = body->pose * poseInBody;
    bounds = Placed().WorldBounds();
    Tree().Move(leaf_, bounds, motion);
}

bool ColliderState::MayTouch(const ColliderState& other) const {
    const auto& ignored = collider.ignored_;
    return Layers::CollidingWith(layer).Has(other.layer) && !collider.excludedLayers.Has(other.layer) &&
           !other.collider.excludedLayers.Has(layer) &&
           std::find(ignored.begin(), ignored.end(), &other.collider) == ignored.end();
}

BoundsTree& ColliderState::Tree() const { return body ? simulation.moving : simulation.fixed; }
