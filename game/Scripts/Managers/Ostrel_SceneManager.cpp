/*
 * Sets up what a scene needs according to its levelType, and lists set-up mistakes for whoever
 * builds it. A gameplay scene starts the traffic raycast helper on its first frame and cleans it
 * up on destruction; log lines from the vehicle code are passed to the game's own log.
 * CheckMisconfigurations runs the checks for the scene's kind, then the camera and listener checks
 * that both kinds share. The checks append to one error list, and a manager that the scene lacks
 * is passed over without an error.
 */
#include "game/Scripts/Managers/Ostrel_SceneManager.h"

#include "engine/audio/SoundListener.h"
#include "engine/render/Camera.h"
#include "game/Scripts/AI/Ostrel_CopsManager.h"
#include "game/Scripts/Cameras/Ostrel_Camera_Orbit.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Managers/Ostrel_MarkerManager.h"
#include "game/Scripts/Managers/Ostrel_MinimapManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectivePositionsManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"
#include "game/Scripts/Utilities/Ostrel_TrafficRaycastHelper.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

namespace {

// A camera on or below an object with one of these components counts as the game's own. A new rig
// type has to be added here, or its camera will be taken for a stray.
constexpr std::string_view kCameraRigs[] = {"Ostrel_Minimap_Camera", "Motra_Camera", "Ostrel_Camera_Orbit",
                                            "Motra_CinematicCamera", "Motra_FixedCamera"};

bool IsRig(const Component* component) {
    return std::ranges::any_of(kCameraRigs, [&](std::string_view rig) { return component->Type().IsA(rig); });
}

// Climbs from the camera's object to the root, so a rig on a distant parent counts too.
bool IsStray(const Camera* camera) {
    for (const SceneObject* object = &camera->Object(); object; object = object->Parent())
        if (std::ranges::any_of(object->Components(), IsRig)) return false;
    return true;
}

}  // namespace

void Ostrel_SceneManager::OnCreate() {
    const auto log = [](const std::string& line) { Ostrel::DebugLog(line); };
    Motra_AI::OnDebugLog.Subscribe(this, log);
    Motra_Customizer::OnDebugLog.Subscribe(this, log);
}

// Not on creation: the markers may not be listed by then.
void Ostrel_SceneManager::OnFirstFrame() {
    if (levelType == LevelType::Gameplay) Ostrel_TrafficRaycastHelper::Initialize();
}

void Ostrel_SceneManager::OnDestroy() {
    if (levelType == LevelType::Gameplay) Ostrel_TrafficRaycastHelper::Cleanup();
}

// The shared check has to come last: CheckMainMenu may add a sound listener to the orbit camera,
// and that one must be there when the listeners are counted.
Ostrel_SceneManager::Errors Ostrel_SceneManager::CheckMisconfigurations() {
    Errors errors;
    if (levelType == LevelType::Gameplay)
        CheckGameplay(errors);
    else
        CheckMainMenu(errors);
    CheckCamerasAndListeners(errors);
    return errors;
}

void Ostrel_SceneManager::CheckGameplay(Errors& errors) {
    if (const auto* game = GameplayManager()) {
        if (!game->spawnPoint)
            errors.push_back("Missing 'Spawn Point' on Gameplay Manager!");
        else if (Distance(game->spawnPoint->Object().Position(), Ostrel_SpawnPoint::kDefaultPosition) < 1e-5f)
            errors.push_back("Position of the 'Spawn Point' on Gameplay Manager is default!");
    }
    if (const auto* registry = MarkerManager()) {
        const auto& markers = registry->allMultiplayerMissionMarkers;
        if (markers.empty()) errors.push_back("No 'Markers' on Marker Manager, add one marker at least!");
        if (HasMissingEntry(markers)) errors.push_back("Missing 'Marker' on Marker Manager!");
    }
    if (const auto* registry = MissionManager()) {
        const auto& missions = registry->allMissions;
        if (missions.empty()) errors.push_back("No 'Missions' on Mission Manager, add one mission at least!");
        if (HasMissingEntry(missions)) errors.push_back("Missing 'Missions' on Mission Manager!");
    }
    // An empty list is no error here or for the cops below, unlike the markers and missions above;
    // just a gap in the list is.
    if (const auto* registry = MissionPositions(); registry && HasMissingEntry(registry->allPositions))
        errors.push_back("Missing 'Position' on Mission Positions Manager!");
    if (auto* minimap = MinimapManager(); minimap && !minimap->MinimapCamera())
        errors.push_back("Missing 'Minimap Camera' on Minimap Manager!");
    if (const auto* fleet = CopsManager(); fleet && HasMissingEntry(fleet->allCops))
        errors.push_back("Missing 'Cop' on Cops Manager!");
}

// Does more than check: it also tags the orbit camera as the main one and gives it a sound
// listener if it has none. Running it twice adds no second listener.
void Ostrel_SceneManager::CheckMainMenu(Errors& errors) {
    if (MainMenuManager() && !MainMenuManager()->spawnPoint)
        errors.push_back("Missing 'Spawn Point' on Ostrel_MainMenuManager!");
    if (const auto* menu = MainMenuUIManager()) {
        if (HasMissingEntry(menu->panels)) errors.push_back("Missing UI Panel on MainMenu Manager!");
        // Takes the base of the references, so texts and buttons can go through one test.
        const auto require = [&](const RefBase& widget, std::string_view what) {
            if (!widget.Target()) errors.push_back(fmt::format("Missing UI {} on MainMenu Manager!", what));
        };
        require(menu->panelTitleText, "Text 'Panel Title Text'");
        require(menu->moneyText, "Text 'Money Text'");
        require(menu->vehiclePriceText, "Text 'Vehicle Price Text'");
        require(menu->selectVehicleButton, "Button 'Vehicle Select Button'");
        require(menu->purchaseVehicleButton, "Button 'Vehicle Purchase Button'");
    }
    if (auto* orbit = CameraOrbit()) {
        orbit->Object().tag = "MainCamera";
        orbit->Object().GetOrAdd<SoundListener>();
        if (!orbit->target) errors.push_back("Missing 'Target' on Camera_Orbit!");
    }
}

void Ostrel_SceneManager::CheckCamerasAndListeners(Errors& errors) {
    const std::vector<Camera*> cameras = Scenes::FindAll<Camera>();
    // One camera passes even if it is a stray, and so do several that all belong to rigs. A
    // minimap camera and a main rig are fine; add a loose camera and the message appears, once
    // however many strays there are.
    if (cameras.size() > 1 && std::ranges::any_of(cameras, IsStray))
        errors.push_back("Multiple cameras found in the scene, be sure to delete other cameras!");
    // Listeners have no exception for rigs: the second one in the scene is already too many.
    if (Scenes::FindAll<SoundListener>().size() > 1)
        errors.push_back("Multiple audiolisteners found in the scene, be sure to delete other audiolisteners!");
}
