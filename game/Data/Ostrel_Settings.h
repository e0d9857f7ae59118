#pragma once

#include "game/Data/Ostrel_DataAsset.h"

class AOstrel_Mission;
class SoundClip;
class Template;

/// The game's configuration: assets/Ostrel_Settings.json.
struct Ostrel_Settings : Ostrel_DataAsset<Ostrel_Settings> {
    static constexpr const char* kName = "Ostrel_Settings";

    int mainMenuSceneIndex = 0;

    // A new game; see `Ostrel_SaveData`
    int defaultMoney = 10000;
    std::string defaultPlayerName = "New Player";  ///< three random digits follow it
    int defaultSelectedVehicleIndex = 0;
    float defaultAudioVolume = 1;
    float defaultMusicVolume = 0.65f;
    int defaultSelectedSceneIndex = 1;
    bool defaultImageEffects = false;
    bool defaultShadows = false;
    float defaultDrawDistance = 1000;
    int defaultShadowResolution = 2;
    int defaultMaxRealtimeLights = 4;
    int defaultAntialiasingMode = 0;
    bool defaultSoftShadows = true;
    bool defaultAutoHandbrakeEnabled = false;
    float defaultTrafficDensity = 1;
    int defaultMultiplayerLevel = 1;

    bool enableAutoLayerManagement = true;  ///< off leaves every object on the layer it was built with
    std::string layerOstrelMap = "Ostrel_Map";
    std::string layerOstrelMinimapItem = "Ostrel_MinimapItem";
    std::string layerOstrelTrailblazerObstacle = "Ostrel_TrailblazerObstacle";
    std::string layerOstrelCheckpoint = "Ostrel_Checkpoint";
    std::string layerOstrelMarker = "Ostrel_Marker";
    std::string layerOstrelProp = "Ostrel_Prop";

    bool startEngineAtStart = true;
    bool showArrowIndicator = true;
    bool showMinimapIcons = true;
    bool useProcessIdForSaveFile = false;  ///< for running several copies of the game on one machine
    bool enableDebugMessages = false;
    bool enableDebugPanel = false;
    std::string missionConfirmKey = "Y";  ///< as `Input::KeyPressed` names it
    int networkSendRate = 30;             ///< messages a second
    int networkSerializationRate = 20;    ///< state streams a second

    // By resource name in the file; any may be missing
    Shared<Template> vehicleCamera, arrowForPlayer, minimapCamera;
    Shared<Template> minimapIconForPlayerVehicle, minimapIconForOpponentVehicle, minimapIconForPoliceVehicle;
    Shared<Template> healthBar, engineSmoke;
    Shared<Template> mainmenuUIManager, gameplayUIManager;
    Shared<Template> nametagPrefab, tutorialPopupPrefab, mobileInteractionButtonPrefab;
    Shared<Template> marker, missionMarker;
    Shared<Template> policeSiren;
    Shared<SoundClip> policeSirenAudio;
    Shared<Template> trailBlazerObstacle, checkpoint;
    Shared<Template> copVehicle, pursuitVehicle, racerVehicle, raceFinisher;
    Shared<Template> defaultMission;

    /// The mission on the root of `defaultMission`, or null. It is part of a template: it can be read, but never runs.
    AOstrel_Mission* DefaultMission() const;

    FIELDS(mainMenuSceneIndex, defaultMoney, defaultPlayerName, defaultSelectedVehicleIndex, defaultAudioVolume,
           defaultMusicVolume, defaultSelectedSceneIndex, defaultImageEffects, defaultShadows, defaultDrawDistance,
           defaultShadowResolution, defaultMaxRealtimeLights, defaultAntialiasingMode, defaultSoftShadows,
           defaultAutoHandbrakeEnabled, defaultTrafficDensity, defaultMultiplayerLevel, enableAutoLayerManagement,
           layerOstrelMap, layerOstrelMinimapItem, layerOstrelTrailblazerObstacle, layerOstrelCheckpoint,
           layerOstrelMarker, layerOstrelProp, startEngineAtStart, showArrowIndicator, showMinimapIcons,
           useProcessIdForSaveFile, enableDebugMessages, enableDebugPanel, missionConfirmKey, networkSendRate,
           networkSerializationRate, vehicleCamera, arrowForPlayer, minimapCamera, minimapIconForPlayerVehicle,
           minimapIconForOpponentVehicle, minimapIconForPoliceVehicle, healthBar, engineSmoke, mainmenuUIManager,
           gameplayUIManager, nametagPrefab, tutorialPopupPrefab, mobileInteractionButtonPrefab, marker, missionMarker,
           policeSiren, policeSirenAudio, trailBlazerObstacle, checkpoint, copVehicle, pursuitVehicle, racerVehicle,
           raceFinisher, defaultMission)
};
