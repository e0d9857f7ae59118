/*
 * Passes chat requests on to the first chat panel that a scene search finds. Each request searches
 * again and keeps no pointer, so a panel replaced between calls does no harm. Without a panel the
 * request ends in a warning that names the operation.
 */
#include "game/Scripts/Base/FirstInScene.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_ChatPanel.h"

namespace Ostrel {
namespace {

Ostrel_UI_ChatPanel* ChatPanelFor(const char* operation) {
    Ostrel_UI_ChatPanel* panel = GetChatPanel();
    if (!panel) DebugLogWarning("{}: Chat panel not found in scene!", operation);
    return panel;
}

// The action is a member pointer, so showing, hiding and toggling share one null check. The done
// text is logged after the action has returned.
void Control(const char* operation, void (Ostrel_UI_ChatPanel::*action)(), const char* done) {
    Ostrel_UI_ChatPanel* panel = ChatPanelFor(operation);
    if (!panel) return;
    (panel->*action)();
    DebugLog(done);
}

}  // namespace

Ostrel_UI_ChatPanel* GetChatPanel() { return FirstInScene<Ostrel_UI_ChatPanel>(); }

void SetChatVisibilityMode(ChatVisibilityMode mode) {
    Ostrel_UI_ChatPanel* panel = ChatPanelFor("SetChatVisibilityMode");
    if (!panel) return;
    panel->SetVisibilityMode(mode);
    DebugLog("Chat visibility mode set to: {}", EnumName(mode));
}

void ShowChat() { Control("ShowChat", &Ostrel_UI_ChatPanel::ShowChat, "Chat panel shown"); }

void HideChat() { Control("HideChat", &Ostrel_UI_ChatPanel::HideChat, "Chat panel hidden"); }

void ToggleChatVisibility() {
    Control("ToggleChatVisibility", &Ostrel_UI_ChatPanel::ToggleChatVisibility, "Chat panel visibility toggled");
}

}  // namespace Ostrel
