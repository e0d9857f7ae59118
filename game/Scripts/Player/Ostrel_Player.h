#pragma once

#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Vehicle.h"
#include "game/Scripts/Missions/Ostrel_SpawnPoint.h"
#include "online/client/NetCalls.h"
#include "online/client/NetStream.h"

class Ostrel_GameplayManager;

/// A human's car. The local one scores, gathers felony, is busted or wrecked and streams all that to the room; the copy
/// of another player's only shows what is streamed.
class Ostrel_Player : public AOstrel_Vehicle, public ContactListener, public NetCallable, public NetObserved {
    COMPONENT(Ostrel_Player, AOstrel_Vehicle)
public:
    static constexpr float kFullMeter = 100;     ///< of felony and busting
    static constexpr float kWantedFelony = 25;   ///< the police give chase from here on
    static constexpr float kPoliceNearby = 100;  ///< m; police within it see what the player does
    static constexpr float kGarageSeconds = 3;   ///< in a garage marker, before the menu opens

    /// What the car is doing in one frame.
    struct Driving {
        float speed = 0;  ///< km/h, negative backwards
        bool grounded = true;
        float slip = 0;  ///< sideways, of a rear wheel
    };

    bool isLocalPlayer = false;
    std::string playerName = "Player";  ///< in a room the owner's nickname: show it literally
    Color playerColor = Colors::white;
    std::string vehicleSaveName;

    float score_Speed = 0, score_Drift = 0, score_Stunt = 0;
    float scoreMultiplier = 1;                                   ///< applies to each gain, and again to `Score`
    float speedingTime = 0, stuntingTime = 0, driftingTime = 0;  ///< s that each has lasted so far

    float felony = 0;
    float felonyMultiplier = 0.02f;  ///< scales the growth of felony and of the fine
    float busting = 0;
    float bustingMP = 20;  ///< per second, up and down
    bool policeNearby = false, inPursue = false, busted = false;
    float policeFineMoney = 0;

    bool garaging = false;    ///< set by a garage marker
    float timeForGarage = 0;  ///< s

    float networkHealth = kFullHealth, networkFelony = 0, networkScore = 0;
    bool networkBusted = false, networkAlive = true, networkOnMission = false;

    float resettedTime = 0;              ///< s until the next reset is allowed
    float resettedTimeForHardReset = 0;  ///< s for which the reset control has been held
    std::string resetKey = "R";          ///< lifts the car back onto its wheels; held, takes it to a spawn point

    float Score() const;
    bool CanControl() const;
    bool OnMission() const;
    bool invincibleMode() const { return invincibleMode_; }
    void SetInvincibleMode(bool invincible);

    /// One frame's scores, felony and fine.
    void ScoreDriving(const Driving& driving, float dt);
    /// Busts the player if the meter is full, and drains it while the player is getting away.
    void CheckBusting(float speed, float dt);
    /// A police car calls this in every frame in which it holds the player.
    void Busting();
    void Busted();
    void ReleaseFromBusted();
    bool PoliceNearby() const;
    bool PoliceInPursue() const;
    /// For ramming a police car.
    void AddRammingFelony();
    void Wrecked() override;
    /// Takes control away again, without any event, from a car that was given the state of a busted or wrecked one.
    void ResumeBustOrWreck();

    /// Puts the car back on its wheels where it is.
    void ResetVehicle();
    /// Takes it to a spawn point.
    void HardResetVehicle();
    /// The on-screen twin of the reset key.
    void SetResetButton(bool held);
    Ostrel_SpawnPoint::Choice GetBestSpawnPointForReset(const Ostrel_GameplayManager& manager) const;
    static Vec3 GetRandomOffsetPosition(Vec3 basePosition, float minRadius, float maxRadius);

    void ApplyDamageRPC(float damageAmount);
    void RPC_SetBusted(bool isBusted);
    void RPC_TriggerBustingRPC();
    void RPC_RepairVehicle();
    void ListCalls(NetCalls& calls) override;
    void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) override;

    FIELDS(isLocalPlayer, playerName, playerColor, vehicleSaveName, score_Speed, score_Drift, score_Stunt,
           scoreMultiplier, speedingTime, stuntingTime, driftingTime, felony, felonyMultiplier, busting, bustingMP,
           policeNearby, inPursue, busted, policeFineMoney, garaging, timeForGarage, networkHealth, networkFelony,
           networkScore, networkBusted, networkAlive, networkOnMission, resettedTime, resettedTimeForHardReset,
           resetKey, invincibleMode_, wrecked_)

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;

    bool IsRemoteCopy() const;
    /// The actor whose network object this is; -1 for a local car.
    int OwnerActor() const;
    /// The view, if this client speaks for the car.
    NetView* OwnView() const;

    void FollowStream(float dt);
    void UpdateHealth();
    void OfferTutorials();
    void ClearTimers();
    Driving SenseDriving() const;
    /// Runs the timer of a manoeuvre; true once it has lasted long enough to score.
    bool Sustain(float& timer, bool happening, float scoresAfter, float dt);
    void SetBusted(bool state);
    /// True if that wrecked the car.
    bool TakeDamage(float damage);
    void RecoverFromWreck();
    void CheckReset(bool buttonPressed, float dt);
    std::optional<Pose> FreeRoomSpawn(const Ostrel_GameplayManager& manager) const;

    bool invincibleMode_ = false;
    bool wrecked_ = false;
    float previousHealth_ = kFullHealth;
    bool resetButtonHeld_ = false, resetButtonPressed_ = false;
};
