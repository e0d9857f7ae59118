#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Motra_AI;
class Motra_AIWaypointsContainer;
class Motra_CarController;
class NetView;

/// What the game adds to the root of any car that it controls: the player's, the police, racers and suspects.
class AOstrel_Vehicle : public AOstrel_Component {
    COMPONENT(AOstrel_Vehicle, AOstrel_Component)
public:
    static constexpr float kFullHealth = 100;

    Ref<Motra_AIWaypointsContainer> waypointPath;  ///< for the computer driver
    float health = kFullHealth;
    float damageMP = 1;  ///< multiplies collision damage
    bool finished = false;
    bool controlLockedByOstrel = false;      ///< it was the game that took control away
    bool skipVelocityResetOnEnable = false;  ///< dropping to the ground keeps the car's motion
    bool autoDisable = false;                ///< starts inactive

    /// Each is null if the car has none.
    Motra_CarController* CarController() const;
    Motra_AI* AI() const;
    NetView* NetViewComp() const;

    /// About health. Whether the component still exists is `Tracked::IsAlive`.
    bool IsAlive() const { return health > 0; }
    bool ControlLockedByOstrel() const { return controlLockedByOstrel; }

    virtual void Wrecked() { SetControlWithLock(false); }
    void Finished();
    void SetControlWithLock(bool enable);
    /// It is then forced through whatever is in its way, and takes no damage from that.
    bool IsReplayed() const;
    /// These two leave the control itself as it is.
    void LockControl() { controlLockedByOstrel = true; }
    void UnlockControl() { controlLockedByOstrel = false; }
    /// Has the computer driver head for the nearest waypoint of `waypointPath`.
    void GetClosestWaypoint();

    FIELDS(waypointPath, health, damageMP, finished, controlLockedByOstrel, skipVelocityResetOnEnable, autoDisable)

protected:
    /// Overrides of these two call them.
    void OnCreate() override;
    void OnEnable() override { DropToGround(); }

private:
    void DropToGround();

    mutable Ref<Motra_CarController> carController_;
    mutable Ref<NetView> netView_;
};
