#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Label;
class StateAnimation;

/// The toast: shows short messages one at a time, in game time. They are rich text, so escape what others wrote.
class Ostrel_UI_Informer : public AOstrel_Component {
    COMPONENT(Ostrel_UI_Informer, AOstrel_Component)
public:
    struct InfoMessage {
        std::string title, description;
        bool operator==(const InfoMessage&) const = default;
        FIELDS(title, description)
    };

    static Ostrel_UI_Informer* Instance() { return FirstInScene<Ostrel_UI_Informer>(); }
    /// `Info` on the scene's toast, if it has one.
    static void Show(std::string info, std::string description = "");

    float displayDuration = 1.5f;         ///< s
    float messageSeparationDelay = 0.2f;  ///< s
    Ref<SceneObject> content;             ///< the panel; not this object
    Ref<Label> infoText, infoDescriptionText;
    Ref<StateAnimation> animator;

    /// A message equal to one that is still waiting is dropped.
    void Info(std::string info, std::string description = "");
    void ClearQueue();
    /// Without the one on screen.
    int GetQueueCount() const { return messageQueue_.size(); }
    bool IsDisplaying() const { return isDisplaying_; }

    FIELDS(displayDuration, messageSeparationDelay, content, infoText, infoDescriptionText, animator, messageQueue_,
           isDisplaying_)

private:
    void OnEnable() override { StartShowing(); }

    void StartShowing();
    Routine ShowMessages();
    void Display(const InfoMessage& message);
    void SetDisplaying(bool displaying);

    std::vector<InfoMessage> messageQueue_;
    bool isDisplaying_ = false;
    RoutineHandle showing_;
};
