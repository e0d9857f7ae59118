/*
 * Gives gameplay tests a scene to act in, shortcuts to its singletons and a mission that turns the
 * calls it gets into text. The shortcuts look their object up at each call, so they follow a
 * reloaded scene, but they dereference it unchecked and need a scene that has one.
 */
#pragma once

#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Base/IOstrel_RelayedMission.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Manager.h"
#include "tests/game/GameTest.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

class BoxCollider;

/// A contest that writes down what it is told.
class NotingMission : public AOstrel_Mission, public IOstrel_RelayedMission {
    COMPONENT(NotingMission, AOstrel_Mission)
public:
    // Answers both participation queries, so clearing it takes every actor out of the contest at
    // once.
    bool takesPart = true;
    std::vector<std::string> notes;

    bool HasParticipant(const Ostrel_Player&) const override { return takesPart; }
    bool IsCompeting(int) const override { return takesPart; }
    void RestartMission() override { notes.push_back("restart"); }
    bool TakeWinner(int actor) override { return Note(fmt::format("winner {}", actor)); }
    bool TakeCheckpointPass(int actor, int gate) override { return Note(fmt::format("{} passed {}", actor, gate)); }
    void TakeObstacleHit(int cone, std::optional<Vec3>) override { Note(fmt::format("cone {} down", cone)); }

private:
    // The comma operator makes this true in all cases, so TakeWinner and TakeCheckpointPass accept
    // whatever they are told.
    bool Note(std::string line) { return notes.push_back(std::move(line)), true; }
};

/// A gameplay scene on level asphalt, with the HUD and an inactive mission, before its first frame.
class GameplayTest : public GameTest, public Tracked {
protected:
    using GameState = Ostrel_GameStates::GameState;

    static constexpr Vec3 kSpawn{100, 0, 0};
    static constexpr std::array<Pose, 3> kRoomSpawns{{{{200, 0, 0}}, {{210, 0, 0}}, {{230, 0, 0}}}};
    static constexpr int kStartMoney = 10000;

    GameplayTest();

    static Ostrel_GameplayManager& Game() { return *Ostrel_GameplayManager::Instance(); }
    static Ostrel_Player& Player() { return *Game().player; }
    static Motra_CarController& Car() { return *Player().CarController(); }
    static Ostrel_UI_Manager& Hud() { return *Ostrel_UI_Manager::Instance(); }
    // Right only for a save that began with kStartMoney; spending makes it negative.
    static int Earned() { return Ostrel::GetMoney() - kStartMoney; }
    static bool HasCamera();
    /// The toast that shows, and those that wait.
    static std::string Toasts();
    static BoxCollider& AddBlock(Vec3 center, Vec3 size);

    // The extra tenth of a second carries the clock past the end of the countdown.
    void AwaitStart() { Advance(Game().countdownToStart + 0.1); }
    void StartTheMission();
    void Press(const char* key);

    Ref<NotingMission> mission;
};
