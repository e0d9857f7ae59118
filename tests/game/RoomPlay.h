/*
 * Plays the game and a bare second client against a real server in one process, with nothing
 * running on its own time except the server. The constructor starts the server and connects both
 * clients; a test then enters a room, makes calls as the rival and looks at what the game did with
 * them. Waiting goes through Until, which pumps both clients, and Deliver turns it into a barrier
 * by sending a marked property behind the other messages.
 */
#pragma once

#include <thread>

#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "online/client/Network.h"
#include "tests/game/GameplayTest.h"

/// Another member of the room, without a scene: it can send anything.
class Rival : public RoomClient {
public:
    int CarView() const { return LocalActor() * Protocol::kViewsPerActor + 1; }
    void Spawn(int managerView, Vec3 position) {
        SendToRoom(Wire::Create{CarView(), LocalActor(), false, "Player Vehicles/Coupe", position});
        Call(managerView, "RPC_RegisterPlayer", {CarView(), LocalActor()});
    }
    void Call(int view, const std::string& name, NetValues arguments) {
        SendToRoom(Wire::Call{view, name, std::move(arguments), To::Others, 0, RoomTime()});
    }

    std::vector<std::string> heard;

private:
    void Handle(const Wire::Called& notice) override { heard.push_back(notice.name); }
};

/// The game on a real server, with a rival.
class RoomPlay : public GameplayTest {
protected:
    enum class Master { Me, Rival };
    static constexpr const char* kRivalName = "<b>Rex";

    /// The rival's name as the game's toasts hold it, set apart from their words.
    static std::string RivalInToast() { return Ostrel_Widgets::MemberName(kRivalName); }

    RoomPlay() {
        AwaitStart();
        // Port 0 lets the system pick a free one, so the clients have to ask the server for its
        // address.
        server.emplace(RoomServer::Settings{.address = {.port = 0}});
        rival.SetNickname(kRivalName);
        for (RoomClient* client : Clients()) {
            client->settings->server = server->Address().Text();
            client->Connect();
            Until([&] { return client->IsReady(); });
        }
    }

    std::array<RoomClient*, 2> Clients() { return {&Net(), &rival}; }

    /// Game time stands still meanwhile, so that nothing depends on how long the server takes.
    void Until(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 20000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (RoomClient* client : Clients()) client->Flush();
            rival.Update();
            world->RunFrame(0);
        }
        // A failed assertion leaves only this method, not the test that called it. The loop gives
        // up after 20000 sleeps of at least 1 ms, so after 20 s or more.
        ASSERT_TRUE(condition());
    }
    /// Until the receiver has handled all that the sender has sent.
    void Deliver(RoomClient& sender, RoomClient& receiver) {
        // The mark grows with each delivery, so a value left from an earlier one cannot end the
        // wait too soon.
        sender.SetPlayerProperties({{"mark", ++mark}});
        Until([&] {
            const NetPlayer* member = receiver.FindPlayer(sender.LocalActor());
            return member && member->properties.Get<int>("mark") == mark;
        });
    }
    void Settle() {
        // The rival's messages go first, so that the game's answers to them are covered by the
        // second delivery.
        Deliver(rival, Net());
        Deliver(Net(), rival);
    }
    void Enter(Master master) {
        // The bool picks from Clients, where 0 is the game and 1 the rival. Whoever is to be
        // master comes first and makes the room as actor 1; the other joins it as actor 2.
        for (RoomClient* client : {Clients()[master == Master::Rival], Clients()[master == Master::Me]}) {
            client->JoinOrCreateRoom("Room");
            Until([&] { return client->InRoom(); });
        }
    }
    void AwaitCar() {
        for (int frames = 0; frames < 300 && (!Game().player || Game().isTransitioningToMultiplayer()); ++frames)
            Frame();
    }
    void EnterWithCars(Master master) {
        Enter(master);
        rival.Spawn(ManagerView(), {0, 0, 50});
        AwaitCar();
        Settle();
    }
    void Leave() {
        Net().LeaveRoom();
        Until([] { return Net().State() == ClientState::ConnectedToServer; });
    }
    void RivalSends(const std::string& name, NetValues arguments, int view = ManagerView()) {
        rival.Call(view, name, std::move(arguments));
        Settle();
    }

    // Static because RivalSends uses it as a default argument, which cannot call a member of an
    // object.
    static int ManagerView() { return Game().NetViewComp()->ViewId(); }
    int MissionView() const { return mission->Object().Get<NetView>()->ViewId(); }
    Ostrel_Player* RivalCar() const { return Game().GetPlayerByActorNumber(rival.LocalActor()); }

    Rival rival;
    int mark = 0;
};
