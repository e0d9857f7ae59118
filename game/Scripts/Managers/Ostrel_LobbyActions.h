#pragma once

#include <string>
#include <vector>

class Ostrel_NetworkManager;

/// What a player asks for in the lobby, with the toasts that answer it. The lobby marker and the lobby panel each have
/// one, and check beforehand that the client is free to act.
struct Ostrel_LobbyActions {
    static constexpr int kFewestPlayers = 2, kMostPlayers = 20, kUsualPlayers = 8;
    static constexpr float kConnectTimeout = 10;  ///< s
    static constexpr const char* kFreeRoam = "FreeRoam";

    const char* logPrefix;
    std::vector<std::string> lobbyKeys;  ///< the properties of a new room that the lobby lists

    /// Null, with an error in the log, if the scene has none.
    Ostrel_NetworkManager* Manager() const;

    /// Tells the player how connecting went; true if it worked.
    static bool ReportConnection();
    static void QuickJoin();
    void CreateRoom(const std::string& roomName, int maxPlayers, bool isPrivate) const;
    void JoinRoom(const std::string& roomName) const;
    void LoadRoomList() const;
};
