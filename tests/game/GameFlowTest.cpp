/*
 * Plays through a gameplay scene from the countdown to missions, scoring, spawning and recovery,
 * and checks the player's car, the display, the toasts and the money. The fixture has loaded the
 * scene but run no frame, so a test can still change spawn points, settings or stored values
 * before the first frame acts on them. Tests that need a drivable car wait for the start first.
 * Time passes only when frames are run, which makes the moments between countdown steps exact.
 */
#include "content/game/Gameplay.h"
#include "content/vehicles/CameraRig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "tests/game/GameplayTest.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

using namespace testing;

using GameFlow = GameplayTest;

TEST_F(GameFlow, TheCountdownHoldsTheCarAndStandsStillInAPause) {
    std::vector<GameState> states;
    Ostrel_Events::OnGameStateChanged.Subscribe(static_cast<Tracked*>(this), [&](GameState s) { states.push_back(s); });

    // Half of the three seconds are gone, so the display shows 2, the car stands at its spawn
    // point and has no control.
    Advance(1.5);
    EXPECT_LT(Distance(Car().Object().Position(), kSpawn), 0.1f);
    EXPECT_TRUE(HasCamera());
    // The player can be found under -1 while no room is joined.
    EXPECT_EQ(Game().GetPlayerByActorNumber(-1), &Player());
    EXPECT_FALSE(Car().canControl);

    Press("Escape");
    // Five seconds are longer than the whole countdown, so it would have run out if it did not
    // stop with the pause.
    Advance(5);
    EXPECT_TRUE(Hud().optionsPanel->IsActive());
    EXPECT_EQ(Hud().countDownText->GetText(), "2");

    Press("Escape");
    // Together with the 1.5 s from before the pause this makes 3.1 s, just past the end.
    Advance(1.6);
    EXPECT_TRUE(Car().canControl);
    EXPECT_FALSE(Hud().countDownLabel->IsActive());
    EXPECT_THAT(states, ElementsAre(GameState::Countdown, GameState::Started));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(GameFlow, TheStoredCarIsSpawnedAndABadIndexIsMended) {
    // Entry 1 is emptied so that an index within range can be bad too.
    Ostrel_PlayerVehicles::Instance()->playerVehicles[1].vehicle = nullptr;
    for (const auto& [stored, used, name] :
         {std::tuple(2, 2, "SUV"), {99, 0, "Hatchback"}, {-1, 0, "Hatchback"}, {1, 0, "Hatchback"}}) {
        Ostrel::SetVehicle(stored);
        LoadScene();
        // Set before the first frame, so the car appears at night and must have its low beams on.
        Game().isDay = false;
        Frame();
        EXPECT_THAT(Player().Object().name, StartsWith(name));
        // The stored index is corrected as well, so the next start finds a valid one.
        EXPECT_EQ(Ostrel::GetVehicle(), used);
        EXPECT_TRUE(Car().Lights()->lowBeamHeadlights);
    }
}

TEST_F(GameFlow, ACarThatAppearsInTheAirIsPutOnTheGround) {
    Game().spawnPoint->Object().SetPosition(kSpawn + kUp * 20.f);
    // One frame is far too short to fall 20 units, so the car must have been put down and not
    // dropped.
    Frame();
    EXPECT_NEAR(Car().Object().Position().y, 0, 0.2f);
}

TEST_F(GameFlow, AComputerDriverIsSentToTheFirstOfTheNearestWaypoints) {
    auto& car = *Ostrel_Settings::Instance()->copVehicle->Instantiate().Get<AOstrel_Vehicle>();
    car.waypointPath = &SceneObject::Create("Route").Add<Motra_AIWaypointsContainer>();
    // The point at 1 would be nearest, but it is removed below. Those at -10 and 10 are then
    // equally far from the origin, and the earlier one, index 2, must win.
    for (const float z : {1, 30, -10, 10}) car.waypointPath->AddWaypoint({0, 0, z});
    car.waypointPath->waypoints[0] = nullptr;
    car.GetClosestWaypoint();
    EXPECT_EQ(car.AI()->currentWaypointIndex, 2);
}

TEST_F(GameFlow, ScoreIsPaidEachSecondAndADropIsTakenBack) {
    AwaitStart();
    Player().score_Drift = 500.9f;
    Advance(3);
    // The fraction is cut off, and three seconds pay the score once, not three times.
    EXPECT_EQ(Earned(), 500);
    EXPECT_EQ(Hud().moneyText->GetText(), "$ 10500");

    // What has been paid follows the score, so when the score falls the 500 are taken away again.
    Player().score_Drift = 0;
    Advance(1);
    EXPECT_EQ(Earned(), 0);
}

TEST_F(GameFlow, AMissionShowsItsClockAndProgressAndPaysOnlyForSuccess) {
    AwaitStart();
    SceneObject &barrier = SceneObject::Create("Barrier"), &crowd = SceneObject::Create("Crowd");
    // The empty entry must be stepped over.
    mission->gameobjectsToEnable = {&barrier, nullptr};
    mission->gameobjectsToDisable = {&crowd};
    mission->timeLimited = true;
    mission->time = 125.7f;
    mission->percentage = 2;
    mission->percentageOver = 8;

    // The failure comes first, so the money earned after each pass shows what that pass alone has
    // paid.
    for (const bool success : {false, true}) {
        // Both objects start opposite to how the mission must leave them, so the checks at the end
        // cannot pass by chance.
        barrier.SetActive(true);
        crowd.SetActive(false);
        StartTheMission();
        // 125.7 s less the 0.1 s already run is 2 minutes and 5 whole seconds; 2 of 8 fills a
        // quarter.
        EXPECT_EQ(Hud().timeText->GetText(), "02:05");
        EXPECT_EQ(Hud().percentageText->GetText(), "2 / 8");
        EXPECT_FLOAT_EQ(Hud().percentageFillImage->fillAmount, 0.25f);
        // This leaves about 62.6 of 125.7 s, close to half.
        Game().AddTime(-63);
        Frame();
        EXPECT_NEAR(Hud().timeFillImage->fillAmount, 0.5f, 0.01f);

        Game().MissionCompleted(success);
        Frame();
        EXPECT_EQ(Earned(), success ? 10000 : 0);
        EXPECT_THAT(Toasts(), HasSubstr(success ? "Rewarded: $ 10000!" : "Failed!"));
        EXPECT_FALSE(Game().OnMission());
        EXPECT_TRUE(crowd.IsActive());
        for (SceneObject* gone : {&barrier, &mission->Object(), Hud().timeLabel.Get(), Hud().percentageLabel.Get()})
            EXPECT_FALSE(gone->IsActive()) << gone->name;
    }

    Game().MissionCompleted(true);
    EXPECT_EQ(Earned(), 10000) << "free roam pays nothing";
}

TEST_F(GameFlow, CancellingMultiplayerAtTheStartSpawnsOneCar) {
    Frame();
    // Takes away the car that the first frame has spawned, so the fallback has to supply one.
    DestroyNow(&Player().Object());
    Game().OnMultiplayerAutoStartCancelled();
    // Called on top of the cancellation, this must not lead to a second player.
    Game().FallbackToSingleplayer();
    AwaitStart();
    EXPECT_THAT(Scenes::FindAll<Ostrel_Player>(), ElementsAre(&Player()));
    EXPECT_TRUE(Car().canControl);
    EXPECT_THAT(Toasts(), HasSubstr("Starting in singleplayer mode"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(GameFlow, APlaceBesideAnotherCarIsFoundOnThisSideOfAWall) {
    Frame();
    // Walls on every side but -z.
    for (Vec3 side : {Vec3(3, 0, 0), Vec3(-3, 0, 0)}) AddBlock(kSpawn + side, {0.2f, 4, 60});
    AddBlock(kSpawn + Vec3(0, 0, 3), {6, 4, 0.2f});

    // The car at the spawn point is far enough from here, so the place comes back unchanged.
    EXPECT_EQ(Game().ValidateSpawnPosition(kSpawn + Vec3(0, 0, -6), 2), kSpawn + Vec3(0, 0, -6));
    // The search is random, so one good result would prove little.
    for (int run = 0; run < 20; ++run) {
        const Vec3 offset = Game().ValidateSpawnPosition(kSpawn, 2) - kSpawn;
        // The distance must cover the radius of 2 as well as the minimum gap; the upper bound of
        // 10 has a little room for rounding.
        EXPECT_THAT(Length(offset), AllOf(Ge(Game().minSafeSpawnDistance + 2), Le(10.01f)));
        EXPECT_TRUE(std::abs(offset.x) < 3 && offset.z < 0) << offset.x << ", " << offset.z;
    }
}

TEST_F(GameFlow, WithoutAHudAToastOrAMissionTheGameGoesOn) {
    // Replaces the furnishing with one that has no display; it takes effect with the load below.
    furnish = [] {
        AddBlock({0, -1, 0}, {4000, 2, 4000});
        AddDrivingCamera();
        AddGameplay({kSpawn}, kRoomSpawns);
    };
    LoadScene();
    DestroyNow(Ostrel_UI_Informer::Instance());
    Game().currentMission = Game().defaultMission = nullptr;
    AwaitStart();

    Game().MissionCompleted(true);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("currentMission is null")));
    Player().busting = 90;
    Press("R");  // refused, with a toast that has nowhere to show
    // The fine has to be set before the arrest, which takes the controls away when busting reaches
    // 100.
    Player().policeFineMoney = 50;
    Player().felony = 60;
    Player().busting = 100;
    Advance(0.5);
    EXPECT_FALSE(Car().canControl);
    // Paying is what lets the player drive again, and it accounts for the -50 at the end.
    Game().PayFineToBeFree();
    Player().health = 0;
    Player().Wrecked();
    Ostrel::RepairVehicle(&Player());
    Ostrel::PauseGame();
    Ostrel::ResumeGame();
    Advance(0.5);
    EXPECT_EQ(Earned(), -50);
    EXPECT_TRUE(Car().canControl && HasCamera());
}
