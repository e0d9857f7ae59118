/*
 * Moves the clients and the relay forward and waits for results, so that tests over a real server
 * need no fixed delays. Until is the one loop that does this, and the other waits are built on it.
 * Member goes through Connected and EnterRoom, which ends with Settle.
 */
#include "tests/online/OnlineTest.h"

#include <unistd.h>

#include "online/client/Network.h"

void Diary::Note(const std::string& line) {
    lines.push_back(line);
    if (onLine) onLine(line);
}

void Peer::Create(int n, bool transferable, const std::string& name) {
    SendToRoom(Wire::Create{View(n), LocalActor(), transferable, name, {1, 2, 3}});
}

void Peer::Call(int view, const std::string& name, To target, NetValues arguments, int actor) {
    SendToRoom(Wire::Call{view, name, std::move(arguments), target, actor, RoomTime()});
}

void OnlineTest::StartServer(const ServerLimits& limits) {
    // Port 0 lets the system choose. A second call replaces the running server, so it belongs
    // before the first client connects.
    server.emplace(RoomServer::Settings{.address = {.port = 0}, .limits = limits});
}

bool OnlineTest::Until(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before any update. A time-out marks the test failed but does not stop
    // it; callers that cannot go on must check the result.
    for (const double end = SteadySeconds() + seconds; !condition(); usleep(500)) {
        if (SteadySeconds() > end) {
            ADD_FAILURE() << "waited in vain";
            return false;
        }
        Frame();
        for (Peer& peer : peers) peer.Update();
        if (relay) relay->Pump();
    }
    return true;
}

bool OnlineTest::Await(const Diary& diary, const std::string& line) {
    SCOPED_TRACE(line);
    // A line noted earlier counts too, so clear the diary when a repeat is meant.
    const bool came = Until([&] { return diary.Has(line); });
    EXPECT_TRUE(came) << testing::PrintToString(diary.lines);
    return came;
}

void OnlineTest::Settle(RoomClient& sender) {
    // A write of the sender's goes behind all it sent before, and is answered to all.
    const int mark = ++lastMark_;
    Diary echo;
    sender.AddListener(&echo);
    ASSERT_TRUE(sender.SetPlayerProperties({{"mark", mark}}));
    // The server may have numbered the name, to tell it from another's.
    const auto line = [&] { return sender.LocalPlayer().nickname + " changed"; };
    const auto hasSeen = [&](const RoomClient& client) {
        const NetPlayer* player = client.FindPlayer(sender.LocalActor());
        // Clients outside this room, or with a paused queue, would not show the mark and are not
        // waited for.
        return !client.InRoom() || client.CurrentRoom()->name != "Room" || client.IsQueuePaused() ||
               (player && player->properties.Get<int>("mark") == mark);
    };
    Until([&] { return echo.Has(line()) && std::ranges::all_of(peers, hasSeen) && hasSeen(Net()); });
    for (Peer& peer : peers) std::erase(peer.lines, line());
}

Peer& OnlineTest::NewPeer(const std::string& nickname) {
    // Peers live in a std::list, so references handed out stay valid as more are added.
    Peer& peer = peers.emplace_back();
    peer.SetNickname(nickname);
    peer.sendRate = 1000;
    peer.settings->server = (relay ? relay->Address() : server->Address()).Text();
    return peer;
}

Peer& OnlineTest::Connected(const std::string& nickname) {
    Peer& peer = NewPeer(nickname);
    peer.Connect();
    Await(peer, "connected");
    peer.lines.clear();
    return peer;
}

void OnlineTest::EnterRoom(RoomClient& client, const RoomOptions& options) {
    client.Connect();
    Until([&] { return client.IsReady(); });
    client.JoinOrCreateRoom("Room", options);
    Until([&] { return client.InRoom(); });
    Settle(client);
    for (Peer& peer : peers)
        if (&peer != &client) peer.lines.clear();
}

Peer& OnlineTest::Member(const std::string& nickname) {
    Peer& peer = Connected(nickname);
    EnterRoom(peer);
    return peer;
}
