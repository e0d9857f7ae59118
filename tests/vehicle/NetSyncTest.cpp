/*
 * Tests how a car owned by another client is shown here. A local server joins two clients in one
 * room: `owner`, which creates the car, and `Net()`, on whose side the copy appears and is tested.
 * From then on nothing about the car's motion comes over the wire: a test edits `state`, and
 * `Receive` passes it through the same `Sync` that a real message uses, dated as the test likes.
 * The last test needs neither server nor car and checks plain value mappings.
 */
#include <thread>

#include "online/client/Network.h"
#include "online/server/ServerThread.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Addons/Motra_NetSync.h"
#include "vehicle/Addons/Motra_WheelRPMCorrection.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using GearState = Motra_NetSync::GearState;

struct Owner : RoomClient {
    using RoomClient::SendToRoom;
};

/// The copy of another player's car. Its messages are handed to it directly, so that each arrives when it should.
class RemoteCopy : public CarWorld {
protected:
    RemoteCopy() {
        for (RoomClient* client : std::initializer_list<RoomClient*>{&owner, &Net()}) {
            // Port 0 lets the system pick a free port, so the address has to be asked of the
            // running server.
            client->settings->server = server.Address().Text();
            client->Connect();
            Await([&] { return client->IsReady(); });
            client->JoinOrCreateRoom("Room");
            Await([&] { return client->InRoom(); });
        }
        // Counted from the owner's own actor number, so that the view belongs to the owner's range
        // and not to this client's.
        const int view = owner.LocalActor() * Protocol::kViewsPerActor + 1;
        owner.SendToRoom(Wire::Create{view, owner.LocalActor(), false, "Player Vehicles/Coupe"});
        Await([view] { return NetView::Find(view); });
        car = NetView::Find(view)->Object().Get<Motra_CarController>();
        sync = car->Object().Get<Motra_NetSync>();
        Advance(0.5);

        // A message carries one entry per wheel and per differential, so the lists are sized from
        // the car that was really created.
        state.wheelRPMs.resize(car->AllWheelColliders().size());
        state.differentialOutputLeft.resize(car->Differentials().size());
        state.differentialOutputRight.resize(car->Differentials().size());
    }

    // Sleeps at least 1 ms a try, so it gives up after 30 s or more. Both clients need updating in
    // the loop, or the reply that is awaited would never be handled.
    void Await(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 30000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            owner.Update();
            Frame(0);
        }
        ASSERT_TRUE(condition());
    }

    // Writes `state` to one stream and reads the values back from another, `lag` seconds after
    // they were supposedly sent.
    void Receive(double lag = 0) {
        NetStream written, read;
        const NetValues& values = written.Begin(true);
        state.Sync(written);
        read.Begin(false) = values;
        sync->OnSerializeNetView(read, {.sentAt = Net().RoomTime() - lag});
    }

    // Declared before `owner`, so that it is destroyed after it and outlives the connection.
    ServerThread server{RoomServer::Settings{.address = {.port = 0}}};
    Owner owner;
    Motra_CarController* car = nullptr;
    Motra_NetSync* sync = nullptr;
    Motra_NetSync::DrivingState state;
};

}  // namespace

TEST_F(RemoteCopy, IsEasedToANearTargetAndPlacedAtAFarOne) {
    sync->teleportDistanceThreshold = 4;
    state.pose.position = {3.9f, 0, 0};
    Receive();
    // One step covers a fifth of the way: 0.2 * 3.9 = 0.78 m.
    Steps(1);
    EXPECT_NEAR(car->Rigid().Position().x, 0.2 * 3.9, 0.05);

    // From 0.78 m the new target is 4.22 m away, just over the threshold of 4, so the car must
    // jump.
    state.pose.position = {5, 0, 0};
    Receive();
    Steps(1);
    EXPECT_NEAR(car->Rigid().Position().x, 5, 0.05);
}

TEST_F(RemoteCopy, MakesUpForLagUpToItsLimitAndHaltsWhenTheOwnerFallsSilent) {
    sync->maxExtrapolationTime = 0.1f;
    state.networkVelocity = {0, 0, 40};
    state.gasInput = 1;
    // The message is 0.3 s old, but only 0.1 s may be made up for: 40 * 0.1 = 4 m, not 12.
    Receive(0.3);
    EXPECT_NEAR(sync->targetPosition.z, 4, 0.001);

    Advance(3);
    EXPECT_NEAR(car->Rigid().Position().z, 4, 0.1);
    EXPECT_LT(car->absoluteSpeed(), 1);
}

TEST_F(RemoteCopy, ShowsItsOwnersDrivetrainWhateverIsPressedHere) {
    state.engineRunning = state.indicatorsLeft = true;
    state.engineRPM = 5200;
    state.steerInput = -1;
    // Gear 99 is beyond any gearbox here; the copy must bring it into range and not index with it.
    state.currentGear = 99;
    state.currentGearState = -2;
    state.wheelRPMs.assign(4, -300);
    // Holds the car in the air, where the ground cannot turn the wheels.
    state.pose.position.y = 3;
    Hold("D");
    for (int step = 0; step < 40; ++step) {
        Receive();
        Steps(1);
    }
    EXPECT_EQ(car->engineRPM, 5200);
    EXPECT_TRUE(car->reversingNow && car->indicatorsLeftLights);
    EXPECT_LT(car->currentGear, std::ssize(car->Gearbox()->gearRatios));
    EXPECT_LT(car->steerAngle, -20);
    // The correction overshoots by what one step of its full torque does to a free wheel.
    for (Motra_WheelCollider* wheel : car->AllWheelColliders()) EXPECT_NEAR(wheel->WheelCollider()->Rpm(), -300, 100);
}

TEST(NetSync, GearStatesAndWheelCorrectionsHaveTheirAgreedValues) {
    const std::pair<GearState, int> codes[] = {
        {GearState::InReverseGear, -2}, {GearState::Park, -1}, {GearState::Neutral, 0}, {GearState::InForwardGear, 1}};
    for (const auto& [state, code] : codes) {
        EXPECT_EQ(Motra_NetSync::MapGearState(state), code);
        EXPECT_EQ(Motra_NetSync::MapGearState(code), state);
    }
    EXPECT_EQ(Motra_NetSync::MapGearState(7), GearState::InForwardGear);

    // At the 50 per unit that -6 gets, an error of 100 would give 5000, so 500 shows the cap, and
    // 0 for an error of 4 shows the dead band.
    for (const auto& [error, torque] : {std::pair(4, 0), {100, 500}, {-6, -300}})
        EXPECT_EQ(Motra_WheelRPMCorrection().TorqueFor(error), torque);
}
