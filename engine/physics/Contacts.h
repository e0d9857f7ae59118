#pragma once

#include <span>

#include "engine/core/Math.h"

class Collider;

struct ContactPoint {
    Vec3 position;
    Vec3 normal;  ///< from the other towards the receiver
};

/// A touch between two bodies, or a body and a piece of scenery, as one of them sees it. Valid during the call only.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 impulse;           ///< on the receiver over all points in this step, or in a begin's impact, N s
    Vec3 relativeVelocity;  ///< the other's minus the receiver's, before the impact
    std::span<const ContactPoint> points;  ///< the hardest first; none at the end of a contact
};

// Both kinds of report come after the solver, also to disabled components, and never to an inactive object.

/// For a component on a body's object, or on that of a collider without a body. Sleeping pairs do not report staying.
/// A begin comes once the bodies have stopped closing in, at most 0.1 s after they touched, and tells all of the
/// impact: a crash costs the same wherever the physics steps fall.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    ~ContactListener() = default;
};

/// For a component on the object of either collider, or of its body. At least one of the two must have a body.
/// A collider that is switched off exits; one that is destroyed does not.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};
