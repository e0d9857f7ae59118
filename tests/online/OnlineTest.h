#pragma once

#include <gmock/gmock.h>

#include <list>

#include "online/client/RoomClient.h"
#include "online/server/ServerThread.h"
#include "tests/kit/TestWorld.h"
#include "tests/kit/UdpRelay.h"

/// Writes every callback down as a line.
class Diary : public RoomListener, public Tracked {
public:
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;  ///< runs inside the callback

    bool Has(const std::string& line) const { return std::ranges::count(lines, line) > 0; }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    void Note(const std::string& line);

private:
    void OnConnectedToServer() override { Note("connected"); }
    void OnDisconnected(DisconnectCause cause) override { Note("disconnected " + EnumName(cause)); }
    void OnLobbyJoined() override { Note("lobby"); }
    void OnRoomList(const std::vector<RoomInfo>& rooms) override { Note(fmt::format("{} rooms", rooms.size())); }
    void OnRoomJoined() override { Note("joined"); }
    void OnRoomLeft() override { Note("left"); }
    void OnCreateRoomFailed(RoomError error, const std::string&) override { Note("create " + EnumName(error)); }
    void OnJoinRoomFailed(RoomError error, const std::string&) override { Note("join " + EnumName(error)); }
    void OnJoinRandomFailed(RoomError error, const std::string&) override { Note("random " + EnumName(error)); }
    void OnPlayerJoined(const NetPlayer& player) override { Note(player.nickname + " came"); }
    void OnPlayerLeft(const NetPlayer& player) override { Note(player.nickname + " went"); }
    void OnMasterChanged(const NetPlayer& master) override { Note(master.nickname + " is master"); }
    void OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties&) override {
        Note(player.nickname + " changed");
    }
    void OnRoomPropertiesChanged(const NetProperties&) override { Note("room changed"); }
};

/// A client without a scene: it can send anything, and notes what comes.
class Peer : public RoomClient, public Diary {
public:
    Peer() { AddListener(this); }
    using RoomClient::SendToRoom;

    /// The id of this actor's n-th object.
    int View(int n) const { return LocalActor() * Protocol::kViewsPerActor + n; }
    void Create(int n, bool transferable = false, const std::string& name = "Vehicles/Car");
    void Call(int view, const std::string& name, To target, NetValues arguments = {}, int actor = 0);

    std::vector<Wire::Called> calls;
    std::vector<Wire::Streamed> streams;

private:
    void Handle(const Wire::Create& notice) override {
        Note(fmt::format("create {} of {}", notice.view, notice.owner));
    }
    void Handle(const Wire::Destroy& notice) override { Note(fmt::format("destroy {}", notice.view)); }
    void Handle(const Wire::SetOwner& notice) override { Note(fmt::format("{} to {}", notice.view, notice.owner)); }
    void Handle(const Wire::LoadLevel& notice) override { Note(fmt::format("level {}", notice.index)); }
    void Handle(const Wire::Streamed& notice) override { streams.push_back(notice); }
    void Handle(const Wire::Called& notice) override {
        calls.push_back(notice);
        Note(notice.name);
    }
};

/// A real server on a free port of the loopback, and real clients.
class OnlineTest : public testing::Test, public TestWorld {
protected:
    OnlineTest() { StartServer({}); }

    void StartServer(const ServerLimits& limits);
    /// Runs frames and updates everybody until the condition holds; the test fails if it does not in time.
    bool Until(const std::function<bool()>& condition, double seconds = 30);
    bool Await(const Diary& diary, const std::string& line);
    /// Until all that `sender` has sent so far has been handled by everybody in its room.
    void Settle(RoomClient& sender);

    Peer& NewPeer(const std::string& nickname);
    Peer& Connected(const std::string& nickname);
    /// In the room "Room", which everybody knows; all diaries but its own are empty afterwards.
    Peer& Member(const std::string& nickname);
    void EnterRoom(RoomClient& client, const RoomOptions& options = {});

    std::optional<ServerThread> server;
    std::optional<UdpRelay> relay;
    std::list<Peer> peers;

private:
    int lastMark_ = 0;
};
