/*
 * Declares the component that tells a main menu from a gameplay scene and serves as the one place
 * to look up the scene's managers and cameras. The getters all go through FirstInScene and differ
 * just in their default type. levelType steers both the start-up work and the choice of checks.
 * The same checks can be reached directly or through the editor-error interface.
 */
#pragma once

#include "game/Scripts/Base/IOstrel_CheckEditorError.h"
#include "game/Scripts/Base/Ostrel_Singleton.h"

// Names alone are enough for the default template arguments below. Including the headers here
// instead would make each user of this class depend on all of them, and could set up include
// circles.
class Motra_Camera;
class Motra_SceneManager;
class Ostrel_Camera_Orbit;
class Ostrel_ChatManager;
class Ostrel_CopsManager;
class Ostrel_GameplayManager;
class Ostrel_MainMenuManager;
class Ostrel_MarkerManager;
class Ostrel_MinimapManager;
class Ostrel_Minimap_Camera;
class Ostrel_MissionObjectiveManager;
class Ostrel_MissionObjectivePositionsManager;
class Ostrel_NetworkManager;
class Ostrel_SaveGameManager;
class Ostrel_SoundtrackManager;
class Ostrel_TutorialManager;
class Ostrel_UI_MainMenuManager;
class Ostrel_UI_Manager;
class Ostrel_UI_NametagManager;

/// Knows which kind of scene this is, and finds its managers and cameras.
class Ostrel_SceneManager : public Ostrel_Singleton<Ostrel_SceneManager>, public IOstrel_CheckEditorError {
    COMPONENT(Ostrel_SceneManager, Ostrel_Singleton<Ostrel_SceneManager>)
public:
    enum class LevelType { MainMenu, Gameplay };

    // Starts as MainMenu, so a gameplay scene has to set it, or its traffic helper is not started
    // and its managers go unchecked. It should keep its value while the scene runs, because
    // start-up and clean-up each read it anew.
    LevelType levelType = LevelType::MainMenu;

    // Each is null while the scene has none. The caller includes the header of the one that it asks for.
    // clang-format off
    template <class T = Ostrel_GameplayManager> T* GameplayManager() const { return FirstInScene<T>(); }
    // As these are templates, a body is compiled where it is called, and only there does T have to
    // be a complete type. No pointer is kept in this class, so test the result for null on each
    // use and do not hold it beyond the scene.
    template <class T = Ostrel_UI_Manager> T* OstrelUIManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_MarkerManager> T* MarkerManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_MissionObjectiveManager> T* MissionManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_MissionObjectivePositionsManager> T* MissionPositions() const { return FirstInScene<T>(); }
    template <class T = Ostrel_MinimapManager> T* MinimapManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_CopsManager> T* CopsManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_NetworkManager> T* NetworkManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_SaveGameManager> T* SaveGameManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_TutorialManager> T* TutorialManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_ChatManager> T* ChatManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_UI_NametagManager> T* NametagManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_Minimap_Camera> T* MinimapCamera() const { return FirstInScene<T>(); }
    template <class T = Ostrel_MainMenuManager> T* MainMenuManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_UI_MainMenuManager> T* MainMenuUIManager() const { return FirstInScene<T>(); }
    template <class T = Ostrel_Camera_Orbit> T* CameraOrbit() const { return FirstInScene<T>(); }
    template <class T = Ostrel_SoundtrackManager> T* SoundtrackManager() const { return FirstInScene<T>(); }
    template <class T = Motra_SceneManager> T* MotraSceneManager() const { return FirstInScene<T>(); }
    template <class T = Motra_Camera> T* MotraCamera() const { return FirstInScene<T>(); }
    // clang-format on

    /// What whoever built the scene should mend.
    Errors CheckMisconfigurations();
    // Both names give the same list, including the changes that the main menu check makes to the
    // orbit camera.
    Errors CheckErrors() override { return CheckMisconfigurations(); }

    FIELDS(levelType)

private:
    void OnCreate() override;
    // Paired with OnDestroy: what a gameplay scene initializes here is cleaned up there.
    void OnFirstFrame() override;
    void OnDestroy() override;
    // Like the two below, it adds to the list it is given and does not clear it, so the messages
    // stay in the order of the checks.
    void CheckGameplay(Errors& errors);
    void CheckMainMenu(Errors& errors);
    void CheckCamerasAndListeners(Errors& errors);
};
