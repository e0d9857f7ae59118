/*
 * Gathers touches and trigger overlaps from the simulation and tells the listeners about them.
 * Contact points are merged into one touch for each pair of owners, where the owner is the body
 * or, without one, the collider. The first steps of a touch are folded into one impact, and its
 * begin is sent when that impact is over; later steps send stay, and parting sends end. Trigger
 * pairs are kept as two sorted lists, and comparing them tells enter, stay and exit apart. Each
 * `Gather` is meant to be followed by its `Send`, the only place where listeners run.
 */
#include "engine/physics/internal/Reports.h"

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/physics/internal/Solver.h"

namespace {

constexpr float kTouchingGap = 0.005f;

SceneObject& OwnerObject(const ColliderState& state) {
    return state.body ? state.body->Object() : state.collider.Object();
}

int OwnerId(const ColliderState& state) { return state.body ? state.body->body.Id() : state.collider.Id(); }

Vec3 VelocityBefore(const BodyState* body, Vec3 point) {
    if (!body) return {};
    // The velocity of the body's material at that point: linear velocity plus spin crossed with
    // the arm from the centre of mass. Both velocities date from before the solver, so the arm
    // starts from the previous pose.
    return body->velocityBefore +
           Cross(body->angularVelocityBefore, point - body->previousPose.ToWorld(body->CenterOfMass()));
}

Vec3 VelocityAfter(BodyState* body) { return body ? body->Velocity() : Vec3(); }

// Scenery, kinematic and carried bodies give 0, as if infinitely heavy, so the two sides can
// simply be added.
float InverseMass(const BodyState* body) { return body && body->IsDynamic() ? 1 / body->Mass() : 0; }

Vec3 ImpulseOnFirst(const btManifoldPoint& point) {
    // Bullet's normal points from its second body towards its first, so this is the push on the
    // first.
    Vec3 impulse = FromBullet(point.m_normalWorldOnB * point.m_appliedImpulse);
    if (point.m_appliedImpulse > 0)
        impulse += FromBullet(point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                              point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2);
    return impulse;
}

// Looks in the same two places that `TriggerReports::Send` tells.
bool HearsTriggers(const ColliderState& state) {
    return state.collider.Object().Get<TriggerListener>() ||
           (state.body && state.body->Object().Get<TriggerListener>());
}

/// A listener may destroy or deactivate anything, so each is checked just before its turn.
template <class Listener, class Call>
void TellListeners(SceneObject& object, Call call) {
    if (!object.Get<Listener>()) return;
    // Iterates over a copy, because a listener may change the object's component list during the
    // loop.
    for (Component* component : std::vector(object.Components()))
        if (auto* listener = component->As<Listener>(); listener && component->IsAlive() && object.IsAwake())
            call(*listener);
}

}  // namespace

void ContactReports::Gather(Solver& solver, float seconds) {
    // Touches outlive a step; only this step's data is cleared. One that no point marks as
    // touching again has ended. `step.colliders` stays, because the end report still needs it.
    for (auto& [ids, touch] : touches_) {
        touch.step.points.clear();
        touch.step.impulse = {};
        touch.touching = false;
    }

    btDispatcher& dispatcher = *solver.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points that are still apart. Such a point counts only once it has
            // applied an impulse: a gap of 0.02 with impulse 0 is skipped.
            if (point.m_distance1 > kTouchingGap && point.m_appliedImpulse <= 0) continue;
            std::array sides{&Solver::ColliderAt(manifold, point, 0), &Solver::ColliderAt(manifold, point, 1)};
            if (!OwnerObject(*sides[0]).Get<ContactListener>() && !OwnerObject(*sides[1]).Get<ContactListener>())
                continue;

            // The lower id always comes first, whatever order Bullet uses, so a pair keeps one
            // key. Owners 9 and 4 give the key {4, 9} and a sense of -1, which turns the normal
            // and the impulse to act on 4.
            const float sense = OwnerId(*sides[0]) < OwnerId(*sides[1]) ? 1 : -1;
            if (sense < 0) std::swap(sides[0], sides[1]);
            Touch& touch = touches_[{OwnerId(*sides[0]), OwnerId(*sides[1])}];
            Report& step = touch.step;
            const Vec3 position = FromBullet(point.m_positionWorldOnB),
                       normal = sense * FromBullet(point.m_normalWorldOnB);
            step.impulse += sense * ImpulseOnFirst(point);
            step.points.push_back({position, normal});
            // The step's first point always passes, so `hardest` left from an earlier step does no
            // harm. After that only a harder point does: with impulses 2, 5 and 3, the 5 moves to
            // the front and supplies the colliders and velocities.
            if (touch.touching && point.m_appliedImpulse <= touch.hardest) continue;

            std::swap(step.points.front(), step.points.back());
            touch.touching = true;
            touch.awake = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
            touch.hardest = point.m_appliedImpulse;
            step.relativeVelocity = VelocityBefore(sides[1]->body, position) - VelocityBefore(sides[0]->body, position);
            touch.velocityAfter = VelocityAfter(sides[1]->body) - VelocityAfter(sides[0]->body);
            touch.inverseMass = InverseMass(sides[0]->body) + InverseMass(sides[1]->body);
            for (int side = 0; side < 2; ++side) {
                step.colliders[side] = &sides[side]->collider;
                touch.objects[side] = &OwnerObject(*sides[side]);
            }
        }
    }
    for (auto& [ids, touch] : touches_)
        if (touch.touching && !touch.begun) Fold(touch, seconds);
}

void ContactReports::Fold(Touch& touch, float seconds) {
    Impact& impact = touch.impact;
    // A negative `hardest` marks an impact that has no step yet. The approach velocity is taken
    // from that first step alone, before the solver has slowed the two.
    if (impact.hardest < 0) impact.relativeVelocity = touch.step.relativeVelocity;
    impact.impulse += touch.step.impulse;
    impact.seconds += seconds;
    const float strength = Length(touch.step.impulse);
    // The normal of a touch's first points can be far out, so the approach is measured along the way they came. An
    // impact is over once it has applied what stops the two, and what a third then adds, such as the ground under a
    // prop caught between them, is pressing.
    const Vec3 approach = Normalized(impact.relativeVelocity);
    // Impulse times inverse mass is the change in relative speed. A 2 kg body meeting scenery at 6
    // m/s has an inverse mass of 0.5, so it counts as stopped once 12 has been applied along the
    // approach.
    const bool stopped = Dot(impact.impulse, approach) * touch.inverseMass >= Length(impact.relativeVelocity);
    // The impact goes on only while the push is not weakening, time remains and the two are still
    // closing fast. `hardest` is updated afterwards, so this compares with the earlier steps.
    impact.lasts = !stopped && strength >= impact.hardest && impact.seconds < kLongestImpact &&
                   Dot(touch.velocityAfter, approach) > Solver::kImpactSpeed;
    // The impulse is the sum over the impact, but the colliders and points come from its strongest
    // step.
    if (strength > impact.hardest) {
        impact.hardest = strength;
        impact.colliders = touch.step.colliders;
        impact.points = touch.step.points;
    }
}

void ContactReports::Send() {
    for (auto& [ids, touch] : touches_) {
        // A touch that parts during its impact still gets its begin here and its end just below,
        // so no listener hears an end without a begin.
        if (!touch.begun && !(touch.touching && touch.impact.lasts)) {
            touch.begun = true;
            Send(touch, touch.impact, &ContactListener::OnContactBegin);
            touch.impact = {};
        } else if (touch.begun && touch.touching && touch.awake) {
            Send(touch, touch.step, &ContactListener::OnContactStay);
        }
        // `Gather` has already cleared this step, so the end carries no points and no impulse.
        if (!touch.touching) Send(touch, touch.step, &ContactListener::OnContactEnd);
    }
    std::erase_if(touches_, [](const auto& entry) { return !entry.second.touching; });
}

void ContactReports::Send(Touch& touch, Report& report, void (ContactListener::*hook)(const Contact&)) {
    for (int own = 0, other = 1; own < 2; ++own, --other) {
        // Tested anew for each side, since the first side's listeners run in between.
        if (!touch.objects[own] || !report.colliders[0] || !report.colliders[1]) continue;
        const float sense = own == 0 ? 1 : -1;
        // Each side sees the contact from its own point of view. The normals are flipped in place,
        // which works because the second side is the last to read them.
        if (own == 1)
            for (ContactPoint& point : report.points) point.normal = -point.normal;
        const Contact contact{*report.colliders[own], *report.colliders[other], sense * report.impulse,
                              sense * report.relativeVelocity, report.points};
        TellListeners<ContactListener>(*touch.objects[own],
                                       [&](ContactListener& listener) { (listener.*hook)(contact); });
    }
}

void TriggerReports::Gather(const Simulation& simulation) {
    previous_.swap(pairs_);
    pairs_.clear();
    for (const ColliderState* trigger : triggers_) {
        const auto test = [&](const ColliderState& other) {
            // Two missing bodies also count as equal, so a trigger without a body never pairs with
            // scenery. That is why the fixed tree is searched only for triggers that have one.
            if (other.body == trigger->body || !trigger->bounds.Intersects(other.bounds)) return;
            if (!other.isTrigger && other.body && other.body->carrier) return;  // what rides along touches nothing
            // Of two triggers, the one with the lower serial adds the pair: 3 records 7, and 7
            // skips 3.
            if (other.isTrigger && other.serial < trigger->serial) return;      // that one finds the pair
            if (!trigger->MayTouch(other) || !(HearsTriggers(*trigger) || HearsTriggers(other))) return;
            if (Overlap(trigger->Placed(), other.Placed()))
                pairs_.push_back({std::minmax(trigger->serial, other.serial), &trigger->collider, &other.collider});
        };
        simulation.moving.VisitInside(trigger->bounds, test);
        if (trigger->body) simulation.fixed.VisitInside(trigger->bounds, test);
    }
    // `Send` looks pairs up by binary search, which needs this order.
    std::ranges::sort(pairs_, {}, &Pair::serials);
}

void TriggerReports::Send() {
    const auto isIn = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.serials, {}, &Pair::serials);
    };
    // If A and B overlapped before and B and C do now, A exits, B stays and C enters. A collider
    // that was switched off and on has a new serial, so it exits and enters again.
    for (const Pair& pair : previous_)
        if (!isIn(pairs_, pair)) Send(pair, &TriggerListener::OnTriggerExit);
    for (const Pair& pair : pairs_)
        Send(pair, isIn(previous_, pair) ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter);
}

void TriggerReports::Send(const Pair& pair, void (TriggerListener::*hook)(Collider&)) {
    const auto tell = [hook](const Ref<Collider>& own, const Ref<Collider>& other) {
        if (!own) return;
        const auto call = [&](TriggerListener& listener) {
            // The hook needs a collider to pass, so a partner that is gone by now means no call,
            // not even for an exit.
            if (other) (listener.*hook)(*other);
        };
        SceneObject& object = own->Object();
        const Body* body = own->AttachedBody();
        TellListeners<TriggerListener>(object, call);
        // The body's object hears about its colliders too, but not twice when the collider sits on
        // that same object.
        if (body && &body->Object() != &object) TellListeners<TriggerListener>(body->Object(), call);
    };
    tell(pair.first, pair.second);
    tell(pair.second, pair.first);
}
