#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Ostrel_MissionObjective_Trailblazer_MP;

/// A cone of the trailblazer mission above it: a fixed trigger while it stands, and a loose solid once it is hit.
class Ostrel_MissionObjective_TrailblazerItem_MP : public AOstrel_Component, public TriggerListener {
    COMPONENT(Ostrel_MissionObjective_TrailblazerItem_MP, AOstrel_Component)
public:
    Shared<SoundClip> collisionClip;
    bool collided = false;
    bool addSeconds = true;
    int seconds = 1;
    Ref<SceneObject> beacon;  ///< shown while it stands

    void Restart();
    /// The local player has hit it.
    void Collide(const SceneObject& player);
    /// Another player has hit it, coming from there.
    void SyncCollision(Vec3 hitPosition);
    /// In its mission's list; -1 if it is in none.
    int GetObstacleIndex() const;

    FIELDS(collisionClip, collided, addSeconds, seconds, beacon)

private:
    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ostrel_MissionObjective_Trailblazer_MP* Mission() const;
    void SetStanding(bool standing);
    void KnockOver(Vec3 from);
};
