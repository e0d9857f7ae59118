/*
 * Queues messages and shows them one after another from a single routine. Info adds to the queue
 * and StartShowing makes sure that the routine runs; ShowMessages takes from the front until the
 * queue is empty, then ends.
 */
#include "game/Scripts/UI/Ostrel_UI_Informer.h"

#include "engine/ui/Label.h"
#include "engine/ui/StateAnimation.h"
#include "game/Scripts/Ostrel.h"

void Ostrel_UI_Informer::Show(std::string info, std::string description) {
    if (Ostrel_UI_Informer* toast = Instance()) toast->Info(std::move(info), std::move(description));
}

void Ostrel_UI_Informer::Info(std::string info, std::string description) {
    InfoMessage message{std::move(info), std::move(description)};
    // The message on screen has already left the queue, so an equal one can still be queued behind
    // it.
    if (std::ranges::count(messageQueue_, message)) return;
    messageQueue_.push_back(std::move(message));
    StartShowing();
}

void Ostrel_UI_Informer::ClearQueue() {
    messageQueue_.clear();
    showing_.Stop();
    // The stopped routine no longer reaches its own hiding step.
    SetDisplaying(false);
}

void Ostrel_UI_Informer::StartShowing() {
    // A running routine picks up the new message itself; a second one would overwrite the text on
    // screen.
    if (showing_.IsRunning()) return;
    SetDisplaying(false);
    showing_ = Start(ShowMessages());
}

Routine Ostrel_UI_Informer::ShowMessages() {
    while (!messageQueue_.empty()) {
        Display(messageQueue_.front());
        messageQueue_.erase(messageQueue_.begin());
        // With the default times, two messages show from 0 to 1.5 s and from 1.7 to 3.2 s.
        co_await Seconds(displayDuration);
        SetDisplaying(false);
        if (!messageQueue_.empty()) co_await Seconds(messageSeparationDelay);
    }
}

void Ostrel_UI_Informer::Display(const InfoMessage& message) {
    if (infoText)
        infoText->SetText(message.title);
    else
        Ostrel::DebugLogWarning("infoText is null in Ostrel_UI_Informer!");
    if (infoDescriptionText) {
        infoDescriptionText->SetText(message.description);
        infoDescriptionText->Object().SetActive(!message.description.empty());
    }
    SetDisplaying(true);
    if (animator) animator->Restart();
}

void Ostrel_UI_Informer::SetDisplaying(bool displaying) {
    isDisplaying_ = displaying;
    if (content) content->SetActive(displaying);
}
