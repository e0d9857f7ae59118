/*
 * Tests shared traffic over a real server that runs on its own thread. Net() is the client of the
 * game under test, and the peer is a bare second client that notes what it receives and can send
 * messages no proper game would. Whoever enters the room first is its master, so the order of the
 * Enter calls decides which side runs the traffic. Await keeps both ends going while it waits, and
 * Settle makes sure that the peer's messages have taken effect before anything is checked.
 */
#include <thread>

#include "engine/physics/Body.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "online/client/Network.h"
#include "online/server/ServerThread.h"
#include "tests/traffic/TrafficTest.h"
#include "traffic/Scripts/Flox_CarControllerNetSync.h"
#include "traffic/Scripts/Flox_Players.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kSpawnerView = 1;

/// The other end, without a scene.
struct Peer : RoomClient {
    using RoomClient::SendToRoom;
    void Handle(const Wire::Create&) override { ++created; }
    void Handle(const Wire::Called& call) override { calls[call.name].push_back(call.arguments); }
    void Handle(const Wire::Streamed& streamed) override { frames += streamed.frames.size(); }
    void Call(const std::string& name, NetValues arguments) {
        SendToRoom(Wire::Call{kSpawnerView, name, std::move(arguments), To::Others, 0, RoomTime()});
    }

    int created = 0, frames = 0;
    std::map<std::string, std::vector<NetValues>> calls;
};

class RoomTest : public TrafficTest {
protected:
    RoomTest() {
        // The object is destroyed as soon as it is made, so only what its creation leaves behind
        // matters here.
        DestroyNow(&SceneObject::Create("Colour type").Add<Ostrel_NetworkManager>().Object());
        Net().settings->server = peer.settings->server = server.Address().Text();
    }

    bool Await(const std::function<bool()>& condition) {
        // The short sleep gives the server's thread real time to answer. The peer belongs to no
        // scene, so it is updated and flushed by hand on each try, and nothing of its own would go
        // out otherwise.
        const auto pumped = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            peer.Update();
            peer.Flush();
            return condition();
        };
        return Until(pumped, 300);
    }
    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    void Enter(RoomClient& client) {
        client.Connect();
        ASSERT_TRUE(Await([&] { return client.IsReady(); }));
        client.JoinOrCreateRoom("Room");
        ASSERT_TRUE(Await([&] { return client.InRoom(); }));
    }
    /// Until all that the peer has sent has been handled here.
    void Settle() {
        // A new number each time, so that a mark from an earlier call cannot end the wait. The
        // property is sent after the peer's other messages, so once it is here they have been
        // handled too, which relies on their arriving in order.
        const int mark = ++marks_;
        peer.SetPlayerProperties({{"mark", mark}});
        ASSERT_TRUE(Await([&] {
            const NetPlayer* sender = Net().FindPlayer(peer.LocalActor());
            return sender && sender->properties.Get<int>("mark") == mark;
        }));
    }
    /// Joins the peer's room, and gives this client's copy of a car that the peer has put on the road.
    Car& PeersCar() {
        // The peer enters first and so is the master, which makes this client the guest.
        Enter(peer);
        Enter(Net());
        // Each actor has a block of view ids, so this one lies in the peer's block and cannot
        // clash with this client's.
        const int id = peer.LocalActor() * Protocol::kViewsPerActor + 1;
        peer.SendToRoom(Wire::Create{id, peer.LocalActor(), false, "Traffic/TrafficSaloon"});
        peer.Call("RPC_EnableVehicle", {id, Vec3(0, 0.75f, 20), Quat()});
        Settle();
        return *Ref(NetView::Find(id))->Object().Get<Car>();
    }
    static int IdOf(const Car& car) { return car.Object().Get<NetView>()->ViewId(); }
    // Hands a state straight to the car's sync component, without the network. The age is taken
    // off the room's time, so a negative one gives a state that lies in the future.
    static void Stream(Car& car, float z, float speed, double age, uint8_t tier = 0) {
        NetStream stream;
        stream.Begin(false) = {Vec3(0, 0.75f, z),
                               Quat(),
                               kForward * speed,
                               Vec3(),
                               0.f,
                               speed == 0 ? 1.f : 0.f,
                               0.f,
                               NetTypes::ToValue(Colors::cyan),
                               tier};
        car.Object().Get<Flox_CarControllerNetSync>()->OnSerializeNetView(stream, {.sentAt = Net().RoomTime() - age});
    }

    // Port 0 lets the system pick a free one, so the constructor has to ask the server for its
    // address.
    ServerThread server{RoomServer::Settings{.address = {.port = 0}}};
    Peer peer;
    Flox_TrafficSpawner& spawner = LoadSpawnerScene();

private:
    int marks_ = 0;
};

TEST_F(RoomTest, ConnectedOutsideARoomTheTrafficRunsAsOffline) {
    Net().Connect();
    ASSERT_TRUE(Await([] { return Net().IsReady(); }));
    Advance(6);
    // A car that has driven out of range goes, and another takes its place within half a second or so: how long the
    // connection took in frames, as it does in a slower build, decides whether that moment is now.
    ASSERT_TRUE(Until([] { return Active().size() == 5; }, 1)) << Active().size() << " cars";
    EXPECT_GT(Active()[0]->currentSpeed, 25);
}

TEST_F(RoomTest, TheMasterSharesOnePoolRoundAllPlayersAndBriefsALateJoiner) {
    Flox_Players::Get().list = [](std::vector<Vec3>& positions) {
        positions = {{0, 0, -600}, {0, 0, 500}};
        return true;
    };
    Enter(Net());
    Advance(4);
    EXPECT_THAT(spawner.spawnedTrafficVehicles, SizeIs(12));
    // The players are at z = -600 and 500. A car within 190 of the origin would be at least 310
    // from both, so this shows that cars gather round the players and not round the scene's
    // middle.
    for (const Car* car : Active()) EXPECT_GT(std::abs(Place(*car).z), 190);

    Enter(peer);
    ASSERT_TRUE(Await([&] { return peer.calls.contains("RPC_ReceiveTrafficState") && peer.frames > 0; }));
    EXPECT_EQ(peer.created, 12);
    EXPECT_EQ(spawner.GetEffectiveMaximumActiveVehicles(), 7);
    const NetValues state = peer.calls["RPC_ReceiveTrafficState"].at(0);
    // The second value of the message holds one flag for each car, true if it is on the road. Five
    // to seven will do, as cars come and go around the limit of 7.
    EXPECT_NEAR(std::ranges::count(std::get<std::vector<bool>>(state.at(1)), true), 6, 1);

    // Neither may another player hide a car, nor a wreck go without a word.
    Car& car = *Active().back();
    // The peer is not the master, so its order to hide a car must have no effect.
    peer.Call("RPC_DisableVehicle", {IdOf(car)});
    Settle();
    EXPECT_TRUE(car.Object().IsActive());
    car.m_disableAfterCrash = 0.001f;
    // Cleared first, so that only a message sent for this wreck can satisfy the wait below.
    peer.calls.clear();
    Frame();
    EXPECT_TRUE(Await([&] { return std::ranges::count(peer.calls["RPC_DisableVehicle"], NetValues{IdOf(car)}); }));

    Net().LeaveRoom();
    ASSERT_TRUE(Await([] { return Net().State() == ClientState::ConnectedToServer; }));
    Advance(4);
    // Counts inactive cars too: the pool must be 12 again, with none of the shared ones left over.
    // Their view id is now 0, as they are no longer shared.
    EXPECT_THAT(Scenes::FindAll<Car>(Search::InactiveToo), SizeIs(12));
    EXPECT_EQ(IdOf(*Active().at(0)), 0);
}

TEST_F(RoomTest, AGuestMirrorsSoundCallsOnlyAndTakesOverWhenTheMasterGoes) {
    spawner.isNight = true;
    // Lets offline traffic start first, so that the empty list below shows that a guest gives up
    // its own cars on joining.
    Advance(3);
    Car& car = PeersCar();
    EXPECT_THAT(spawner.spawnedTrafficVehicles, IsEmpty());
    EXPECT_TRUE(car.Object().IsActive() && car.isNight && !car.ShouldRunAILogic());
    EXPECT_EQ(car.Object().Parent(), &spawner.Container());

    // The places along z are passed in as they are, so their number can differ from the single car
    // that the message names.
    const auto sendState = [&](bool enabled, std::vector<float> z) {
        const std::vector zero{0.f}, one{1.f};
        peer.Call("RPC_ReceiveTrafficState",
                  {std::vector{IdOf(car)}, std::vector{enabled}, zero, one, z, zero, zero, zero, one});
        Settle();
    };
    // This names the spawner's own view, which is no car, and the next state has no place for its
    // one car. Neither may switch anything off, nor may the guest end a wreck by its own timer.
    peer.Call("RPC_DisableVehicle", {kSpawnerView});
    car.m_disableAfterCrash = 0.001f;
    sendState(false, {});
    EXPECT_TRUE(spawner.Object().IsActive() && car.Object().IsActive());
    sendState(false, {0});
    EXPECT_FALSE(car.Object().IsActive());
    sendState(true, {200});
    EXPECT_NEAR(Place(car).z, 200, 1);

    peer.Disconnect();
    ASSERT_TRUE(Await([] { return Net().IsMaster(); }));
    // With the peer gone this client is the master, and must fill the pool to 12 and put 5 cars on
    // the road, as many as offline.
    Advance(4);
    EXPECT_THAT(Scenes::FindAll<Car>(Search::InactiveToo), SizeIs(12));
    EXPECT_THAT(Active(), SizeIs(5));
}

TEST_F(RoomTest, ACopyFollowsTheStreamAndNeverAStaleOrMalformedOne) {
    Car& car = PeersCar();
    Stream(car, 100, 10, 0, 3);
    Advance(0.1);
    // The car began at 20 and the state with tier 3 said 100, so staying short of 90 shows that it
    // was ignored.
    EXPECT_LT(Place(car).z, 90);

    // Long spans, so that the room's clock moves little meanwhile: half way, by the states' times.
    Stream(car, 100, 0.02f, 100);
    Advance(0.1);
    EXPECT_NEAR(Place(car).z, 100, 0.2f);
    // One state is 100 s old and the other 100 s ahead, so now is half way: 100 + 4 / 2 = 102. A
    // tenth of a second moves that by only 0.002.
    Stream(car, 104, 0.02f, -100);
    Advance(0.1);
    EXPECT_NEAR(Place(car).z, 102, 0.3f);
    EXPECT_EQ(car.syncedBodyColor, Colors::cyan);

    // States from before the switch must be forgotten, or they would pull the car from -300 back
    // towards 102.
    car.Object().SetActive(false);
    peer.Call("RPC_EnableVehicle", {IdOf(car), Vec3(0, 0.75f, -300), Quat()});
    Settle();
    Advance(0.2);
    EXPECT_LT(Place(car).z, -250);

    // Late data: a guess of 3 m at most.
    Stream(car, 0, 10, 2.1);
    Stream(car, 1, 10, 2);
    // The newer state is 2 s old at speed 10, so a full guess would be 1 + 20 = 21. Held to 3 it
    // gives 1 + 3 = 4.
    Advance(1);
    EXPECT_NEAR(Place(car).z, 4, 0.8f);
}

}  // namespace
