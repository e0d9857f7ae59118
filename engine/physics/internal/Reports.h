#pragma once

#include <map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"

class Simulation;
class Solver;

/// Turns the solver's contact points into begin, stay and end reports. Gathering only reads the simulation; sending
/// runs the game's code, which may change anything.
class ContactReports {
public:
    /// The longest that a begin waits for its impact to end, s: bodies still closing in by then are being pressed.
    static constexpr float kLongestImpact = 0.1f;

    void Gather(Solver& solver, float seconds);
    void Send();

private:
    /// What one report says, as the first of the two sees it.
    struct Report {
        std::array<Ref<Collider>, 2> colliders;
        std::vector<ContactPoint> points;
        Vec3 impulse, relativeVelocity;
    };
    /// A touch begins once its bodies have stopped closing in, or it has applied what stops them, or its impulse has
    /// stopped growing, with all that the steps of the impact applied, the points of its hardest step, and the speed
    /// from before its first. One found a step early, across a hair's gap or at one corner, is then told as the crash
    /// that it is, wherever the steps fall.
    struct Impact : Report {
        float hardest = -1;  ///< the impulse of its hardest step so far, N s; below 0 before its first
        float seconds = 0;
        bool lasts = false;  ///< it goes on into the next step
    };
    struct Touch {
        std::array<Ref<SceneObject>, 2> objects;
        Report step;            ///< this step's
        Vec3 velocityAfter;     ///< the other's minus the first's, after this step
        float inverseMass = 0;  ///< of the pair, 1/kg: the sum of both bodies' that give way
        Impact impact;          ///< gathered until the begin
        float hardest = 0;      ///< the largest impulse at one point in this step, N s
        bool begun = false, touching = false, awake = false;
    };

    static void Fold(Touch& touch, float seconds);
    static void Send(Touch& touch, Report& report, void (ContactListener::*hook)(const Contact&));

    std::map<std::pair<int, int>, Touch> touches_;  ///< by the ids of the bodies, or of scenery's colliders
};

/// Finds what overlaps each trigger, and reports enter, stay and exit.
class TriggerReports {
public:
    void Add(ColliderState& trigger) { triggers_.push_back(&trigger); }
    void Remove(ColliderState& trigger) { std::erase(triggers_, &trigger); }

    void Gather(const Simulation& simulation);
    void Send();

private:
    struct Pair {
        std::pair<int, int> serials;
        Ref<Collider> first, second;
    };

    static void Send(const Pair& pair, void (TriggerListener::*hook)(Collider&));

    std::vector<ColliderState*> triggers_;
    std::vector<Pair> pairs_, previous_;  ///< sorted by serials
};
