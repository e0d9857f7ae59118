/*
 * Runs Bullet's world one step at a time and corrects its contacts before they are solved. Step
 * leads Bullet into performDiscreteCollisionDetection, which lets Bullet find the contacts and
 * then passes each point of an awake pair to Adjust. Adjust finds the two colliders, mixes their
 * materials and straightens the normal, and the constraint solver then works with the result.
 */
#include "engine/physics/internal/Solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include "engine/physics/Physics.h"

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"

namespace {

// Each serves both as an object's group and in the mask of what it meets. Bullet pairs two objects
// only if each one's mask has the other's group.
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter, kFixed = btBroadphaseProxy::StaticFilter;

/// Layers and ignored pairs are a matter of single colliders, which Bullet meets only inside a body's compound.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderState *first = ColliderState::Of(*a), *second = ColliderState::Of(*b);
    // A shape that belongs to no collider is let through.
    return !first || !second || first->MayTouch(*second);
}

const SurfaceMaterial& MaterialOf(const ColliderState& state) {
    static const SurfaceMaterial plain;
    return state.collider.material ? *state.collider.material : plain;
}

btVector3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    // Scenery is no rigid body: the upcast gives null, and it counts as standing still.
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

}  // namespace

Solver::Solver() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &constraintSolver, &configuration) {
    // This callback is global in Bullet, so it holds for every world in the process.
    gCompoundChildShapePairCallback = ShapesMayTouch;
    dispatcher.setDispatcherFlags(0);  // else the gap that counts as a contact grows with the size of the shapes
    setGravity({0, 0, 0});
    setForceUpdateAllAabbs(false);
    // Simulation::PreventTunnelling deals with fast bodies after the step instead.
    getDispatchInfo().m_useContinuous = false;

    btContactSolverInfo& info = getSolverInfo();
    info.m_numIterations = Physics::kSolverIterations;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_splitImpulsePenetrationThreshold = 0;  // pushing shapes apart never adds velocity
    info.m_restitutionVelocityThreshold = kImpactSpeed;
    // Overlaps up to this depth are not pushed apart, m. Adjust relies on the same value.
    info.m_linearSlop = 0.002f;
}

void Solver::AddScenery(btCollisionObject& object) { addCollisionObject(&object, kFixed, kDynamic); }

void Solver::AddBody(btRigidBody& body) {
    // Read only now, so a body has to be kinematic before it is added. It then counts as fixed and
    // meets dynamic bodies only.
    const bool fixed = body.isKinematicObject();
    addRigidBody(&body, fixed ? kFixed : kDynamic, fixed ? kDynamic : kDynamic | kFixed);
}

void Solver::ForgetContacts(btCollisionObject& object) {
    // Drops the cached contacts but keeps the pairs, so the next step finds the contacts afresh.
    // The object must be in the world, or it has no handle.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void Solver::Step(float seconds) { internalSingleStepSimulation(seconds); }

ColliderState& Solver::ColliderAt(const btPersistentManifold& manifold, const btManifoldPoint& point, int side) {
    const btCollisionShape* shape = (side == 0 ? manifold.getBody0() : manifold.getBody1())->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // The clamp turns an index of -1 into the first child; the compound must have at least
        // one.
        shape = compound->getChildShape(
            ClampInt(side == 0 ? point.m_index0 : point.m_index1, 0, compound->getNumChildShapes() - 1));
    }
    return *ColliderState::Of(*shape);
}

void Solver::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet does not refresh the contacts of two sleeping objects, so Adjust would scale the
        // same distance again in each step.
        if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j) Adjust(manifold, manifold.getContactPoint(j));
    }
}

void Solver::Adjust(const btPersistentManifold& manifold, btManifoldPoint& point) const {
    const ColliderState &a = ColliderAt(manifold, point, 0), &b = ColliderAt(manifold, point, 1);
    point.m_combinedFriction = (MaterialOf(a).friction + MaterialOf(b).friction) / 2;
    point.m_combinedRestitution = (MaterialOf(a).bounciness + MaterialOf(b).bounciness) / 2;

    const Vec3 found = FromBullet(point.m_normalWorldOnB);  // from b towards a
    // Only scenery has its normal corrected, the second object's first. SurfaceNormal expects a
    // normal that points out of its shape, hence the two minus signs for `a`.
    const Vec3 normal = !b.body ? b.Placed().SurfaceNormal(FromBullet(point.m_positionWorldOnB), found, point.m_index1)
                        : !a.body
                            ? -a.Placed().SurfaceNormal(FromBullet(point.m_positionWorldOnA), -found, point.m_index0)
                            : found;
    point.m_normalWorldOnB = ToBullet(normal);
    // The depth was measured along the old normal. If that was level and the new one is upright, a
    // depth of 0.05 becomes 0, and the body is not thrown upwards.
    point.m_distance1 *= std::max(0.f, Dot(normal, found));

    // An impact that begins across a hair's gap would be spread over two steps, and be reported as a gentle one.
    const btVector3 velocity = VelocityAt(*manifold.getBody0(), point.m_positionWorldOnA) -
                               VelocityAt(*manifold.getBody1(), point.m_positionWorldOnA);
    // With the slop of 0.002 added, this depth counts as exactly touching: no closing speed is
    // left over for a gap, and nothing is pushed apart. Deeper contacts keep their depth.
    if (velocity.dot(point.m_normalWorldOnB) < -kImpactSpeed) point.m_distance1 = std::min(point.m_distance1, -0.002f);
}
