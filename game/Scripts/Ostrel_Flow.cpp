/*
 * Starts, pauses, resumes and leaves gameplay, and does so differently in an online room. Alone, a
 * pause freezes the clock and the mixer; in a room it just lowers the volume. Restarting and going
 * to the main menu share one way out, LeaveFor, which undoes a pause before the next scene is
 * loaded.
 */
#include "engine/audio/Mixer.h"
#include "engine/scene/Scenes.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "online/client/Network.h"

namespace Ostrel {
namespace {

constexpr int kMainMenuScene = 0, kFirstGameplayScene = 1;
constexpr float kPausedVolumeInRoom = 0.2f;

/// Stops and restarts time and sound.
class Freezer {
public:
    bool IsFrozen() const { return frozen_; }
    void Freeze() { Set(0, true); }
    void Thaw() { Set(defaultTimeScale_, false); }
    void ThawAtNormalSpeed() { Set(1, false); }

private:
    void Set(float timeScale, bool frozen) {
        Clock::SetScale(timeScale);
        Mixer::SetPaused(frozen);
        frozen_ = frozen;
    }

    float defaultTimeScale_ = Clock::Scale();  ///< as it was on first use
    bool frozen_ = false;
};

// A saved index outside the scene list gives way to the default from the settings. With 3 scenes,
// 0 to 2 are accepted and 3 is not.
int StoredSceneOrDefault() {
    const int stored = GetScene();
    if (stored >= 0 && stored < Scenes::Count()) return stored;
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    return settings ? settings->defaultSelectedSceneIndex : kFirstGameplayScene;
}

void LeaveFor(int sceneIndex) {
    Service<Freezer>().ThawAtNormalSpeed();
    Mixer::SetVolume(GetAudioVolume());
    Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance();
    // While connected, the manager has to disconnect before it loads, so both steps are handed to
    // it.
    if (network && Net().IsConnected()) return network->DisconnectAndLoadScene(sceneIndex);
    Net().Disconnect();
    Scenes::Load(sceneIndex);
}

}  // namespace

bool IsMultiplayer() { return Net().InRoom(); }

void StartGameplayScene() {
    if (IsMultiplayer())
        Net().LoadLevel(StoredSceneOrDefault());
    else
        Scenes::Load(StoredSceneOrDefault());
}

void PauseGame() {
    // A saved volume of 0.5 becomes 0.1, while time runs on for everyone in the room.
    if (IsMultiplayer())
        Mixer::SetVolume(GetAudioVolume() * kPausedVolumeInRoom);
    else
        Service<Freezer>().Freeze();
    Ostrel_Events::Event_OnPaused();
}

void ResumeGame() {
    // A room may have been joined during the pause.
    Freezer& freezer = Service<Freezer>();
    // A freeze begun alone is lifted even if the player is in a room by now. A pause that began in
    // a room never froze the clock, so its time scale is left alone.
    if (freezer.IsFrozen() || !IsMultiplayer()) freezer.Thaw();
    Mixer::SetVolume(GetAudioVolume());
    Ostrel_Events::Event_OnResumed();
}

void RestartGame() { LeaveFor(Scenes::CurrentIndex()); }

void MainMenu() {
    LeaveFor(kMainMenuScene);
    Ostrel_Events::Event_OnMainMenu();
}

void ResetGame() {
    Ostrel_SaveGameManager::Delete();
    Scenes::Load(Scenes::CurrentIndex());
}

}  // namespace Ostrel
