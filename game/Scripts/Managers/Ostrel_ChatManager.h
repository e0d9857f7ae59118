#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/Scripts/Base/AOstrel_NetComponent.h"
#include "online/client/NetCalls.h"
#include "online/protocol/Protocol.h"

/// Relays typed lines to the whole room, and announces who comes and goes.
class Ostrel_ChatManager : public AOstrel_NetComponent, public NetCallable {
    COMPONENT(Ostrel_ChatManager, AOstrel_NetComponent)
public:
    static constexpr int kMostLines = 8;
    static constexpr float kLineSeconds = 10;
    /// The game's own voice, in which it announces who comes and goes. The server gives no member this name or its
    /// look-alikes, and no member's name is drawn in this colour or near it.
    static constexpr const char* kSystemName = Protocol::kVoiceOfTheGame;
    static constexpr Color kSystemColor{1, 0.92156863f, 0.015686275f};

    /// A line in the game's voice and colour, which only the game writes: its text is markup, in which a member's
    /// name stands apart from the game's words.
    static bool IsGamesOwn(std::string_view sender, Color color) {
        return sender == kSystemName && color == kSystemColor;
    }

    static Ostrel_ChatManager* Instance() { return FirstInScene<Ostrel_ChatManager>(); }

    int maxMessagesDisplayed = kMostLines;
    float messageFadeTime = kLineSeconds;  ///< a line's lifetime
    bool enableInSinglePlayer = false;     ///< typed lines are then shown to the typist alone
    /// Sender, text and the sender's colour. The texts are others' own, to be shown literally, but in the game's own
    /// lines (`IsGamesOwn`).
    Event<const std::string&, const std::string&, Color> OnChatMessageReceived;

    void SendMessage(const std::string& message);
    void ShowLocalMessage(const std::string& playerName, const std::string& message, Color color) const {
        OnChatMessageReceived(playerName, message, color);
    }
    static Color GetPlayerColor();

    void ListCalls(NetCalls& calls) override;

    FIELDS(maxMessagesDisplayed, messageFadeTime, enableInSinglePlayer)

private:
    void OnPlayerJoined(const NetPlayer& player) override;
    void OnPlayerLeft(const NetPlayer& player) override;
    void RPC_ReceiveChatMessage(std::string claimedName, std::string message, float colorR, float colorG, float colorB,
                                const NetMessageInfo& info);
};
