#pragma once

#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Vehicle.h"

class Motra_PoliceLights;
class Ostrel_Player;
class SoundSource;

/// A police car. It waits until a wanted player comes near, has its computer driver give chase, and holds a player who
/// has slowed down until they are busted.
class Ostrel_AI_Cop : public AOstrel_Vehicle, public ContactListener {
    COMPONENT(Ostrel_AI_Cop, AOstrel_Vehicle)
public:
    static constexpr int kOrder = 10;
    static constexpr float TARGET_CHECK_INTERVAL = 0.2f;  ///< s

    std::vector<Ref<Ostrel_Player>> targetsInZone;
    float detectorRadius = 100;  ///< m
    Ref<Ostrel_Player> targetChase;
    Ref<Motra_PoliceLights> policeSiren;
    Ref<SoundSource> sirenAudio;

    bool InPursue() const { return targetChase != nullptr; }
    /// Offline, or as the master of a room. In the lobby the police stand still.
    static bool ShouldRunAI();
    /// The most felony for the least distance; null if nobody is wanted.
    Ostrel_Player* GetBestTarget(const std::vector<Ref<Ostrel_Player>>& enemies) const;
    void TriggerBusting(Ostrel_Player& target);
    void SetSiren(bool on);
    void Stop();
    /// For builders: gives the car a siren's sound and lights, unless it has them.
    void ApplyDefaults();

    FIELDS(targetsInZone, detectorRadius, targetChase, policeSiren, sirenAudio)

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    void CheckTargets();
    void Navigation();
    float DistanceTo(const Ostrel_Player& player) const;
    bool HasCaughtUp() const;

    float targetCheckTimer_ = 0;
};
