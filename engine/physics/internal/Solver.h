#pragma once

#include "engine/physics/internal/Bullet.h"

struct ColliderState;

/// What Bullet's world is made of; it must exist before the world and outlast it.
struct SolverParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
};

/// Bullet's world, set up for our colliders. It finds contacts, solves them and the joints, and moves the bodies.
/// Gravity, damping and forces are applied before it.
class Solver : private SolverParts, public btDiscreteDynamicsWorld {
public:
    /// Slower approaches neither bounce nor count as an impact, m/s.
    static constexpr float kImpactSpeed = 1;

    Solver();

    void AddScenery(btCollisionObject& object);
    void AddBody(btRigidBody& body);
    void ForgetContacts(btCollisionObject& object);
    void Step(float seconds);

    /// The collider on one side of a contact point.
    static ColliderState& ColliderAt(const btPersistentManifold& manifold, const btManifoldPoint& point, int side);

private:
    void performDiscreteCollisionDetection() override;
    void Adjust(const btPersistentManifold& manifold, btManifoldPoint& point) const;
};
