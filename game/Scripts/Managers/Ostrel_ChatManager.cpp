#include "game/Scripts/Managers/Ostrel_ChatManager.h"

#include "engine/core/Text.h"
#include "engine/ui/TextField.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "online/client/Network.h"

namespace {

void Refuse(const char* what) { Ostrel::DebugLogWarning("Ostrel Chat Manager: Cannot send {}", what); }

/// A sender's colour, unless a reader could take it for the game's own: then the white that players have by default.
Color SendersColor(float red, float green, float blue) {
    constexpr float kLeastDistance = 0.3f;  // in RGB, with each channel 0..1: orange FF8000 stays apart, gold does not
    const Color color{Clamp01(red), Clamp01(green), Clamp01(blue)};
    const Color system = Ostrel_ChatManager::kSystemColor;
    const float distance =
        std::sqrt(Square(color.r - system.r) + Square(color.g - system.g) + Square(color.b - system.b));
    return distance < kLeastDistance ? Colors::white : color;
}

}  // namespace

void Ostrel_ChatManager::SendMessage(const std::string& message) {
    // A line that the game draws as nothing reads as empty too: an emoji's, or one of a script that it cannot spell.
    if (Text::Trim(TextField::Drawn(message)).empty()) return Refuse("empty message");

    const Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance();
    if (!network || !network->IsMultiplayer()) {
        if (!enableInSinglePlayer) return Refuse("message - not in multiplayer mode");
        return ShowLocalMessage(Net().Nickname(), message, Colors::white);
    }
    if (!Net().InRoom()) return Refuse("message - not in a room");
    const Color color = GetPlayerColor();
    if (NetView* view = NetViewComp())
        view->Call("RPC_ReceiveChatMessage", To::All, Net().Nickname(), message, color.r, color.g, color.b);
}

Color Ostrel_ChatManager::GetPlayerColor() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game && game->player ? game->player->playerColor : Colors::white;
}

void Ostrel_ChatManager::ListCalls(NetCalls& calls) {
    calls.Add("RPC_ReceiveChatMessage", &Self::RPC_ReceiveChatMessage, From::Anyone);
}

/// Anybody can claim any name, so the line gets the one that the server knows its sender by.
void Ostrel_ChatManager::RPC_ReceiveChatMessage(std::string /*claimedName*/, std::string message, float colorR,
                                                float colorG, float colorB, const NetMessageInfo& info) {
    const NetPlayer* sender = Net().FindPlayer(info.sender);
    if (!sender) return;
    const std::string name = sender->nickname;
    ShowLocalMessage(name, message, SendersColor(colorR, colorG, colorB));
    Ostrel::DebugLog("Ostrel Chat Manager: Message from {}: {}", name, message);
}

void Ostrel_ChatManager::OnPlayerJoined(const NetPlayer& player) {
    ShowLocalMessage(kSystemName, Ostrel_Widgets::MemberName(player.nickname) + " joined the room", kSystemColor);
}

void Ostrel_ChatManager::OnPlayerLeft(const NetPlayer& player) {
    ShowLocalMessage(kSystemName, Ostrel_Widgets::MemberName(player.nickname) + " left the room", kSystemColor);
}
