#include "game/Scripts/UI/Ostrel_UI_ChatPanel.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Letters.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/WidgetGroup.h"
#include "game/Scripts/Managers/Ostrel_ChatManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/UI/Ostrel_UI_ChatMessage.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"

namespace {

/// A line break would let a sender forge a second line under another name. The most is in letters, as the field
/// counts them.
std::string OneLine(std::string_view text, int mostLetters) {
    std::u32string codes = Utf8::Decode(text);
    std::erase_if(codes, [](char32_t code) { return code < ' '; });
    const std::string line = Utf8::Encode(codes);
    return mostLetters > 0 ? std::string(Letters::First(line, mostLetters)) : line;
}

/// What a reader would see of a member's line: nothing, for one of emoji or of a script that the game cannot spell.
bool ReadsAsNothing(std::string_view message) { return Text::Trim(TextField::Drawn(message)).empty(); }

bool WasTypingCancelled() {
    return std::ranges::count(Input::Typing(), TypingEvent::Kind::Cancel, &TypingEvent::kind) > 0;
}

}  // namespace

void Ostrel_UI_ChatPanel::OnCreate() {
    if (!canvasGroup) canvasGroup = &Object().GetOrAdd<WidgetGroup>();
    if (inputField) {
        inputField->characterLimit = maxMessageLength;
        inputField->onSubmit.Subscribe(this, &Self::OnInputSubmit);
    }
    if (sendButton) sendButton->onClick.Subscribe(this, &Self::SendMessage);
    if (inputPanel) inputPanel->SetActive(showInputByDefault);
}

void Ostrel_UI_ChatPanel::OnEnable() {
    if (Ostrel_ChatManager* chat = Ostrel_ChatManager::Instance())
        chat->OnChatMessageReceived.Subscribe(this, &Self::OnChatMessageReceived);
    Ostrel_Events::OnNetworkRoomJoined.Subscribe(this, &Self::UpdateVisibilityForMode);
    Ostrel_Events::OnNetworkRoomLeft.Subscribe(this, &Self::UpdateVisibilityForMode);
    UpdateVisibilityForMode();
}

void Ostrel_UI_ChatPanel::OnDisable() {
    if (Ostrel_ChatManager* chat = Ostrel_ChatManager::Instance()) chat->OnChatMessageReceived.Unsubscribe(this);
    Ostrel_Events::OnNetworkRoomJoined.Unsubscribe(this);
    Ostrel_Events::OnNetworkRoomLeft.Unsubscribe(this);
}

// Late, so that the field has had this frame's keys. It sends by itself, and a tap gives or takes its focus.
void Ostrel_UI_ChatPanel::OnLateFrame() {
    if (isChatActive && WasTypingCancelled()) DeactivateChatInput();
    isChatActive = inputField && inputField->IsFocused();

    const bool returnPressed = Input::KeyPressed(typeKey) || Input::KeyPressed(keypadTypeKey);
    if (returnPressed && sentInFrame_ != Clock::FrameCount() && IsAvailable()) ActivateChatInput();
}

bool Ostrel_UI_ChatPanel::IsAvailable() {
    const Ostrel_ChatManager* chat = Ostrel_ChatManager::Instance();
    const Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance();
    return !chat || chat->enableInSinglePlayer || (network && network->IsMultiplayer() && network->InRoom());
}

void Ostrel_UI_ChatPanel::SendMessage() {
    if (!inputField) return Ostrel::DebugLogWarning("Ostrel UI Chat Panel: Input field is null");
    sentInFrame_ = Clock::FrameCount();
    const std::string message(Text::Trim(inputField->GetText()));
    // Rather than an empty line under the player's name, a word on why, and the text stays to be mended.
    if (!message.empty() && ReadsAsNothing(message)) {
        inputField->Focus();
        return Ostrel_UI_Informer::Show("Message not sent", "The game cannot draw what you typed.");
    }
    Ostrel_ChatManager* chat = Ostrel_ChatManager::Instance();
    if (chat && !message.empty()) chat->SendMessage(message);
    DeactivateChatInput();
}

void Ostrel_UI_ChatPanel::ActivateChatInput() {
    ShowChat();  // a hidden field cannot take the focus
    if (inputPanel) inputPanel->SetActive(true);
    if (inputField) inputField->Focus();
    isChatActive = true;
}

void Ostrel_UI_ChatPanel::DeactivateChatInput() {
    if (inputField) {
        inputField->SetText("");
        inputField->Unfocus();
    }
    if (inputPanel && !showInputByDefault) inputPanel->SetActive(false);
    isChatActive = false;
}

void Ostrel_UI_ChatPanel::OnChatMessageReceived(const std::string& playerName, const std::string& message,
                                                Color playerColor) {
    if (!messageContainer || !chatMessagePrefab)
        return Ostrel::DebugLogError("Ostrel UI Chat Panel: Message container or prefab is null");

    const bool ofGame = Ostrel_ChatManager::IsGamesOwn(playerName, playerColor);
    // Another game may send what this one would not: no line that reads as a name alone.
    if (!ofGame && ReadsAsNothing(OneLine(message, maxMessageLength))) return;
    const Ostrel_ChatManager* chat = Ostrel_ChatManager::Instance();
    SceneObject& line = chatMessagePrefab->Instantiate({.parent = messageContainer});
    // The game's own lines are markup, which a cut could break, and hold a name that is short already. A member's
    // line reads as their field drew it while they typed it, whatever client sent it.
    const std::string said = ofGame ? message : TextField::Drawn(OneLine(message, maxMessageLength));
    if (auto* text = line.Get<Ostrel_UI_ChatMessage>())
        text->Initialize(OneLine(playerName, maxMessageLength), said, playerColor,
                         chat ? chat->messageFadeTime : Ostrel_ChatManager::kLineSeconds);
    activeMessages.push_back(&line);
    DropOldLines(chat ? chat->maxMessagesDisplayed : Ostrel_ChatManager::kMostLines);
    if (visibilityMode == ChatVisibilityMode::ShowOnNewMessages) ShowChatTemporarily();
}

void Ostrel_UI_ChatPanel::DropOldLines(int most) {
    std::erase(activeMessages, nullptr);
    for (; std::ssize(activeMessages) > std::max(most, 0); activeMessages.erase(activeMessages.begin()))
        DestroyNow(activeMessages.front().Get());
}

void Ostrel_UI_ChatPanel::SetVisibilityMode(ChatVisibilityMode mode) {
    visibilityMode = mode;
    UpdateVisibilityForMode();
}

void Ostrel_UI_ChatPanel::UpdateVisibilityForMode() {
    SetVisible(IsAvailable() && visibilityMode == ChatVisibilityMode::AlwaysVisible);
}

void Ostrel_UI_ChatPanel::UpdateChatVisibility() {
    if (canvasGroup) canvasGroup->SetShown(isChatVisible);
}

void Ostrel_UI_ChatPanel::SetVisible(bool visible) {
    isChatVisible = visible;
    UpdateChatVisibility();
    if (!visible && isChatActive) DeactivateChatInput();
}

void Ostrel_UI_ChatPanel::ShowChatTemporarily() {
    ShowChat();
    autoHide_.Stop();
    autoHide_ = After(autoHideDelay, [this] {
        if (visibilityMode == ChatVisibilityMode::ShowOnNewMessages && !isChatActive) HideChat();
    });
}
