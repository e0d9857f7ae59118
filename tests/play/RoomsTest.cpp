#include <gmock/gmock.h>

#include <numeric>

#include "online/server/ServerLimits.h"
#include "tests/kit/Crowd.h"
#include "tests/kit/Party.h"
#include "tests/kit/Pinger.h"
#include "tests/kit/RenameFlood.h"

using namespace testing;
using Guest = Party::Guest;
using Node = Drive::Node;

namespace {

const std::vector<std::string> kEmptyRoads{"--set", "Traffic.cars=[]"};

Vec3 PositionOf(const Node& object) { return Drive::ToVec3(object.at("position")); }

bool SeesWhereItIs(Guest& viewer, Guest& owner) {
    const Node copy = viewer.CarOf(owner), car = owner.OwnCar();
    return !copy.is_null() && !car.is_null() && Distance(PositionOf(copy), PositionOf(car)) < 0.5f;
}

Node FieldOfCopy(Guest& viewer, const Guest& owner, const char* type, const char* field) {
    return viewer->Field(type, viewer.CarOf(owner).at("path"), field);
}

/// The same objects of that class in both games, and at least one, each within `metres` of its twin.
bool ShareAll(const char* type, Guest& one, Guest& other, float metres) {
    const Node here = one->GetAll(type), there = other->GetAll(type);
    return !here.empty() && here.size() == there.size() && std::ranges::all_of(here, [&](const Node& object) {
        return std::ranges::any_of(
            there, [&](const Node& twin) { return Distance(PositionOf(object), PositionOf(twin)) < metres; });
    });
}

float FastestOf(Guest& guest, const char* type) {
    float fastest = 0;
    for (const Node& object : guest->GetAll(type))
        fastest = std::max(fastest, Length(Drive::ToVec3(object.at("velocity"))));
    return fastest;
}

void Type(Guest& guest, const std::string& text) { guest->Do({{"do", "type"}, {"text", text}}); }

void ExpectUnchanged(Guest& guest, const Node& carBefore) {
    const Node car = guest.OwnCar();
    ASSERT_FALSE(car.is_null());
    EXPECT_LT(Distance(PositionOf(car), PositionOf(carBefore)), 0.5f);
    EXPECT_NEAR(AngleDifference(car["euler"][1], carBefore["euler"][1]), 0, 2);
    EXPECT_EQ(car["fields"]["health"], carBefore["fields"]["health"]);
}

struct DensestTraffic {
    Guest& ann;
    Guest& bob;
    bool allTraffic;
};

/// Ann, the master at the densest traffic, and Bob beside her join one room; and whether all 50 of her traffic's cars
/// came out.
DensestTraffic MeetAtTheDensestTraffic(Party& party) {
    Guest& ann = party.Add("Ann", {{"trafficDensity", 2}});
    Guest& bob = party.Add("Bob");
    bob->Place("@player", PositionOf(bob.OwnCar()) + Vec3(-8, 0, 8));
    party.QuickJoin(ann);
    party.QuickJoin(bob);
    return {ann, bob, party.Until([&] { return ann->GetAll("Flox_CarController").size() == 50; })};
}

}  // namespace

TEST(Rooms, TwoPlayersMeetSeeEachOtherChatAndPart) {
    Party party;
    Guest& ann = party.Add("Ann", {{"playerMoney", 4321}}, kEmptyRoads);
    Guest& bob = party.Add("<b>Bob", {{"selectedVehicle", 1}, {"preferMultiplayer", true}}, kEmptyRoads);

    ann->Set("Ostrel_Player", "@player", "health", 61);
    ann->Place("@player", PositionOf(ann->Get("Ostrel_Marker_Multiplayer")), 70);
    party.EnterLobby(ann);
    const Node alone = ann.OwnCar();
    // The back key leaves a page of the lobby for the one before it, and pauses nothing.
    ann->Click("Create Room");
    ann->Press("Escape");
    party.Step(0.3);
    EXPECT_TRUE(ann.CanUseLobby());
    EXPECT_FALSE(ann->Shows("Paused"));
    ann->Click("Create Room");
    ann->Set("TextField", "Lobby/Main", "text", "<i>Den");
    ann->Click("Create");
    ASSERT_TRUE(party.Until([&] { return ann.HasNetworkCar() && ann.OwnCar()["fields"]["health"] != 100; }));
    ExpectUnchanged(ann, alone);

    party.EnterLobby(bob);
    bob->Click("Browse Rooms");
    ASSERT_TRUE(party.Until([&] { return bob->Shows("<i>Den") && bob->Shows("1/8"); }));
    bob->Click("Join");
    ASSERT_TRUE(party.Until([&] { return SeesWhereItIs(ann, bob) && SeesWhereItIs(bob, ann); }));
    EXPECT_THAT(ann.CarOf(bob)["path"], HasSubstr("Coupe"));

    bob->Set("Motra_Customizer", "@player", "loadout", {{"spoiler", 1}});
    EXPECT_TRUE(
        party.Until([&] { return FieldOfCopy(ann, bob, "Motra_VehicleUpgrade_SpoilerManager", "spoilerIndex") == 1; }));

    // Keys work one's own car only, and the other game hears of it.
    ann->Place("@player", PositionOf(bob.OwnCar()) + Vec3(15, 0, 0), 90);
    ann->Press("L");
    EXPECT_EQ(FieldOfCopy(ann, bob, "Motra_Lights", "lowBeamHeadlights"), false);
    EXPECT_TRUE(party.Until([&] { return FieldOfCopy(bob, ann, "Motra_Lights", "lowBeamHeadlights") == true; }));
    EXPECT_TRUE(party.Until([&] { return bob->Shows("Ann - HP: 61"); }));

    bob->Press("Return");
    Type(bob, " <color=red>wasd ");
    bob->Press("Return");
    EXPECT_TRUE(party.Until([&] { return ann->Shows("<b>Bob: <color=red>wasd"); }));
    EXPECT_EQ(bob->Field("Ostrel_UI_ChatPanel", "", "isChatActive"), false) << "one Return sends, and no more";
    bob->Hold("Tab");
    party.Step(0.3);
    for (const char* text : {"Room: <i>Den", "2 / 8 Players", "[HOST] Ann", "<b>Bob (You)"})
        EXPECT_TRUE(bob->Shows(text)) << text;
    bob->Hold("Tab", false);

    const Node inRoom = ann.OwnCar();
    ann->Press("Escape");
    party.Step(0.3);
    ann->Click("Leave room");
    ASSERT_TRUE(party.Until([&] { return ann.CanUseLobby() && ann.Cars().size() == 1 && bob.Cars().size() == 1; }));
    ExpectUnchanged(ann, inRoom);
    EXPECT_TRUE(ann->Shows("$ 4321"));
    EXPECT_FALSE(bob->Shows("Ann - HP"));

    ann->Click("Join by Name");
    ann->Click("The room to join");
    Type(ann, "<i>Den");
    ann->Click("Join");
    EXPECT_TRUE(party.Until([&] { return SeesWhereItIs(bob, ann) && SeesWhereItIs(ann, bob); }));
    EXPECT_THAT(ann->Errors(), IsEmpty());
    EXPECT_THAT(bob->Errors(), IsEmpty());
}

TEST(Rooms, ALateJoinerSharesTrafficAndPoliceAndCarriesOnWhenTheMasterIsKilled) {
    Party party;
    Guest& master = party.Add("Ann");
    party.QuickJoin(master);
    ASSERT_TRUE(party.Until([&] { return FastestOf(master, "Flox_CarController") > 3; }));

    Guest& bob = party.Add("Bob");
    bob->Place("@player", PositionOf(bob.OwnCar()) + Vec3(-8, 0, 8));
    party.QuickJoin(bob);
    EXPECT_TRUE(party.Until([&] { return ShareAll("Flox_CarController", master, bob, 5); }));

    // The master's police come for a guest, in both games.
    const std::string cop = master->Get("Ostrel_AI_Cop")["path"];
    const auto chase = [&](Guest& driver, Vec3 from) {
        driver->Place(cop, PositionOf(bob.OwnCar()) + from, 270);
        bob->Set("Ostrel_Player", "@player", "felony", 90);
    };
    chase(master, {24, 0, -14});
    EXPECT_TRUE(party.Until([&] { return bob.OwnCar()["fields"]["busting"] > 0; }));
    EXPECT_TRUE(party.Until([&] { return ShareAll("Ostrel_AI_Cop", master, bob, 1); }));
    EXPECT_EQ(bob->Field("Ostrel_AI_Cop", cop, "targetChase"), bob.OwnCar()["path"]);
    bob->Set("Ostrel_Player", "@player", "bustingMP", 0);

    party.Kill(master);
    ASSERT_TRUE(party.Until([&] { return bob.Cars().size() == 1; }));
    EXPECT_TRUE(bob.HasNetworkCar());
    chase(bob, {24, 0, -14});
    EXPECT_TRUE(party.Until([&] { return FastestOf(bob, "Ostrel_AI_Cop") > 4; })) << "the police drive by themselves";
    EXPECT_TRUE(party.Until([&] { return FastestOf(bob, "Flox_CarController") > 3; }));
    EXPECT_THAT(bob->Errors(), IsEmpty());
}

TEST(Rooms, AMasterAtTheDensestTrafficStaysThroughAStallOfItsLinkOrOfTheServer) {
    Party party;
    const DensestTraffic meeting = MeetAtTheDensestTraffic(party);
    Guest& ann = meeting.ann;
    Guest& bob = meeting.bob;
    ASSERT_TRUE(meeting.allTraffic);

    // Short of the time-out, after which what waited comes at once: more streams than their rate allows. Natively a
    // stall of 9.5 s ended within 0.1 s of its time and the games heard each other again; the rest of the margin is for
    // a busy machine, and a slower build's frames and catching up take as many times longer. Emulated, a stall of 7 s
    // brought fewer streams than their rate allows at once; 8.5 s brought more.
    const double stallSeconds = ServerLimits{}.timeout - 0.5 * std::min(Drive::Slowness(), 3.0);
    const std::function<void(bool)> stalls[] = {[&](bool stalled) { ann.Stall(stalled); },
                                                [&](bool stalled) { party.PauseServer(stalled); }};
    for (const auto& stall : stalls) {
        stall(true);
        for (double end = SteadySeconds() + stallSeconds, left = stallSeconds; left > 0; left = end - SteadySeconds())
            party.Step(std::min(0.1, left));
        stall(false);
        party.Step(2);
        EXPECT_TRUE(party.Until([&] { return SeesWhereItIs(ann, bob) && SeesWhereItIs(bob, ann); }));
    }
    EXPECT_THAT(party.ServerLog(), Not(Contains(HasSubstr("dropped"))));
    EXPECT_THAT(party.ServerLog(), Contains(HasSubstr("(\"Ann\") sent streams too fast")));
    EXPECT_THAT(ann->Errors(), IsEmpty());
    EXPECT_THAT(bob->Errors(), IsEmpty());
}

TEST(Rooms, APlayerWhoseLinkWasCutComesBackAsOneCar) {
    Party party;
    Guest& ann = party.Add("Ann", Node::object(), kEmptyRoads);
    Guest& bob = party.Add("Bob", Node::object(), {"--set", "Traffic.cars=[]", "--set", "online.timeout=3"});
    bob->Place("@player", PositionOf(bob.OwnCar()) + Vec3(-8, 0, 8), 40);
    party.QuickJoin(ann);
    party.QuickJoin(bob);
    bob->Set("Ostrel_Player", "@player", "health", 42);
    ASSERT_TRUE(party.Until([&] { return SeesWhereItIs(ann, bob); }));
    const Node before = bob.OwnCar();
    const Node firstView = FieldOfCopy(ann, bob, "NetView", "viewId");

    bob.SetTrouble({.lossPercent = 100});
    ASSERT_TRUE(party.Until([&] { return bob.CarOf(ann).is_null(); }));
    bob.SetTrouble({});
    ASSERT_TRUE(party.Until([&] {
        return SeesWhereItIs(ann, bob) && SeesWhereItIs(bob, ann) &&
               FieldOfCopy(ann, bob, "NetView", "viewId") != firstView;
    }));
    party.Step(0.3);
    EXPECT_EQ(ann.Cars().size(), 2);
    EXPECT_EQ(bob.Cars().size(), 2);
    EXPECT_EQ(ann->Field("Ostrel_GameplayManager", "", "allPlayers").size(), 2);
    ExpectUnchanged(bob, before);
}

TEST(Rooms, AHouseholdBehindAFloodersAddressIsServedAtOnceWhileTheFloodersWait) {
    // Ann, the master at the densest traffic, and Bob play; a member alone in a room of its own pings twice a second;
    // and thirty members of a room of 31 with long names that differ only in case each rename themselves 60 times a
    // second, each far within its own share but together far past their host's. All come from the games' address.
    Party party;
    const DensestTraffic meeting = MeetAtTheDensestTraffic(party);
    Guest& ann = meeting.ann;
    Guest& bob = meeting.bob;
    ASSERT_TRUE(meeting.allTraffic);

    const NetAddress household{"127.0.0.1", 0};
    Transport pinger({.listenOn = household});
    const PeerId pinging = pinger.Connect(party.ServerAddress());
    std::vector<double> roundTrips;
    int pings = 0;
    bool entered = false;
    const auto pumpPinger = [&] {
        std::vector<TransportEvent> events;
        pinger.Poll(events);
        for (const TransportEvent& event : events) {
            const auto send = [&](const Wire::Request& request) {
                pinger.Send(pinging, Wire::EncodeRequest(request), Delivery::Reliable);
            };
            if (event.kind == TransportEvent::Kind::Connected) {
                send(Wire::Hello{"Pinger"});
                send(Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Quiet"});
            }
            if (event.kind != TransportEvent::Kind::Received) continue;
            const auto notice = Wire::DecodeNotice(event.bytes);
            entered = entered || (notice && std::holds_alternative<Wire::Entered>(*notice));
            if (const auto* pong = notice ? std::get_if<Wire::Pong>(&*notice) : nullptr)
                roundTrips.push_back(SteadySeconds() - pong->clientTime);
        }
        pinger.Flush();
    };
    Crowd crowd(party.ServerAddress(), household, "Flood", 31);
    ASSERT_TRUE(crowd.IsFull());
    int heard = 0;
    crowd.heard = [&](int member, const Wire::Notice& notice) {
        heard += member == 0 && std::holds_alternative<Wire::Renamed>(notice);
    };

    constexpr double kSeconds = 12;
    const double start = SteadySeconds();
    int renamed = 0;
    party.Alongside([&] {
        const double elapsed = SteadySeconds() - start;
        if (elapsed < kSeconds)
            for (; renamed < 60 * elapsed; ++renamed)
                for (int member = 1; member < 31; ++member)
                    crowd.Send(member, Wire::Rename{Crowd::Name((member + renamed) % 31)});
        crowd.Pump();
        if (entered && elapsed < kSeconds && pings < 2 * elapsed) {
            pinger.Send(pinging, Wire::EncodeRequest(Wire::Ping{SteadySeconds()}), Delivery::Unreliable);
            ++pings;
        }
        pumpPinger();
    });
    while (SteadySeconds() - start < kSeconds) party.Step(1.0 / 60);
    const int heardInTime = heard;
    party.Step(1);

    // Its pings wait for no flood, for it asks less than an even part of its host's share: each within a few frames
    // of the test's loop, where they waited 7.8 s on average behind the flood, and a quarter went unanswered, while its
    // host served its requests in the order that they came. Ann and Bob play on.
    EXPECT_GT(pings, 2 * kSeconds - 3);
    EXPECT_EQ(roundTrips.size(), pings);
    EXPECT_THAT(roundTrips, Each(Lt(0.1 * Drive::Slowness())));
    EXPECT_TRUE(party.Until([&] { return SeesWhereItIs(ann, bob) && SeesWhereItIs(bob, ann); }));
    EXPECT_THAT(party.ServerLog(), Not(Contains(AnyOf(HasSubstr("(\"Ann\") dropped"), HasSubstr("(\"Bob\") dropped"),
                                                      HasSubstr("(\"Pinger\") dropped")))));
    // The flooders ask more, and wait.
    EXPECT_LT(heardInTime, 0.8 * 30 * renamed);
}

TEST(Rooms, AHouseholdPlaysOnAndIsAnsweredAtOnceThroughAFloodFromEightAddresses) {
    // Ann, the master at the densest traffic, and Bob play, and a member pings 20 times a second in a room of its own,
    // all from the games' address; on each of eight others, thirty members of a room of 31 rename themselves 60 times a
    // second. Each host's share alone is 40% of a core: unbounded, eight took the server to a whole core, left 85% of
    // the pings unanswered and the rest answered after 2.4-4.6 s, and dropped Bob once in three.
    Party party;
    const DensestTraffic meeting = MeetAtTheDensestTraffic(party);
    Guest& ann = meeting.ann;
    Guest& bob = meeting.bob;
    ASSERT_TRUE(meeting.allTraffic);

    Pinger pinger(party.ServerAddress(), {"127.0.0.1", 0}, 20);
    RenameFlood flood(party.ServerAddress(), 8);
    ASSERT_TRUE(flood.IsFull());
    std::optional<double> elapsed;
    party.Alongside([&] {
        flood.Pump(elapsed);
        pinger.Pump();
    });
    ASSERT_TRUE(party.Until([&] { return pinger.InRoom(); }));
    constexpr double kSeconds = 10;
    pinger.pinging = true;
    for (const double start = SteadySeconds(); (elapsed = SteadySeconds() - start) < kSeconds;) party.Step(1.0 / 60);
    elapsed.reset();
    pinger.pinging = false;
    for (const double end = SteadySeconds() + 1; SteadySeconds() < end;) party.Step(1.0 / 60);

    // Each within a few frames of the test's loop, and none lost.
    const std::vector<double>& trips = pinger.roundTrips;
    EXPECT_GT(pinger.Sent(), 15 * kSeconds);
    EXPECT_LE(pinger.Unanswered(), 0.02 * double(pinger.Sent()));
    EXPECT_LT(std::accumulate(trips.begin(), trips.end(), 0.0) / double(trips.size()), 0.1 * Drive::Slowness());
    EXPECT_THAT(trips, Each(Lt(0.5 * Drive::Slowness())));
    EXPECT_TRUE(party.Until([&] { return SeesWhereItIs(ann, bob) && SeesWhereItIs(bob, ann); }));
    EXPECT_THAT(party.ServerLog(), Not(Contains(AnyOf(HasSubstr("(\"Ann\") dropped"), HasSubstr("(\"Bob\") dropped"),
                                                      HasSubstr("(\"Pinger\") dropped")))));
}
