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
    void Gather(Solver& solver);
    void Send();

private:
    /// As the first of the two sees it.
    struct Touch {
        std::array<Ref<Collider>, 2> colliders;
        std::array<Ref<SceneObject>, 2> objects;
        std::vector<ContactPoint> points;
        Vec3 impulse, relativeVelocity;
        float hardest = 0;
        bool isNew = true, touching = false, awake = false;
    };

    static void Send(Touch& touch, void (ContactListener::*hook)(const Contact&));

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
