#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Image;
class Label;

/// The widgets of a mission marker's board, which the marker fills in. Any may be missing.
class Ostrel_UI_MultiplayerMarkerUI : public AOstrel_Component {
    COMPONENT(Ostrel_UI_MultiplayerMarkerUI, AOstrel_Component)
public:
    Ref<Label> missionNameText, missionTypeText, missionDescriptionText, timeLimitText, rewardText, playerStatusText;
    Ref<Image> interactionStatusImage;
    Ref<Label> cooldownCountdownText;

    FIELDS(missionNameText, missionTypeText, missionDescriptionText, timeLimitText, rewardText, playerStatusText,
           interactionStatusImage, cooldownCountdownText)
};
