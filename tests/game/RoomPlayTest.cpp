/*
 * Checks what the game does in a room: how its car survives entering and leaving, what it tells
 * the others, and which calls of another member it obeys. Tests choose the master through Enter or
 * EnterWithCars, which also decides the numbers: the master is actor 1 and the other actor 2. The
 * rival then sends calls by name, and the test reads the game's state, its log and toasts, or what
 * the rival heard. Waiting for messages takes no game time, so the seconds given to Advance can be
 * compared closely with the game's own delays.
 */
#include "tests/game/RoomPlay.h"

#include "content/game/Police.h"
#include "game/Scripts/AI/Ostrel_CopsManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_CheckpointItem_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_TrailblazerItem_MP.h"

using namespace testing;

TEST_F(RoomPlay, JoiningAndLeavingKeepsThePlaceTheMotionAndTheEarnings) {
    Player().score_Drift = 700;
    Player().health = 42;
    Player().policeFineMoney = 80;
    Advance(1);

    for (const bool joining : {true, false}) {
        const Vec3 place = joining ? Vec3(300, 0, 300) : Vec3(-300, 0, 0);
        // The car is set moving and not just placed, so that its speed has to survive the switch
        // as well as its position.
        Car().Rigid().Launch({place, FromEuler(0, 90, 0)}, kRight * 12.f);
        joining ? Enter(Master::Me) : Leave();
        AwaitCar();
        Advance(0.25);

        EXPECT_THAT(Scenes::FindAll<Ostrel_Player>(), ElementsAre(&Player()));
        // The same player object is found under 1 in the room, which the game made, and under -1
        // outside it.
        EXPECT_EQ(Game().GetPlayerByActorNumber(joining ? 1 : -1), &Player());
        EXPECT_EQ(Player().NetViewComp()->ViewId() != 0, joining);
        EXPECT_LT(Distance(Car().Object().Position(), place), 3);
        EXPECT_NEAR(Car().Rigid().Velocity().x, 12, 1);
        EXPECT_TRUE(HasCamera() && Car().canControl);
        EXPECT_EQ(Player().health, 42);
        EXPECT_EQ(Player().policeFineMoney, 80);
        // Two more seconds give a second payment time to show. The drift score of 700 must be
        // earned once, so the sum is the same after entering and after leaving.
        Advance(2);
        EXPECT_EQ(Earned(), 700);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RoomPlay, LeavingDuringTheSwitchCancelsItAndAWreckStaysOne) {
    Player().score_Drift = 700;
    Player().health = 0;
    Player().Wrecked();
    Advance(1);

    // The stays differ so that leaving falls at different points of the switch. With 0.0 hardly
    // anything has happened yet, because Until runs frames of zero length.
    for (const double stay : {0.0, 0.3, 1.2, 3.0}) {
        Net().JoinOrCreateRoom("Room");
        Until([] { return Net().InRoom(); });
        Advance(stay);
        Leave();
        Advance(4);
        EXPECT_THAT(Scenes::FindAll<Ostrel_Player>(), ElementsAre(&Player())) << stay;
        EXPECT_EQ(Earned(), 700) << stay;
        EXPECT_FALSE(Player().IsAlive() || Car().canControl) << stay;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RoomPlay, ASceneThatStartsInARoomSpawnsFarthestFromTheOthersAndForgetsThoseWhoLeave) {
    // The rival makes the room, so the game is actor 2 here and has to wait before it spawns.
    Enter(Master::Rival);
    LoadScene();
    // Messages for the game are held until it spawns, so only the way back can be awaited.
    rival.Call(ManagerView(), "RPC_ReserveSpawnPosition", {rival.LocalActor(), kRoomSpawns[0].position});
    rival.Flush();
    Deliver(Net(), rival);
    // 1.25 s is just short of the wait of 1.3 s, and the 0.15 s that follow bring it to 1.4 s,
    // just past it.
    Advance(1.25);
    EXPECT_EQ(Game().player, nullptr) << "the second actor waits 1.3 s";
    Advance(0.15);
    // The rival has reserved the first position, and the third is the one farthest from it.
    EXPECT_LT(Distance(Car().Object().Position(), kRoomSpawns[2].position), 0.5f);

    rival.Spawn(ManagerView(), kRoomSpawns[0].position);
    Settle();
    ASSERT_NE(RivalCar(), nullptr);
    EXPECT_EQ(RivalCar()->playerName, "<b>Rex");
    EXPECT_TRUE(HasCamera());

    rival.LeaveRoom();
    Until([] { return Net().Players().size() == 1; });
    // Key 2 is the game itself. The rival's key 1 has to be gone from the index and from the
    // reserved positions, or its place would stay taken after it left.
    EXPECT_THAT(Game().allPlayers, ElementsAre(&Player()));
    EXPECT_THAT(Game().playersByActorNumber, ElementsAre(Key(2)));
    EXPECT_THAT(Game().playerSpawnPositions, ElementsAre(Key(2)));
}

TEST_F(RoomPlay, StatisticsGoOutAtOnceForABigChangeAndOtherwiseTwiceASecond) {
    EnterWithCars(Master::Me);
    // Reads the health as the rival sees it. Settle moves no game time, so looking does not bring
    // the next timed update nearer.
    const auto published = [this] {
        Settle();
        return Ostrel_GameplayManager::GetPlayerStats(rival.FindPlayer(1)).health;
    };
    Player().health = 90;
    Frame();
    EXPECT_EQ(published(), 90);
    // From 90 to 81 is a change of 9, too small to go out at once: it is still unseen after 0.4 s
    // and has arrived after 0.55 s.
    Player().health = 81;
    Advance(0.4);
    EXPECT_EQ(published(), 90);
    Advance(0.15);
    EXPECT_EQ(published(), 81);

    EXPECT_EQ(Ostrel_GameplayManager::GetPlayerProperty<std::string>(rival.FindPlayer(1), "playerColor", ""), "FFFFFF");
    // A property is read only as the type it was stored with. The index is an int, so asking for a
    // float gives back the fallback of 7.
    EXPECT_EQ(Ostrel_GameplayManager::GetPlayerProperty(rival.FindPlayer(1), "vehicleIndex", 7.f), 7) << "it is an int";
}

TEST_F(RoomPlay, ACopyIsWreckedAndRepairedByItsOwnerWithoutTouchingTheLocalPlayer) {
    EnterWithCars(Master::Me);
    // Damage of 30 takes the copy from 100 to 70. The damage of -30 must not heal it back to 100,
    // and 80 more is then enough to wreck it.
    RivalSends("ApplyDamageRPC", {30.f}, rival.CarView());
    RivalSends("ApplyDamageRPC", {-30.f}, rival.CarView());
    EXPECT_EQ(RivalCar()->health, 70);
    RivalSends("ApplyDamageRPC", {80.f}, rival.CarView());
    EXPECT_FALSE(RivalCar()->CanControl());
    EXPECT_TRUE(HasCamera() && Car().canControl);
    EXPECT_FALSE(Hud().wreckedLabel->IsActive());

    RivalSends("RPC_RepairVehicle", {}, rival.CarView());
    Frame();
    EXPECT_TRUE(RivalCar()->IsAlive() && RivalCar()->CanControl());

    // The copy is destroyed on the game's side only. The rival still has its car, so the game must
    // not tell the room that the player is gone.
    Destroy(&RivalCar()->Object());
    Settle();
    EXPECT_THAT(rival.heard, Not(Contains("RPC_UnregisterPlayer"))) << "that is for the owner to say";
}

TEST_F(RoomPlay, AMemberCannotSpeakForTheMasterOrForAnotherPlayer) {
    // The earlier furnish is captured by copy; calling the member itself from the new one would
    // never end. The scene is loaded again below so that the police are in it.
    furnish = [base = furnish] {
        base();
        AddPolice({});
    };
    LoadScene();
    AwaitStart();
    EnterWithCars(Master::Me);
    StartTheMission();
    const int me = Net().LocalActor(), myCar = Player().NetViewComp()->ViewId(), run = MissionView();
    const int fleet = Ostrel_CopsManager::Instance()->NetViewComp()->ViewId();
    // The rival is actor 2 and not the master. Some of these calls act on the game's car or name
    // the game's actor, and others, such as RPC_SyncTimeLimit or a result that names actor 2
    // itself, are for the master to make. The mission calls carry the view of the running mission,
    // so that they are refused for their sender and not as leftovers of another mission.
    const std::tuple<int, const char*, NetValues> forgeries[] = {
        {myCar, "ApplyDamageRPC", {100.f}},
        {myCar, "RPC_SetBusted", {true}},
        {myCar, "RPC_RepairVehicle", {}},
        {myCar, "RPC_TriggerBustingRPC", {}},
        {fleet, "RPC_RestoreCop", {0}},
        {ManagerView(), "RPC_ReserveSpawnPosition", {me, Vec3()}},
        {ManagerView(), "RPC_ClearSpawnPosition", {me}},
        {ManagerView(), "RPC_RegisterPlayer", {rival.CarView(), me}},
        {ManagerView(), "RPC_UnregisterPlayer", {me}},
        {ManagerView(), "RPC_SyncTimeLimit", {1.f}},
        {ManagerView(), "RPC_SpawnRoomObject", {std::string("Coupe"), Vec3(), Quat()}},
        {ManagerView(), "RPC_Mission_RaceCompleted", {2, run}},
        {ManagerView(), "RPC_Mission_CheckpointTimeout", {run}},
        {ManagerView(), "RPC_Mission_AnnounceWinner", {2, 1.0, run}},
        {ManagerView(), "RPC_Mission_TrailblazerComplete", {2, 1, 0, false, run}},
        {ManagerView(), "RPC_Mission_PlayerFinished", {me, 1.0, run}},
        {ManagerView(), "RPC_Mission_CheckpointPassed", {me, 0, run}},
        {ManagerView(), "RPC_Mission_ObstacleHit", {me, 0, run}},
        {ManagerView(), "RPC_Mission_RequestWinnerAnnouncement", {me, 1.0, run}},
    };
    for (const auto& [view, name, arguments] : forgeries) {
        // Cleared for each call, so that the warning of one cannot stand in for the next.
        log.warnings.clear();
        RivalSends(name, arguments, view);
        EXPECT_THAT(log.warnings, Contains(HasSubstr("the sender may not make it"))) << name;
    }

    // This time the actor is the rival's own, but the view is the game's car, which must not
    // become the rival's.
    RivalSends("RPC_RegisterPlayer", {myCar, rival.LocalActor()});
    EXPECT_NE(RivalCar(), &Player());
}

TEST_F(RoomPlay, TheMasterAnnouncesEachEarlierFinishAndSharesAddedTime) {
    EnterWithCars(Master::Me);
    mission->timeLimited = true;
    for (const int seconds : {10, 4})
        mission->Object().AddChild("Gate").Add<Ostrel_MissionObjective_CheckpointItem_MP>().addSeconds = seconds;
    StartTheMission();

    // The mission notes a win only when it beats the time known so far: 61.2 by actor 1 counts,
    // 60.9 by actor 2 is earlier and counts too, and a second 60.9 only equals it and adds
    // nothing.
    RivalSends("RPC_Mission_CheckpointPassed", {2, 5, MissionView()});
    Game().SendMissionRPC_RequestWinnerAnnouncement(1, 61.2, MissionView());
    RivalSends("RPC_Mission_RequestWinnerAnnouncement", {2, 60.9, MissionView()});
    Game().SendMissionRPC_RequestWinnerAnnouncement(1, 60.9, MissionView());
    EXPECT_THAT(mission->notes, ElementsAre("2 passed 5", "winner 1", "winner 2"));

    // The limit stands at 60 before this, and the 10 s of the first gate make it 70. As master the
    // game then tells the others the new limit.
    RivalSends("RPC_RequestAddTime", {10});
    EXPECT_EQ(Game().timeLimit, 70);
    EXPECT_THAT(rival.heard, Contains("RPC_SyncTimeLimit"));

    // What no gate gives, and more than all of them give together, are ignored; one line says so.
    log.warnings.clear();
    // The gates give 10 and 4, so 14 together, of which 10 are used. No gate gives -1000000, 0 or
    // 11; another 10 would make 20; the 4 fits and makes 74; after that nothing is left for the 1.
    for (const int seconds : {-1000000, 0, 11, 10, 4, 1}) RivalSends("RPC_RequestAddTime", {seconds});
    EXPECT_EQ(Game().timeLimit, 74);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("ignored -1000000 s from actor 2")));
}

TEST_F(RoomPlay, OnlyThoseWhoCompeteFinishOrKnockConesDown) {
    EnterWithCars(Master::Me);
    StartTheMission();
    // Both rounds send the same two calls, so the single pair of notes has to come from the round
    // in which the mission takes part.
    for (const bool competes : {false, true}) {
        mission->takesPart = competes;
        RivalSends("RPC_Mission_RequestWinnerAnnouncement", {2, 1.0, MissionView()});
        RivalSends("RPC_Mission_ObstacleHit", {2, 4, MissionView()});
    }
    EXPECT_THAT(mission->notes, ElementsAre("winner 2", "cone 4 down"));
}

TEST_F(RoomPlay, OnlyAPlayerInTheTimedMissionOfTheMasterAddsTime) {
    EnterWithCars(Master::Me);
    // The cone's 3 s cover the 1 s that is asked for, so the amount is no reason to refuse and
    // only the state of the mission decides.
    mission->Object().AddChild("Cone").Add<Ostrel_MissionObjective_TrailblazerItem_MP>().seconds = 3;
    const auto added = [&] {
        const float before = Game().timeLimit;
        RivalSends("RPC_RequestAddTime", {1});
        return Game().timeLimit - before;
    };
    EXPECT_EQ(added(), 0) << "free roam";
    StartTheMission();
    EXPECT_EQ(added(), 0) << "without a time limit";
    mission->timeLimited = true;
    StartTheMission();
    mission->takesPart = false;
    EXPECT_EQ(added(), 0);
    mission->takesPart = true;
    EXPECT_EQ(added(), 1);
}

TEST_F(RoomPlay, AResultEndsOnlyTheMissionThatIsBeingPlayedAndOnlyOnce) {
    EnterWithCars(Master::Rival);
    // The rival is master here, so the game is actor 2 and this names it as the winner.
    const NetValues iWin{Net().LocalActor(), MissionView()};

    StartTheMission();
    // A result that arrives while the game does not take part must leave the mission running.
    mission->takesPart = false;
    RivalSends("RPC_Mission_RaceCompleted", iWin);
    EXPECT_TRUE(Game().OnMission());

    mission->takesPart = true;
    RivalSends("RPC_Mission_RaceCompleted", iWin);
    EXPECT_TRUE(mission->Object().IsActive()) << "for 0.3 s more";
    // The mission stays active for a moment after its result, and in that time a repeated win, a
    // timeout and a win of the rival arrive. None of them may pay again, restart again or show
    // another outcome.
    RivalSends("RPC_Mission_RaceCompleted", iWin);
    RivalSends("RPC_Mission_CheckpointTimeout", {MissionView()});
    RivalSends("RPC_Mission_AnnounceWinner", {1, 1.0, MissionView()});
    EXPECT_EQ(Earned(), 10000);
    EXPECT_THAT(mission->notes, ElementsAre("restart"));
    EXPECT_THAT(Toasts(), AllOf(HasSubstr("You win! First to finish!"), Not(HasSubstr("Time's up!"))));
    Advance(0.35);
    EXPECT_FALSE(mission->Object().IsActive());

    StartTheMission();
    // Actor 1 is the rival, with 7 hits. The mission ends for the game as well, but the earnings
    // stay at the 10000 of the first win.
    RivalSends("RPC_Mission_TrailblazerComplete", {1, 7, 3, false, MissionView()});
    EXPECT_EQ(Earned(), 10000);
    EXPECT_FALSE(Game().OnMission());
    EXPECT_THAT(Toasts(), AllOf(HasSubstr(RivalInToast() + " wins! (7 hits)."), Not(HasSubstr("\"<b>"))));
}

TEST_F(RoomPlay, AMemberWritesTheRoomsKeysOnlyAsFarAsTheGameOpensThemWhoeverMadeTheRoom) {
    // A room made by hand that opens every key to members, and whose maker is master at first.
    RoomClient maker;
    maker.settings->server = server->Address().Text();
    // Until pumps only the game and the rival, so the maker is updated here before each look at
    // the condition. The condition is captured by copy, because the returned lambda outlives the
    // parameter.
    const auto pumped = [&](const std::function<bool()>& condition) {
        return [&, condition] { return maker.Update(), condition(); };
    };
    maker.Connect();
    Until(pumped([&] { return maker.IsReady(); }));
    maker.CreateRoom("Room", {.properties = {{"missionType", "Race"}, {"gameStarted", true}},
                              .memberKeys = {"missionType", "gameStarted", "pursuitLastHit"}});
    Until(pumped([&] { return maker.InRoom(); }));
    // The game joins before the rival, and it is the one that becomes master when the maker
    // leaves.
    for (RoomClient* client : Clients()) {
        client->JoinRoom("Room");
        Until(pumped([&] { return client->InRoom(); }));
    }
    const auto missionType = [] { return Net().CurrentRoom()->properties.Get<std::string>("missionType"); };

    // The server lets the rival write what the maker opened, but the game takes it only from the master.
    rival.SetRoomProperties({{"missionType", "Hacked"}});
    Settle();
    EXPECT_EQ(missionType(), "Race");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("may not write the room's \"missionType\"")));

    // Once the game runs the room, the server holds it to the keys that the game opens, and a quick join still finds
    // the room.
    maker.LeaveRoom();
    Until(pumped([] { return Net().IsMaster(); }));
    // The maker opened this key too, but the game, now master, does not, so the value stays true.
    rival.SetRoomProperties({{"gameStarted", false}});
    Settle();
    EXPECT_EQ(Net().CurrentRoom()->properties.Get<bool>("gameStarted"), true);
    rival.LeaveRoom();
    Until([&] { return rival.State() == ClientState::ConnectedToServer; });
    rival.JoinRandomRoom({{"gameStarted", true}});
    Until([&] { return rival.InRoom(); });
    EXPECT_EQ(rival.CurrentRoom()->name, "Room");
}
