/*
 * Checks the static functions through which the game logs, keeps money and names, pauses, picks
 * scenes and sets layers, and with them the soundtrack. The stored values are changed through
 * these functions and read back, or seen in the clock, the mixer, the events and the log. Most
 * tests run on the shared fixture with its content registered; one builds a world without content,
 * and one needs no world.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_SoundtrackManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "online/client/Network.h"
#include "tests/game/GameTest.h"

using namespace testing;

namespace {

using Facade = GameTest;

TEST_F(Facade, PlainLinesNeedTheDebugSwitchAndTheConsoleGetsThemUntagged) {
    Tracked console;
    std::vector<std::string> heard;
    Ostrel_Events::OnDebugLog.Subscribe(&console, [&](const std::string& line, LogLevel) { heard.push_back(line); });
    // The switch is still off, so this plain line is dropped, while the failed join that follows
    // is an error and gets through.
    Ostrel_Events::Event_OnMissionStarted();
    Ostrel_Events::Event_OnNetworkRoomJoinFailed("full");
    Ostrel_Settings::Instance()->enableDebugMessages = true;
    Ostrel_Events::Event_GameStateChanged(Ostrel_GameStates::GameState::Countdown);
    EXPECT_THAT(heard, ElementsAre("Room join failed: full", "Game state has been changed to: Countdown."));
    EXPECT_THAT(log.errors, ElementsAre("<color=red>[Ostrel]</color> Room join failed: full"));
}

TEST(FacadeWithoutContent, ReportsTheMissingSettingsAndStillStartsAGame) {
    // No content is registered here, so the settings cannot be found. The defaults must still
    // hold: a numbered name and 10000 in money.
    TestWorld world;
    EXPECT_THAT(Ostrel::GetPlayerName(), MatchesRegex("Player [0-9]{3}"));
    EXPECT_EQ(Ostrel::GetMoney(), 10000);
    EXPECT_THAT(world.log.errors, Contains(HasSubstr("Ostrel_Settings asset not found")));
}

TEST_F(Facade, MoneyMayGoNegativeButNeverWrapsAround) {
    Ostrel::ChangeMoney(-10200);
    EXPECT_EQ(Ostrel::GetMoney(), -200);
    // Added to -200 this would go below the range of int, so the sum has to stop at INT_MIN.
    Ostrel::ChangeMoney(INT_MIN);
    EXPECT_EQ(Ostrel::GetMoney(), INT_MIN);
    // Three additions are needed to reach the top: from INT_MIN the first gives -1, the second
    // INT_MAX - 1, and the third would overflow.
    for (int i = 0; i < 3; ++i) Ostrel::ChangeMoney(INT_MAX);
    EXPECT_EQ(Ostrel::GetMoney(), INT_MAX);
}

TEST_F(Facade, ANameNeedsThreeCharactersNotBytes) {
    // None of these is accepted. The two accented letters take four bytes in UTF-8, so a check of
    // the byte length would let them pass, and the last two are too short once their blanks are
    // trimmed.
    for (const char* name : {"", "ab", "éé", "   ", " ab\t"}) Ostrel::SetPlayerName(name);
    EXPECT_THAT(Ostrel::GetPlayerName(), StartsWith("New Player"));
    EXPECT_TRUE(Ostrel::IsFirstGameplay());
    Ostrel::SetPlayerName(" abc ");
    EXPECT_FALSE(Ostrel::IsFirstGameplay());
    EXPECT_EQ(Ostrel::GetPlayerName(), "abc");
}

// A new player drives at once, may buy a second car before any mission, and has a car to play for.
TEST_F(Facade, TheFirstCarIsFreeAnotherIsAffordableAndTheDearestMustBeEarned) {
    const auto& cars = Ostrel_PlayerVehicles::Instance()->playerVehicles;
    const int first = Ostrel::GetVehicle();
    EXPECT_EQ(cars.at(first).price, 0);
    std::vector<int> others;
    for (int i = 0; i < std::ssize(cars); ++i)
        if (i != first) others.push_back(cars[i].price);
    // The minimum and maximum below must not be taken of an empty range.
    ASSERT_FALSE(others.empty());
    EXPECT_LE(std::ranges::min(others), Ostrel::GetMoney());
    EXPECT_GT(std::ranges::max(others), Ostrel::GetMoney());
    for (const auto& car : cars) EXPECT_TRUE(car.vehicle);
}

TEST(TrafficCap, RoundsHalvesToEvenWithinItsBounds) {
    // The values follow 26 cars per unit of density, held between 18 and 50. For 0.75 that is
    // 19.5, which goes up to 20, and for 1.25 it is 32.5, which goes down to 32: a half goes to
    // the even neighbour.
    for (const auto& [density, cars] : {std::pair{0.f, 18}, {0.75f, 20}, {1, 26}, {1.25f, 32}, {1.5f, 39}, {2, 50}})
        EXPECT_EQ(Ostrel::TrafficCap(density), cars) << density;
}

TEST_F(Facade, OneResumeUndoesAnyNumberOfPauses) {
    Clock::SetScale(0.5f);
    Ostrel::PauseGame();
    // The second pause finds the clock at 0 and must not remember that as the scale to go back to,
    // or the resume would leave the game stopped.
    Ostrel::PauseGame();
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_TRUE(Mixer::IsPaused());
    Ostrel::ResumeGame();
    EXPECT_EQ(Clock::Scale(), 0.5f);
    EXPECT_FALSE(Mixer::IsPaused());
}

TEST_F(Facade, ARoomJoinedDuringAPauseResumesAndIsThenOnlyTurnedDown) {
    Ostrel::SetAudioVolume(0.5f);
    Ostrel::PauseGame();
    // The pause began alone and ends in a room, so resuming has to work although the game is now
    // multiplayer.
    JoinRoom();
    Ostrel::ResumeGame();
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(Mixer::IsPaused());

    Ostrel::PauseGame();
    // In a room the clock runs on during a pause, and only the volume drops, from 0.5 to 0.1.
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FLOAT_EQ(Mixer::Volume(), 0.1f);

    // Restarting leaves the room and also brings back the volume that the pause had lowered.
    Ostrel::RestartGame();
    EXPECT_FALSE(Ostrel::IsMultiplayer());
    EXPECT_EQ(Mixer::Volume(), 0.5f);
}

TEST_F(Facade, AStoredSceneThatIsGoneStartsTheDefaultOne) {
    Scenes::Add("Default", [] {});
    Ostrel_Settings::Instance()->defaultSelectedSceneIndex = Scenes::IndexOf("Default");
    // The two indices lie just outside the valid range, one on each side.
    for (const int stored : {-1, Scenes::Count()}) {
        // Goes back to the bare scene, so that the second pass does not start out in the default
        // one.
        LoadScene();
        Ostrel::SetScene(stored);
        Ostrel::StartGameplayScene();
        Frame();
        EXPECT_EQ(Scenes::CurrentName(), "Default");
    }
}

TEST_F(Facade, EnsureLayerSaysWhetherItMovedAnything) {
    SceneObject& marker = SceneObject::Create("Marker");
    SceneObject& hidden = marker.AddChild("Hidden");
    hidden.SetActive(false);
    EXPECT_TRUE(Ostrel::EnsureLayer(&marker, "Ostrel_Marker"));
    EXPECT_FALSE(Ostrel::EnsureLayer(&marker, "Ostrel_Marker"));
    // Without the last argument the children stay where they are.
    EXPECT_FALSE(Ostrel::IsOnLayer(&hidden, "Ostrel_Marker"));
    // The marker is already on the layer, so the true comes from the child, which is moved
    // although it is inactive.
    EXPECT_TRUE(Ostrel::EnsureLayer(&marker, "Ostrel_Marker", true));
    EXPECT_TRUE(Ostrel::IsOnLayer(&hidden, "Ostrel_Marker"));

    EXPECT_FALSE(Ostrel::EnsureLayer(&marker, "Nowhere"));
    EXPECT_THAT(log.warnings, Contains(HasSubstr("Layer 'Nowhere' does not exist")));
    Ostrel_Settings::Instance()->enableAutoLayerManagement = false;
    // With automatic management switched off the call must report that nothing was moved.
    EXPECT_FALSE(Ostrel::EnsureLayer(&marker, "Ostrel_Prop"));
}

using Soundtrack = GameTest;

TEST_F(Soundtrack, PlaysOnAcrossALoadAtTheStoredVolumeUpToItsCeiling) {
    // Makes the bare scene count as the main menu.
    Ostrel_Settings::Instance()->mainMenuSceneIndex = Scenes::CurrentIndex();
    Ostrel_SoundtrackManager::Instance()->maximumVolume = 0.65f;
    // The handle is taken before the load and used after it, so the checks below hold only if the
    // same source has survived.
    const ::Ref<SoundSource> source = &Ostrel_SoundtrackManager::Instance()->SoundtrackSource();
    Advance(1);
    LoadScene();
    Frame();
    EXPECT_EQ(Scenes::FindAll<Ostrel_SoundtrackManager>().size(), 1u);
    EXPECT_EQ(source->clip->resourceName, "Music/Garage");
    // The track has gone on from about 1 s instead of starting again.
    EXPECT_NEAR(source->Time(), 1, 0.1);

    // A stored 0.3 is heard as it is, while 1 is cut to the ceiling of 0.65.
    for (const auto& [stored, heard] : {std::pair{0.3f, 0.3f}, {1, 0.65f}}) {
        Ostrel::SetMusicVolume(stored);
        Ostrel_Events::Event_OnAudioChanged();
        Frame();
        EXPECT_EQ(source->volume, heard);
    }
}

}  // namespace
