/*
 * Handles an obstacle that stands until a car hits it and then tumbles away. A hit by the local
 * player comes through OnTriggerEnter and Collide, which also tells the mission; a hit made
 * elsewhere comes through SyncCollision and only plays the fall. Both meet in KnockOver, and
 * `collided` keeps either from happening twice until Restart stands the obstacle up again.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_TrailblazerItem_MP.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Trailblazer_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"

namespace {

constexpr float kLift = 3, kShove = 2;  // N s
constexpr float kSpin = 5;              // N m s, at most

}  // namespace

Ostrel_MissionObjective_Trailblazer_MP* Ostrel_MissionObjective_TrailblazerItem_MP::Mission() const {
    return Object().GetInParents<Ostrel_MissionObjective_Trailblazer_MP>(Search::InactiveToo);
}

int Ostrel_MissionObjective_TrailblazerItem_MP::GetObstacleIndex() const {
    // Gives -1 without a mission above this object.
    return Mission() ? Ostrel_MissionPieces::IndexIn(Mission()->obstacles, this) : -1;
}

void Ostrel_MissionObjective_TrailblazerItem_MP::OnCreate() {
    if (const auto* settings = Ostrel_Settings::Instance())
        Ostrel::EnsureLayer(&Object(), settings->layerOstrelTrailblazerObstacle, true);
}

void Ostrel_MissionObjective_TrailblazerItem_MP::OnFrame() {
    if (beacon) beacon->SetActive(!collided);
}

void Ostrel_MissionObjective_TrailblazerItem_MP::Restart() { SetStanding(true); }

// Standing, the obstacle is a kinematic trigger that cars pass into; knocked over, it is a solid
// body moved by physics. Velocities are cleared both ways, so no old motion carries over.
void Ostrel_MissionObjective_TrailblazerItem_MP::SetStanding(bool standing) {
    collided = !standing;
    if (Collider* collider = Object().GetInChildren<Collider>()) collider->SetTrigger(standing);
    if (Body* body = Object().Get<Body>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->kinematic = standing;
    }
}

void Ostrel_MissionObjective_TrailblazerItem_MP::KnockOver(Vec3 from) {
    // Has to come before the pushes below: it releases the body from being kinematic and clears
    // its velocities, which would undo an impulse given earlier.
    SetStanding(false);
    Ostrel_MissionPieces::PlayOnce(Object(), collisionClip);
    Body* body = Object().Get<Body>();
    if (!body) return;
    // The shove points from the hitter to the obstacle and has a fixed strength, however fast the
    // car was.
    body->AddForce(kUp * kLift + Normalized(Object().Position() - from) * kShove, Push::Impulse);
    body->AddTorque(Random().InSphere() * kSpin, Push::Impulse);
}

void Ostrel_MissionObjective_TrailblazerItem_MP::OnTriggerEnter(Collider& other) {
    if (collided) return;
    if (const Ostrel_Player* player = Ostrel_MissionPieces::LocalPlayerOf(other)) Collide(player->Object());
}

void Ostrel_MissionObjective_TrailblazerItem_MP::Collide(const SceneObject& player) {
    KnockOver(player.Position());
    Ostrel_MissionObjective_Trailblazer_MP* mission = Mission();
    if (!mission) return;
    mission->RegisterLocalPlayerHit(GetObstacleIndex());
    if (addSeconds) mission->AddLocalTime(seconds);
}

void Ostrel_MissionObjective_TrailblazerItem_MP::SyncCollision(Vec3 hitPosition) {
    if (collided)
        return Ostrel::DebugLogWarning("SyncCollision called on already collided obstacle - ignoring duplicate.");
    KnockOver(hitPosition);
}
