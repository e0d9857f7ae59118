#pragma once

#include "engine/core/Color.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class AOstrel_Vehicle;
class Camera;
class Canvas;
class Image;
class Label;
class Ostrel_Player;
class Template;
class Widget;
class WidgetGroup;

/// In a room, draws a tag with name and health over each other player's car, and over the suspects of a pursuit.
class Ostrel_UI_NametagManager : public AOstrel_Component {
    COMPONENT(Ostrel_UI_NametagManager, AOstrel_Component)
public:
    /// After the camera has moved, or the tags would trail it by a frame.
    static constexpr int kOrder = 100;

    static Ostrel_UI_NametagManager* Instance() { return FirstInScene<Ostrel_UI_NametagManager>(); }

    Shared<Template> nametagPrefab;  ///< with a label, and perhaps an image "MissionIndicator"
    Ref<Canvas> nametagCanvas;       ///< left empty: the HUD's
    Ref<Widget> nametagContainer;
    float verticalOffset = 3;  ///< m above the vehicle's origin
    Vec2 screenOffset;         ///< pixels
    /// m from the camera. A tag fades in between the first two, and out between the last two.
    float fadeStartDistance = 10, fadeFullVisibleDistance = 20, fadeOutStartDistance = 50, fadeOutCompleteDistance = 80;
    bool hideWhenBehindCamera = true;
    float playerSearchInterval = 1;  ///< s
    Color missionIndicatorColor{1, 0.5f, 0};
    bool changeMissionTextColor = true;
    Color missionTextColor{1, 0.8f, 0};

    void SearchForPlayers();
    void SearchForAIVehicles();
    /// For a player or a suspect; nothing if it has one.
    void CreateNametag(AOstrel_Vehicle& vehicle);
    void UpdateNametags();
    void ClearAllNametags();
    float OpacityAt(float distance) const;

    FIELDS(nametagPrefab, nametagCanvas, nametagContainer, verticalOffset, screenOffset, fadeStartDistance,
           fadeFullVisibleDistance, fadeOutStartDistance, fadeOutCompleteDistance, hideWhenBehindCamera,
           playerSearchInterval, missionIndicatorColor, changeMissionTextColor, missionTextColor)

private:
    struct NametagData {
        Ref<Widget> rectTransform;
        Ref<Label> nameText;
        Ref<WidgetGroup> canvasGroup;
        Ref<AOstrel_Vehicle> vehicle;
        Ref<Ostrel_Player> player;  ///< the same component, unless it is a suspect
        Ref<Image> missionIndicator;
        Color originalTextColor = Colors::white;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override { UpdateNametags(); }
    void OnDestroy() override { ClearAllNametags(); }

    void AutoSetupNametagCanvas();
    void GiveUp(const char* reason);
    void RemoveStaleNametags();
    void Place(const NametagData& tag, const Camera& camera);
    void WriteName(const NametagData& tag);
    void UpdateMissionIndicator(const NametagData& tag) const;

    std::vector<NametagData> nametags_;
    std::string text_;  ///< kept for its memory
};
