/*
 * These tests play multiplayer missions from a marker, alone or in a room with a scripted rival.
 * The fixture builds a contest of three pieces, a marker that starts it and the start button, then
 * steers the car by placing it on things. In a room, either this client or the rival is the
 * master; the rival acts by setting player properties and sending calls, and what it hears is
 * counted. The checks follow the marker through ready, running and cooldown, and look at toasts,
 * board texts and money earned. Two plain tests at the end need no scene.
 */
#include "content/missions/MissionLooks.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Checkpoint_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Trailblazer_MP.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerMarkerUI.h"
#include "tests/game/RoomPlay.h"
#include "vehicle/Data/Motra_RuntimeSettings.h"
#include "vehicle/Data/Motra_Settings.h"

using testing::Contains, testing::HasSubstr, testing::Not;
using Marker = Ostrel_Marker_MultiplayerMission;
using State = Marker::MarkerLogicalState;

namespace {

constexpr Vec3 kMarker{0, 0, -100}, kStart{0, 0, 200};

Vec3 PlaceOfPiece(int index) { return {50.f * index, 0, 400}; }

/// A marker for a mission of three gates or cones.
template <class Mission, class Piece>
class MissionAtMarker : public RoomPlay {
protected:
    MissionAtMarker() {
        furnish = [this, rest = furnish] {
            rest();
            // The mission must come before the marker, which takes its pointer from contest.
            AddMission();
            AddMarker();
            MissionLooks::AddStartButton();
        };
        LoadScene();
        Ostrel_NetworkManager::Instance()->networkMode = Ostrel_NetworkManager::NetworkMode::Multiplayer;
        AwaitStart();
    }

    void AddMission() {
        SceneObject& object = SceneObject::Create("Contest");
        // Switched off first, so that the fields and pieces are in place before anything on the
        // object can become active.
        object.SetActive(false);
        object.Add<NetView>();
        contest = &object.Add<Mission>();
        contest->timeLimited = contest->startMissionInstantly = true;
        contest->time = 90;
        contest->transportToThisLocation = Ostrel::CreateMissionPosition(kStart, {});
        contest->transportToThisLocation->CreateChildPositions();
        for (int i = 0; i < 3; ++i) {
            SceneObject& piece = object.AddChild("Piece", PlaceOfPiece(i) + kUp * 0.5f);
            piece.Add<BoxCollider>().SetTrigger(true);
            piece.Add<Body>().kinematic = true;
            piece.Add<Piece>();
        }
    }
    void AddMarker() {
        SceneObject& object = Scenes::FindByPath("Ostrel_MarkerManager")->AddChild("Marker", kMarker);
        object.Add<NetView>();
        MissionLooks::DressMarker(object);
        marker = &object.Add<Marker>();
        marker->mission = contest.Get();
        marker->missionName = "Dash";
        marker->uiPrefab =
            std::make_shared<Template>("Board", [](SceneObject& root) { MissionLooks::BuildBoard(root, ""); });
    }

    // Puts the car down at rest and gives the triggers time to notice it. Each call costs 0.1 s of
    // game time, which counts in tests that check timers or cooldowns.
    void MoveTo(Vec3 place) {
        Car().Rigid().Launch({place}, {});
        Advance(0.1);
    }
    // Reads the marker's state by the name of its field, so renaming logicalState breaks this at
    // run time and not at compile time.
    State MarkerState() const { return *marker->Fields().Find("logicalState")->value.template As<State>(); }
    int MarkerView() const { return marker->NetViewComp()->ViewId(); }
    int ContestView() const { return contest->NetViewComp()->ViewId(); }
    Ostrel_UI_MultiplayerMarkerUI& Board() const {
        return *marker->Object().template GetInChildren<Ostrel_UI_MultiplayerMarkerUI>();
    }
    Color Tint() const { return marker->Object().template GetInChildren<MeshRenderer>()->materials[0]->color; }

    void RivalSets(const NetProperties& properties) {
        rival.SetPlayerProperties(properties);
        Settle();
    }
    // A player counts as being at the marker while the property "m" holds the marker's view id; an
    // empty string takes the player out again.
    void RivalEntersMarker() { RivalSets({{"m", std::to_string(MarkerView())}}); }
    /// As the master.
    void RivalStarts(std::vector<int> actors) {
        // One slot per actor, so one actor gets {0} and two get {0, 1}. A third would be given
        // slot 0 again, so pass two at most.
        std::vector<int> slots{0, 1};
        slots.resize(actors.size());
        RivalSends("RPC_StartMultiplayerMission", {NetTypes::ToValue(actors), NetTypes::ToValue(slots)}, MarkerView());
        Advance(0.3);
    }
    void RivalLeaves() {
        rival.LeaveRoom();
        Until([] { return Net().Players().size() == 1; });
    }
    /// With this client as the master, and the rival as the only player.
    void WatchRivalStart() {
        // Lets the rival start alone, while the local car stays away from the marker and this
        // client only watches.
        contest->minPlayersForMission = 1;
        RivalEntersMarker();
        RivalSends("RPC_RequestMissionStart", {}, MarkerView());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(MarkerState(), State::Running);
    }
    // Settles first so that calls under way arrive. The count runs over the whole test, so a
    // second denial is expected as 2, not 1.
    int Heard(const char* call) {
        Settle();
        return std::ranges::count(rival.heard, call);
    }

    Ref<Mission> contest;
    Ref<Marker> marker;
};

using Checkpoints = MissionAtMarker<Ostrel_MissionObjective_Checkpoint_MP, Ostrel_MissionObjective_CheckpointItem_MP>;
using Trailblazer = MissionAtMarker<Ostrel_MissionObjective_Trailblazer_MP, Ostrel_MissionObjective_TrailblazerItem_MP>;

}  // namespace

TEST_F(Checkpoints, StartsByTouchAndTheMarkerReopensAroundACarThatWaitsInIt) {
    EXPECT_EQ(Board().missionTypeText->GetText(), "Checkpoint");
    EXPECT_EQ(Board().timeLimitText->GetText(), "Time: 1:30");
    EXPECT_EQ(Board().rewardText->GetText(), "$10,000");
    // The car is not at the marker yet, so the key must do nothing.
    Press("Y");
    EXPECT_FALSE(Game().OnMission());

    Motra_RuntimeSettings::MotraSettingsInstance().mobileControllerEnabled = true;
    SceneObject& button = *Scenes::FindByPath("Mission start/START");
    EXPECT_FALSE(button.IsActive());
    MoveTo(kMarker);
    Advance(0.5);
    Tap(*button.Get<Button>());
    Advance(0.1);
    ASSERT_EQ(Game().currentMission.Get(), contest.Get());
    EXPECT_LT(Distance(Car().Object().Position(), kStart), 0.5f);
    EXPECT_FALSE(button.IsActive());
    EXPECT_EQ(Tint(), Colors::gray);

    contest->Completed(false);
    // The car enters during the cooldown and then stays. Once the 15 s are over, the key must work
    // without driving out and in again.
    MoveTo(kMarker);
    Press("Y");
    EXPECT_FALSE(Game().OnMission());
    EXPECT_EQ(Board().cooldownCountdownText->GetText(), "Cooldown 15s");
    EXPECT_EQ(Tint(), Colors::red);
    Advance(15.2);
    EXPECT_EQ(Tint(), Colors::cyan);
    Press("Y");
    EXPECT_TRUE(Game().OnMission());
}

TEST_F(Checkpoints, AGateCountsOnceAndLeadsToTheFirstThatIsLeft) {
    MoveTo(kMarker);
    Press("Y");
    contest->SetTimerOverride(10);
    // The stop at kStart takes the car out of gate 2, so the third move is a real second entry,
    // which must not count.
    for (Vec3 place : {PlaceOfPiece(2), kStart, PlaceOfPiece(2)}) MoveTo(place);
    // The override of 10 s gains 1 s for the one gate that counted and loses 0.3 s to three moves.
    EXPECT_NEAR(Game().timeLimit, 10 + 1 - 0.3, 0.05);
    EXPECT_NEAR(contest->percentage, 33.3, 0.1);
    EXPECT_EQ(Flat(contest->currentTarget), PlaceOfPiece(0));

    contest->SetInfiniteTimer(true);
    MoveTo(PlaceOfPiece(0));
    // An infinite timer shows as a limit of -1.
    EXPECT_EQ(Game().timeLimit, -1);
    MoveTo(PlaceOfPiece(1));
    contest->Completed(true);
    // One reward, although the car has passed the last gate and Completed was called on top.
    EXPECT_EQ(Earned(), 10000);
}

TEST_F(Checkpoints, SlotsAreClampedAndGiveWayToCarsThatStandOnThem) {
    const auto placeOf = [&](int actor) { return contest->GetPlayerSpawnPosition(actor).value().position - kStart; };
    const auto park = [](Vec3 offset) {
        Resources::Load<Template>("Player Vehicles/Coupe")->Instantiate({.pose = Pose{kStart + offset}});
    };
    // Slot 6 is beyond the last one, so actor 4 is clamped to the front right slot at (5, 0, 5).
    contest->PreAssignSpawnIndex(4, 6);
    EXPECT_EQ(placeOf(4), Vec3(5, 0, 5));
    contest->maxPlayersForMission = 0;
    EXPECT_EQ(placeOf(4), Vec3(5, 0, 5));
    // Actor 5 was never assigned a slot and gets no position, whereas actor 4 keeps its own even
    // with a maximum of 0.
    EXPECT_FALSE(contest->GetPlayerSpawnPosition(5));

    for (Vec3 offset : {Vec3(5, 0, 5), Vec3(-5, 0, -5)}) park(offset);
    Frame();
    // Its own slot and the rear left one are taken, so actor 4 moves to a free one at the rear
    // right.
    EXPECT_EQ(placeOf(4), Vec3(5, 0, -5));
    for (Vec3 offset : {Vec3(5, 0, -5), Vec3(-5, 0, 5)}) park(offset);
    Frame();
    // With all four slots blocked, it falls back to its own slot, shifted sideways by the safe
    // distance plus 2.
    EXPECT_EQ(placeOf(4), Vec3(5 + Game().minSafeSpawnDistance + 2, 0, 5));

    contest->maxPlayersForMission = 5;
    // Five players are more than the four slots can hold, so even an assigned actor gets nothing.
    EXPECT_FALSE(contest->GetPlayerSpawnPosition(4));
}

TEST_F(Checkpoints, TheMasterStartsOnlyTheRightNumberAndTakesOrdersFromNobody) {
    EnterWithCars(Master::Me);
    MoveTo(kMarker);
    Settle();
    Press("Y");
    EXPECT_THAT(Toasts(), HasSubstr("Need 1 more player at marker..."));
    EXPECT_EQ(Board().playerStatusText->GetText(), "1/2 Min Players");

    // A request from a player is answered by the same count as the local key press, so one player
    // at the marker is too few here as well.
    RivalSends("RPC_RequestMissionStart", {}, MarkerView());
    EXPECT_EQ(Heard("RPC_MissionStartDenied"), 1);
    // Denials, starts and completions are the master's to send. Coming from the rival, they must
    // leave toasts and state untouched.
    RivalSends("RPC_MissionStartDenied", {std::string("Go away")}, MarkerView());
    EXPECT_THAT(Toasts(), Not(HasSubstr("Go away")));
    RivalStarts({1, 2});
    RivalSends("RPC_HandleMissionCompleted", {}, MarkerView());
    EXPECT_EQ(MarkerState(), State::Ready);

    contest->maxPlayersForMission = contest->minPlayersForMission = 1;
    RivalEntersMarker();
    EXPECT_THAT(Toasts(), HasSubstr("Too many players! 1 player needs to leave..."));
    RivalSends("RPC_RequestMissionStart", {}, MarkerView());
    EXPECT_EQ(Heard("RPC_MissionStartDenied"), 2);

    // The rival steps out, which leaves one player for a mission of exactly one. As it has no part
    // in the run, neither its completion request nor its departure may end it.
    RivalSets({{"m", std::string()}});
    Press("Y");
    Advance(0.3);
    RivalSends("RPC_RequestMissionCompletion", {}, MarkerView());
    RivalLeaves();
    EXPECT_EQ(MarkerState(), State::Running);
    EXPECT_TRUE(Game().OnMission());
}

TEST_F(Checkpoints, AMasterThatWatchesJudgesEachRunAndEndsOneThatAllHaveLeft) {
    EnterWithCars(Master::Me);
    for (int run = 1; run <= 2; ++run) {
        WatchRivalStart();
        RivalSends("RPC_Mission_RequestWinnerAnnouncement", {rival.LocalActor(), 100.0 * run, ContestView()});
        // The count must rise with each run: a winner announced in the first must not silence the
        // second.
        EXPECT_EQ(Heard("RPC_Mission_AnnounceWinner"), run);
        RivalSends("RPC_RequestMissionCompletion", {}, MarkerView());
        // Outlasts the cooldown of 15 s, or the next start would be refused.
        Advance(15.2);
    }
    WatchRivalStart();
    // The only participant leaves, so nobody could ever finish. The master has to end the run
    // itself and earns nothing by it.
    RivalLeaves();
    EXPECT_EQ(MarkerState(), State::Cooldown);
    EXPECT_EQ(Earned(), 0);
}

TEST_F(Checkpoints, AFinishThatTheMasterIgnoresIsReportedThriceAndThenLost) {
    EnterWithCars(Master::Rival);
    RivalStarts({1, 2});
    contest->SetTimerOverride(2);
    for (int gate : {0, 1, 2}) MoveTo(PlaceOfPiece(gate));
    // The timer of 2 s has long run out, yet the run is held open while the finish awaits an
    // answer. It is given up between 29 s and 30.5 s after the last gate.
    Advance(29);
    EXPECT_EQ(Heard("RPC_Mission_RequestWinnerAnnouncement"), 3);
    EXPECT_TRUE(Game().OnMission());
    Advance(1.5);
    EXPECT_FALSE(Game().OnMission());
    EXPECT_EQ(Earned(), 0);
}

TEST_F(Checkpoints, ANewMasterAnnouncesTheFinishThatTheOldOneIgnored) {
    // The message checked below is a debug message, so these have to be switched on.
    Ostrel_Settings::Instance()->enableDebugMessages = true;
    EnterWithCars(Master::Rival);
    RivalStarts({1, 2});
    for (int gate : {0, 1, 2}) MoveTo(PlaceOfPiece(gate));
    // With the rival gone, this client becomes the master and has to settle its own unanswered
    // finish: it wins, is paid and sends the marker into cooldown.
    RivalLeaves();
    EXPECT_THAT(log.infos, Contains(HasSubstr("New master detected all checkpoints passed")));
    EXPECT_EQ(Earned(), 10000);
    EXPECT_EQ(MarkerState(), State::Cooldown);
}

TEST_F(Checkpoints, DroppingOutRestoresTheWorldAndStaysPublishedUntilTheRunEnds) {
    SceneObject& barrier = SceneObject::Create("Barrier");
    contest->gameobjectsToDisable = {&barrier};
    EnterWithCars(Master::Rival);
    RivalStarts({1, 2});
    EXPECT_FALSE(barrier.IsActive());

    // A tiny limit makes the local player time out while the run itself goes on for the rival.
    contest->SetTimerOverride(0.1f);
    Advance(1);
    EXPECT_EQ(Game().currentMission, Game().defaultMission);
    EXPECT_TRUE(barrier.IsActive());
    EXPECT_EQ(Net().LocalPlayer().properties.Get<bool>("timedOut"), true);
    // This time the rival is the master, so its completion call is obeyed and clears the published
    // "timedOut".
    RivalSends("RPC_HandleMissionCompleted", {}, MarkerView());
    EXPECT_EQ(Net().LocalPlayer().properties.Get<bool>("timedOut"), false);
}

TEST_F(Checkpoints, ANewMasterFinishesACooldownThatItKnowsOnlyFromTheStream) {
    EnterWithCars(Master::Rival);
    NetStream stream;
    // Fills the stream as if it had come from the master: the state first, then the 4 s that
    // remain. The waits of 3.8 s and 0.4 s lie on either side of that.
    stream.Begin(false) = {NetTypes::ToValue(static_cast<uint8_t>(State::Cooldown)), 4.f};
    marker->OnSerializeNetView(stream, {});
    RivalLeaves();
    Advance(3.8);
    EXPECT_EQ(MarkerState(), State::Cooldown);
    Advance(0.4);
    EXPECT_EQ(MarkerState(), State::Ready);
}

TEST_F(Checkpoints, LeavingTheRoomFreesAWatchedMarker) {
    EnterWithCars(Master::Rival);
    // Only actor 1, the rival, takes part, so the local marker is busy with a run that this client
    // merely watches.
    RivalStarts({1});
    EXPECT_EQ(Board().playerStatusText->GetText(), "Mission In Progress");
    Leave();
    EXPECT_EQ(MarkerState(), State::Ready);
}

TEST_F(Checkpoints, ARunOutlivesTheRoomButNotTheWayIntoOne) {
    EnterWithCars(Master::Rival);
    RivalStarts({1, 2});
    MoveTo(PlaceOfPiece(0));
    // The rival passes gate 1 while in the room. That must not count for the local player, who has
    // only gates 0 and 2 until it drives through gate 1 itself.
    RivalSends("RPC_Mission_CheckpointPassed", {rival.LocalActor(), 1, ContestView()});
    Leave();
    Advance(0.5);
    MoveTo(PlaceOfPiece(2));
    EXPECT_EQ(Earned(), 0);
    MoveTo(PlaceOfPiece(1));
    EXPECT_EQ(Earned(), 10000);

    MoveTo(kMarker);
    Advance(15.2);
    Press("Y");
    ASSERT_TRUE(Game().OnMission());
    // A run started outside a room must not be carried into one; joining ends it.
    Net().JoinRoom("Room");
    Until([] { return Net().InRoom(); });
    EXPECT_FALSE(Game().OnMission());
}

TEST_F(Trailblazer, AMasterThatWatchesCountsConesWithoutTouchingThem) {
    EnterWithCars(Master::Me);
    WatchRivalStart();
    // Cones -1 and 3 do not exist and cone 0 comes twice, so these five calls amount to two of
    // three cones and the run goes on.
    for (int cone : {-1, 3, 0, 0, 1}) RivalSends("RPC_Mission_ObstacleHit", {rival.LocalActor(), cone, ContestView()});
    Advance(1);
    EXPECT_EQ(MarkerState(), State::Running);
    // The watching master keeps count by the calls alone; its own copy of the cone remains unhit.
    EXPECT_FALSE(contest->obstacles[0]->collided);

    RivalSends("RPC_Mission_ObstacleHit", {rival.LocalActor(), 2, ContestView()});
    Advance(1);
    EXPECT_EQ(Heard("RPC_Mission_TrailblazerComplete"), 1);
    EXPECT_EQ(MarkerState(), State::Cooldown);
    EXPECT_THAT(Toasts(), Not(HasSubstr("Failed!")));
}

TEST_F(Trailblazer, HitsOutlastAPlayerWhoDropsOutAndGoesOnToOtherThings) {
    EnterWithCars(Master::Me);
    RivalEntersMarker();
    MoveTo(kMarker);
    Settle();
    Press("Y");
    Advance(0.3);
    for (int cone : {0, 1}) RivalSends("RPC_Mission_ObstacleHit", {rival.LocalActor(), cone, ContestView()});
    // The rival publishes two hits as it drops out and then resets its properties. The result has
    // to rest on the hits seen during the run, not on what the properties say at the end.
    RivalSets({{"hits", 2}, {"timedOut", true}});
    RivalSets({{"hits", 0}, {"timedOut", false}});

    for (int cone : {0, 2}) MoveTo(PlaceOfPiece(cone));
    // Cone 0 was already taken by the rival, so only cone 2 counts. With all three cones down, the
    // rival wins by 2 to 1.
    EXPECT_EQ(contest->myHits, 1);
    Advance(0.5);
    EXPECT_THAT(Toasts(), HasSubstr(RivalInToast() + " wins! (2 hits)."));
    EXPECT_FALSE(Game().OnMission());
    EXPECT_EQ(Earned(), 0);
}

TEST(TrailblazerResult, TheMostHitsWinUnlessShared) {
    // Each row gives the hits by actor number, whether time ran out, and the winner, best and
    // second best count. A winner of -1 means none. A shared best count has no winner, and the
    // second is then the next lower count, 1 in the second row. Zero hits never win, and a lone
    // player wins only within the time.
    const struct {
        std::map<int, int> hits;
        bool timedOut;
        std::tuple<int, int, int> winnerBestSecond;
    } cases[] = {
        {{{1, 2}, {2, 4}}, false, {2, 4, 2}},           //
        {{{1, 3}, {2, 3}, {3, 1}}, false, {-1, 3, 1}},  //
        {{{1, 3}, {2, 3}, {3, 4}}, true, {3, 4, 3}},    //
        {{{1, 0}, {2, 0}}, true, {-1, 0, 0}},           //
        {{{1, 5}}, true, {-1, 5, 0}},                   //
        {{{1, 5}}, false, {1, 5, 0}},
    };
    for (const auto& each : cases) {
        const auto result = Ostrel_TrailblazerResult::Judge(each.hits, each.timedOut);
        EXPECT_EQ(std::tuple(result.winnerActorNumber, result.winningHits, result.secondHits), each.winnerBestSecond);
    }
}

TEST(MissionMarker, NamesAKindInWords) {
    EXPECT_EQ(Marker::FormatMissionType("Ostrel_MissionObjective_FreeRoam_MP"), "Free Roam");
    // Only the prefix is cut here, and a run of capitals is not split, so "AIChase" stays in one
    // piece.
    EXPECT_EQ(Marker::FormatMissionType("Ostrel_BigAIChase"), "Big AIChase");
}
