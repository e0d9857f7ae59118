#include <future>
#include <numeric>
#include <set>

#include "bench/Bench.h"
#include "engine/core/Enum.h"
#include "online/protocol/Messages.h"
#include "online/protocol/Transport.h"
#include "online/server/ServerLimits.h"
#include "tests/kit/Crowd.h"
#include "tests/kit/Intruder.h"
#include "tests/kit/Party.h"

namespace {

using Guest = Party::Guest;

constexpr float kSpeed = 100 / kKmhPerMps;
constexpr int kFrameRate = 60, kRunUpFrames = 90, kMeasuredFrames = 360;

Vec3 VectorOf(const Drive::Node& car, const char* name) { return Drive::ToVec3(car.at(name)); }

/// Down the avenue at 100 km/h, with both games on one wall clock, frame by frame.
void Measure(Guest& driver, Guest& viewer, Vec3 start, LinkTrouble trouble) {
    viewer.SetTrouble(trouble);
    driver->Place("@player", start, 90, kRight * kSpeed);
    float speeds = 0, sum = 0, worst = 0, worstJerk = 0;
    Vec3 lastSeen;
    auto due = std::chrono::steady_clock::now();
    for (int frame = -kRunUpFrames; frame < kMeasuredFrames; ++frame) {
        for (Guest* guest : {&driver, &viewer}) (*guest)->Step(1.0 / kFrameRate);
        const Drive::Node car = driver.OwnCar();
        const Vec3 velocity = VectorOf(car, "velocity"), seen = VectorOf(viewer.CarOf(driver), "position");
        driver->Hold("W", Length(velocity) < kSpeed);
        if (frame >= 0) {
            const float error = Distance(seen, VectorOf(car, "position"));
            speeds += Length(velocity) * kKmhPerMps;
            sum += error;
            worst = std::max(worst, error);
            worstJerk = std::max(worstJerk, Distance(seen - lastSeen, velocity / float(kFrameRate)));
        }
        lastSeen = seen;
        std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / kFrameRate));
    }
    fmt::print("{:4} ms {:3}% {:4.0f} km/h {:10.2f} m {:10.2f} m {:14.2f} m\n", trouble.lagMs, trouble.lossPercent,
               speeds / kMeasuredFrames, sum / kMeasuredFrames, worst, worstJerk);
}

}  // namespace

/// How far the copy of a car is from the car, and how far its move in one frame (0.46 m) is from the car's.
BENCH(rooms) {
    const std::vector<std::string> emptyRoads{"--set", "Traffic.cars=[]"};
    Party party;
    Guest& driver = party.Add("Driver", Drive::Node::object(), emptyRoads);
    Guest& viewer = party.Add("Viewer", Drive::Node::object(), emptyRoads);
    const Vec3 spawn = VectorOf(driver.OwnCar(), "position");
    viewer->Place("@player", spawn + Vec3(-8, 0, 8));
    party.QuickJoin(driver);
    party.QuickJoin(viewer);

    fmt::print("{:>7} {:>4} {:>9} {:>12} {:>12} {:>16}\n", "lag", "loss", "speed", "mean error", "worst error",
               "worst frame jump");
    for (const LinkTrouble trouble : {LinkTrouble{}, {150, 10}, {300, 20}})
        Measure(driver, viewer, spawn + kRight * 50.f, trouble);
}

namespace {

struct FrameTimes {
    std::vector<double> ms;

    double Mean() const { return std::accumulate(ms.begin(), ms.end(), 0.0) / std::max<size_t>(ms.size(), 1); }
    double Percentile(double share) const {
        std::vector<double> sorted = ms;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(share * sorted.size()))];
    }
};

/// Frame by frame for that long on the wall clock, each game as fast as it goes, both at once; `meanwhile` runs between
/// frames with the seconds gone.
std::vector<FrameTimes> TimeFrames(std::vector<Guest*> games, double seconds,
                                   const std::function<void(double)>& meanwhile) {
    std::vector<FrameTimes> times(games.size());
    const Drive::Node frame{{"do", "step"}, {"seconds", 1.0 / 60}};
    for (const double start = SteadySeconds(); SteadySeconds() - start < seconds;) {
        std::vector<std::future<double>> running;
        for (Guest* game : games)
            running.push_back(std::async(std::launch::async, [&, game] {
                const double before = SteadySeconds();
                (*game)->Do(frame);
                return (SteadySeconds() - before) * 1000;
            }));
        for (size_t i = 0; i < games.size(); ++i) times[i].ms.push_back(running[i].get());
        meanwhile(SteadySeconds() - start);
    }
    return times;
}

/// The intruder's cars that this game has built.
int CarsOf(Guest& game, int actor) {
    const Drive::Node views = game->Do({{"do", "get"}, {"type", "Motra_CarController"}, {"inactive", true}})["objects"];
    return std::ranges::count_if(views, [&](const Drive::Node& car) {
        return car["path"].get<std::string>().find("(Clone)") != std::string::npos &&
               game->Field("NetView", car["path"], "owner") == actor;
    });
}

/// Each flood comes from an address of its own, and the prober from another, as the games do from a third.
const NetAddress kCrowdHost{"127.0.0.2", 0};

/// Alone in a room of its own, pings the server every 20 ms and notes each round trip.
class Prober {
public:
    explicit Prober(const NetAddress& server)
        : transport_({.listenOn = NetAddress{"127.0.0.3", 0}}), peer_(transport_.Connect(server)) {}

    void Pump() {
        std::vector<TransportEvent> events;
        transport_.Poll(events);
        for (const TransportEvent& event : events) {
            if (event.kind == TransportEvent::Kind::Connected) {
                Send(Wire::Hello{"Prober"});
                Send(Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Quiet"});
            }
            if (event.kind != TransportEvent::Kind::Received) continue;
            if (const auto notice = Wire::DecodeNotice(event.bytes))
                if (const auto* pong = std::get_if<Wire::Pong>(&*notice))
                    roundTrips.ms.push_back((SteadySeconds() - pong->clientTime) * 1000);
        }
        if (SteadySeconds() < nextPing_) return;
        nextPing_ = SteadySeconds() + 0.02;
        transport_.Send(peer_, Wire::EncodeRequest(Wire::Ping{SteadySeconds()}), Delivery::Unreliable);
        transport_.Flush();
    }

    FrameTimes roundTrips;

private:
    void Send(const Wire::Request& request) {
        transport_.Send(peer_, Wire::EncodeRequest(request), Delivery::Reliable);
    }

    Transport transport_;
    PeerId peer_;
    double nextPing_ = 0;
};

/// What the server took under a flood from a host of that many clients, in % of a core, beside that host's share: the
/// process's own time is to stay within it and a tenth more, the others' calm among it.
std::string BesideShare(double seconds, double calmSeconds, double flooded, int clients) {
    const ServerLimits limits;
    const double share = std::min(limits.hostWork.perSecond + limits.hostWorkPerClient * clients, limits.hostWorkMost);
    const double taken = seconds / flooded;
    const std::string calm = calmSeconds < 0 ? "" : fmt::format("{:.0f}% without; ", 100 * calmSeconds / flooded);
    return fmt::format("server {:.0f}% of a core ({}the host's share {:.0f}%, {})", 100 * taken, calm, 100 * share,
                       taken <= 1.1 * share ? "within it and a tenth" : "BEYOND it and a tenth");
}

std::string Figures(const FrameTimes& times) {
    return fmt::format("{:.2f} / {:.2f} / {:.2f}", times.Mean(), times.Percentile(0.99), times.Percentile(1));
}

/// What each flood is measured against: a crowd of that many members, prepared, and a prober, after the host of the
/// last flood has paid for it, and what the two honest games and the prober saw for 5 s before the flood.
struct FloodStage {
    static constexpr double kSeconds = 5;

    FloodStage(Party& party, Guest& ann, Guest& bob, const char* what, int members,
               const std::function<void(Crowd&)>& prepare)
        : party(party),
          ann(ann),
          bob(bob),
          prober(Wait(party.ServerAddress())),
          crowd(party.ServerAddress(), kCrowdHost, what, members) {
        if (!crowd.IsFull()) return;
        prepare(crowd);
        for (const double end = SteadySeconds() + 1; SteadySeconds() < end;) Pump();
        const double cpu = party.ServerCpuSeconds();
        calm = TimeFrames({&ann, &bob}, kSeconds, [&](double) { Pump(); });
        calmCpu = party.ServerCpuSeconds() - cpu;
        calmPing = std::exchange(prober.roundTrips, {});
    }
    void Pump() { crowd.Pump(), prober.Pump(); }
    /// Frame by frame for as long as the calm, with `flood` before each pump; and the server's processor time then.
    std::pair<std::vector<FrameTimes>, double> Flood(const std::function<void(double)>& flood) {
        const double cpu = party.ServerCpuSeconds();
        auto attacked = TimeFrames({&ann, &bob}, kSeconds, [&](double elapsed) {
            flood(elapsed);
            Pump();
        });
        return {std::move(attacked), party.ServerCpuSeconds() - cpu};
    }
    void PrintPings(const std::vector<FrameTimes>& attacked) const {
        fmt::print("  ping of another room {} ms, with {} ms; Ann {} ms, with {} ms; Bob {} ms, with {} ms\n",
                   Figures(calmPing), Figures(prober.roundTrips), Figures(calm[0]), Figures(attacked[0]),
                   Figures(calm[1]), Figures(attacked[1]));
    }

    Party& party;
    Guest &ann, &bob;
    Prober prober;
    Crowd crowd;
    std::vector<FrameTimes> calm;
    double calmCpu = 0;
    FrameTimes calmPing;

private:
    /// The crowd comes from the host of the last flood, which pays for it after it goes.
    static const NetAddress& Wait(const NetAddress& server) {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        return server;
    }
};

/// A flood of one kind of request from the master of a room of 31 with long names, at the most that a client may send
/// (2,000 messages a second, or its bytes), while two honest games play in another room and a prober pings from a
/// third. `Flood` is given the crowd and how many to send now.
void MeasureFlood(Party& party, Guest& ann, Guest& bob, const char* what,
                  const std::function<void(Crowd&, int)>& prepare, const std::function<void(Crowd&, int)>& flood) {
    constexpr double kMessagesPerSecond = 2000, kSeconds = FloodStage::kSeconds;
    FloodStage stage(party, ann, bob, what, 31, [&](Crowd& crowd) { prepare(crowd, 0); });
    Crowd& crowd = stage.crowd;
    if (!crowd.IsFull()) return fmt::print("{}: the crowd did not fill its room\n", what);

    int sent = 0;
    double droppedAfter = 0;
    const auto [attacked, floodCpu] = stage.Flood([&](double elapsed) {
        if (!crowd.ClosedFor(0)) {
            const int due = int(kMessagesPerSecond * elapsed) - sent;
            flood(crowd, due);
            sent += due;
        } else if (!droppedAfter)
            droppedAfter = elapsed;
    });
    fmt::print("{}: {}; flooder {} after {:.2f} s, {} sent\n", what, BesideShare(floodCpu, stage.calmCpu, kSeconds, 31),
               crowd.ClosedFor(0) ? "dropped as " + EnumName(*crowd.ClosedFor(0)) : std::string("never dropped"),
               droppedAfter, sent);
    stage.PrintPings(attacked);
}

void MeasureDearFloods(Party& party, Guest& ann, Guest& bob) {
    fmt::print("mean / 99% / worst:\n");
    const auto nothing = [](Crowd&, int) {};
    // The cheapest request of all, answered to the sender alone.
    MeasureFlood(party, ann, bob, "pings", nothing, [&](Crowd& crowd, int due) {
        for (; due > 0; --due) crowd.Send(0, Wire::Ping{SteadySeconds()});
    });
    int renames = 0;
    MeasureFlood(party, ann, bob, "renames", nothing, [&](Crowd& crowd, int due) {
        for (; due > 0; --due) crowd.Send(0, Wire::Rename{Crowd::Name(++renames % 31)});
    });
    // Into a room that holds all the objects that it may, which each entering member is sent.
    const auto fill = [](Crowd& crowd, int) {
        for (int member = 1; member <= 10; ++member)
            for (int n = 1; n <= 300; ++n)
                crowd.Send(member, Wire::Create{crowd.Actor(member) * Protocol::kViewsPerActor + n, crowd.Actor(member),
                                                false, "Player Vehicles/Hatchback"});
    };
    int moves = 0;
    MeasureFlood(party, ann, bob, "leaving and entering", fill, [&](Crowd& crowd, int due) {
        for (; due > 0; --due)
            crowd.Send(0, ++moves % 2 ? Wire::Request(Wire::Leave{})
                                      : Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "leaving and entering"});
    });
    NetProperties heaviest;
    for (int key = 0; key < 60; ++key) heaviest[fmt::format("key {}", key)] = std::string(100, 'x');
    MeasureFlood(party, ann, bob, "room writes", nothing, [&](Crowd& crowd, int due) {
        for (; due > 0; --due) crowd.Send(0, Wire::SetProperties{Protocol::kRoom, heaviest});
    });
    // The master and an accomplice hand an object to and fro, each at the most that a client may send.
    const int shared = Protocol::kViewsPerActor + 1;
    MeasureFlood(
        party, ann, bob, "hand-offs",
        [&](Crowd& crowd, int) {
            crowd.Send(0, Wire::Create{shared, crowd.Actor(0), true, "Player Vehicles/Hatchback"});
        },
        [&](Crowd& crowd, int due) {
            for (; due > 0; --due) {
                crowd.Send(0, Wire::SetOwner{shared, crowd.Actor(1)});
                crowd.Send(1, Wire::SetOwner{shared, crowd.Actor(0)});
            }
        });
    // Batches of streams, at the most bytes that a client may send: those past their rate are shed.
    MeasureFlood(
        party, ann, bob, "streams",
        [&](Crowd& crowd, int) {
            crowd.Send(0, Wire::Create{shared, crowd.Actor(0), true, "Player Vehicles/Hatchback"});
        },
        [&](Crowd& crowd, int due) {
            for (; due > 0; --due) crowd.Send(0, Wire::Streams{{Wire::StreamFrame{shared, 0, Bytes(480)}}});
        });
}

/// Six members made by hand in Ann and Bob's room, each sending calls of that size, 1 MB a second and so within the
/// bytes that a client may send, to the others or to Bob alone, while a prober pings from a room of its own.
/// Unbounded, more came to each game than it could read, and the transport closed it.
void MeasureRelayedFlood(Party& party, Guest& ann, Guest& bob, size_t size, To target) {
    constexpr double kSeconds = 8;
    const double callsPerSecond = 1e6 / double(size);
    constexpr int kFlooders = 6;
    // The prober and the flooders share the host of the floods before, which pays for them after they go.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    const auto actorOf = [](Guest& game) {
        const Drive::Node car = game.OwnCar();
        return car.is_null() ? 0 : game->Field("NetView", car["path"], "owner").get<int>();
    };
    const int annWas = actorOf(ann), bobWas = actorOf(bob);
    Prober prober(party.ServerAddress());
    // The games at 60 frames a second, as a phone runs them, and so they read what comes at that pace; the others
    // are pumped meanwhile.
    std::list<Intruder> flooders;
    int frames = 0;
    const auto pace = [&](double elapsed) {
        for (const double due = SteadySeconds() - elapsed + ++frames / 60.0; SteadySeconds() < due;) {
            prober.Pump();
            for (Intruder& flooder : flooders) flooder.Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    };
    const auto calm = TimeFrames({&ann, &bob}, kSeconds, pace);
    const FrameTimes calmPing = std::exchange(prober.roundTrips, {});

    try {
        for (int n = 0; n < kFlooders; ++n)
            flooders.emplace_back(party.ServerAddress(), "Flooder").Enter(Party::RoomOf(ann));
    } catch (const std::runtime_error&) {
        return fmt::print("the flooders found no room of Ann and Bob to enter\n");
    }
    const NetValues arguments{std::string(size, 'x')};
    std::vector<int> sent(kFlooders);
    const double cpu = party.ServerCpuSeconds();
    frames = 0;
    const auto attacked = TimeFrames({&ann, &bob}, kSeconds, [&](double elapsed) {
        for (int n = 0; Intruder & flooder : flooders) {
            for (; flooder.InRoom() && sent[n] < callsPerSecond * elapsed; ++sent[n])
                flooder.Call(1, "RPC_Flood", arguments, target, bobWas);
            ++n;
        }
        pace(elapsed);
    });
    const double cpuSeconds = party.ServerCpuSeconds() - cpu;
    const auto dropped = std::ranges::count_if(
        flooders, [](const Intruder& flooder) { return flooder.LastDisconnectCause() == DisconnectCause::Misbehaved; });
    const auto stayed = [&](Guest& game, int was) { return was && actorOf(game) == was ? "stayed" : "was dropped"; };
    fmt::print(
        "{} calls of {:.0f} kB, {:.0f} a second from each of {}: {}; {} of them dropped, having sent {} calls; Ann {}, "
        "Bob {}\n",
        target == To::Player ? "to Bob" : "to all", size / 1e3, callsPerSecond, kFlooders,
        BesideShare(cpuSeconds, -1, kSeconds, kFlooders + 2), dropped, std::accumulate(sent.begin(), sent.end(), 0),
        stayed(ann, annWas), stayed(bob, bobWas));
    fmt::print("  ping of another room {} ms, with {} ms; Ann {} ms, with {} ms; Bob {} ms, with {} ms\n",
               Figures(calmPing), Figures(prober.roundTrips), Figures(calm[0]), Figures(attacked[0]), Figures(calm[1]),
               Figures(attacked[1]));
    for (Intruder& flooder : flooders) flooder.Disconnect(), flooder.Pump();
}

/// A flood from many members of a crowd of one host, each within what one client may send, while two honest games play
/// in another room and a prober pings from a third. `flood` is given the crowd and the seconds gone.
void MeasureHostFlood(Party& party, Guest& ann, Guest& bob, const char* what, int members,
                      const std::function<void(Crowd&)>& prepare, const std::function<void(Crowd&, double)>& flood,
                      int othersOfHost = 0) {
    constexpr double kSeconds = FloodStage::kSeconds;
    FloodStage stage(party, ann, bob, what, members, prepare);
    Crowd& crowd = stage.crowd;
    if (!crowd.IsFull()) return fmt::print("{}: the crowd did not fill its room\n", what);

    const double start = SteadySeconds();
    const auto [attacked, floodCpu] = stage.Flood([&](double elapsed) { flood(crowd, elapsed); });
    // What the flood left behind for the server to do.
    const double cpu = party.ServerCpuSeconds();
    TimeFrames({&ann, &bob}, 2, [&](double) { stage.Pump(); });
    const double afterCpu = party.ServerCpuSeconds() - cpu;
    const std::string when =
        crowd.closedAt.empty()
            ? std::string()
            : fmt::format(", after {:.2f} to {:.2f} s", crowd.closedAt[0] - start, crowd.closedAt.back() - start);
    const std::string after = BesideShare(afterCpu, 2 * stage.calmCpu / kSeconds, 2, members + othersOfHost);
    fmt::print("{}: {}; in the 2 s after, {}; {} of {} dropped{}\n", what,
               BesideShare(floodCpu, stage.calmCpu, kSeconds, members + othersOfHost),
               after.substr(after.find(' ') + 1), crowd.ClosedCount(), members, when);
    stage.PrintPings(attacked);
}

void MeasureReconnectLoop(Party& party, Guest& ann, Guest& bob) {
    // Twenty-four clients that connect, greet with a long name, enter a room and go at once without waiting for an
    // answer, over and over.
    struct Looper {
        std::optional<Transport> transport;
        PeerId peer = 0;
    };
    std::vector<Looper> loopers(24);
    int loops = 0, refused = 0;
    const auto loop = [&](Looper& looper) {
        if (!looper.transport) {
            looper.transport.emplace(Transport::Settings{.listenOn = kCrowdHost});
            looper.peer = looper.transport->Connect(party.ServerAddress());
        }
        std::vector<TransportEvent> events;
        looper.transport->Flush();
        looper.transport->Poll(events);
        for (const TransportEvent& event : events) {
            const auto send = [&](const Wire::Request& request) {
                looper.transport->Send(looper.peer, Wire::EncodeRequest(request), Delivery::Reliable);
            };
            if (event.kind == TransportEvent::Kind::Connected) {
                send(Wire::Hello{std::string(60, 'a')});
                send(Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "coming back", {.maxPlayers = 8}});
            } else if (event.kind == TransportEvent::Kind::Closed) {
                refused += event.cause == DisconnectCause::ServerBusy;
                looper.transport.reset();
                return;
            } else if (const auto notice = Wire::DecodeNotice(event.bytes);
                       notice && (std::holds_alternative<Wire::Entered>(*notice) ||
                                  std::holds_alternative<Wire::Refused>(*notice))) {
                ++loops;
                looper.transport.reset();  // which tells the server, and waits for nothing
                return;
            }
        }
    };
    MeasureHostFlood(
        party, ann, bob, "24 clients coming back in a loop", 1, [](Crowd&) {},
        [&](Crowd&, double) {
            for (const double end = SteadySeconds() + 0.003; SteadySeconds() < end;)
                for (Looper& looper : loopers) loop(looper);
        },
        int(loopers.size()));
    // The transport leaves those of a host that is turned away unanswered for a while.
    const auto waiting =
        std::ranges::count_if(loopers, [](const Looper& looper) { return looper.transport.has_value(); });
    loopers.clear();
    fmt::print("  {} loops, {} connections turned away, {} still waiting to be answered\n", loops, refused, waiting);
}

void MeasureHostFloods(Party& party, Guest& ann, Guest& bob) {
    fmt::print("floods from many connections of one host, mean / 99% / worst:\n");
    const auto nothing = [](Crowd&) {};
    // Thirty members of a room of 31, each renaming itself 60 times a second, far within its own share.
    std::vector<int> renamed(31);
    MeasureHostFlood(party, ann, bob, "renames from 30 members", 31, nothing, [&](Crowd& crowd, double elapsed) {
        for (int member = 1; member < 31; ++member)
            for (; renamed[member] < 60 * elapsed; ++renamed[member])
                crowd.Send(member, Wire::Rename{Crowd::Name((member + renamed[member]) % 31)});
    });
    // Two members of a room of 30 hand an object to and fro, each as soon as the server's word that it holds it comes.
    const int shared = Protocol::kViewsPerActor + 1;
    MeasureHostFlood(
        party, ann, bob, "hand-offs paced by their echo", 30,
        [&](Crowd& crowd) {
            crowd.Send(0, Wire::Create{shared, crowd.Actor(0), true, "Player Vehicles/Hatchback"});
            crowd.heard = [&crowd, shared](int member, const Wire::Notice& notice) {
                const auto* handed = std::get_if<Wire::SetOwner>(&notice);
                if (handed && member < 2 && handed->view == shared && handed->owner == crowd.Actor(member))
                    crowd.Send(member, Wire::SetOwner{shared, crowd.Actor(1 - member)});
            };
        },
        [&, started = false](Crowd& crowd, double) mutable {
            if (!std::exchange(started, true)) crowd.Send(0, Wire::SetOwner{shared, crowd.Actor(1)});
            // As fast as the echoes come, not once a frame.
            for (const double end = SteadySeconds() + 0.003; SteadySeconds() < end;) crowd.Pump();
        });
    // Six members of a room of 31 sending calls of 28 KB to all, each 30 a second, within its bound on bytes.
    std::vector<int> called(6);
    const NetValues heavy{std::string(28'000, 'x')};
    MeasureHostFlood(party, ann, bob, "calls of 28 KB from 6 members", 31, nothing, [&](Crowd& crowd, double elapsed) {
        for (int member = 0; member < 6; ++member)
            for (; called[member] < 30 * elapsed; ++called[member]) crowd.Send(member, Wire::Call{1, "Chat", heavy});
    });
    // Twenty members writing 6 KB of their own properties, each 30 times a second.
    NetProperties written;
    for (int key = 0; key < 60; ++key) written[fmt::format("key {}", key)] = std::string(100, 'x');
    std::vector<int> writes(31);
    MeasureHostFlood(party, ann, bob, "own writes of 6 KB from 20 members", 31, nothing,
                     [&](Crowd& crowd, double elapsed) {
                         for (int member = 1; member <= 20; ++member)
                             for (; writes[member] < 30 * elapsed; ++writes[member])
                                 crowd.Send(member, Wire::SetProperties{crowd.Actor(member), written});
                     });
    // Ten members streaming, each 400 batches of 480 bytes a second, within its rate.
    std::vector<int> streamed(10);
    MeasureHostFlood(
        party, ann, bob, "streams from 10 members", 31,
        [&](Crowd& crowd) {
            for (int member = 0; member < 10; ++member)
                crowd.Send(member, Wire::Create{Protocol::kViewsPerActor * crowd.Actor(member) + 1, crowd.Actor(member),
                                                false, "Player Vehicles/Hatchback"});
        },
        [&](Crowd& crowd, double elapsed) {
            for (int member = 0; member < 10; ++member)
                for (; streamed[member] < 400 * elapsed; ++streamed[member])
                    crowd.Send(member, Wire::Streams{{Wire::StreamFrame{
                                           Protocol::kViewsPerActor * crowd.Actor(member) + 1, 0, Bytes(480)}}});
        });
    // Last, for its host is turned away for a while after it.
    MeasureReconnectLoop(party, ann, bob);
}

}  // namespace

/// The frames of two honest games in the city, while a member made by hand sends 1,000 creations of a player's car and
/// 10,000 calls in 5 s, against the same games' frames without it.
BENCH(intruder) {
    constexpr double kSeconds = 5;
    constexpr int kCreations = 1000, kCalls = 10'000;
    Party party;
    Guest& ann = party.Add("Ann");
    Guest& bob = party.Add("Bob");
    party.QuickJoin(ann);
    party.QuickJoin(bob);
    party.Step(3);  // for the traffic to settle

    const auto calm = TimeFrames({&ann, &bob}, kSeconds, [](double) {});

    Intruder intruder(party.ServerAddress());
    intruder.Enter(Party::RoomOf(ann));
    const int chat = bob->Field("NetView", bob->Get("Ostrel_ChatManager")["path"], "viewId");
    const int manager = bob->Field("NetView", bob->Get("Ostrel_GameplayManager")["path"], "viewId");
    const Vec3 spawn = Drive::ToVec3(bob.OwnCar().at("position"));
    int created = 0, called = 0, mostCars = 0;
    double droppedAfter = 0;
    const auto attack = [&](double elapsed) {
        if (!intruder.IsConnected()) {
            if (!droppedAfter) droppedAfter = elapsed;
            return;
        }
        for (; created < kCreations * std::min(elapsed / kSeconds, 1.0); ++created)
            intruder.Create(created + 1, "Player Vehicles/Hatchback", spawn + Vec3(3.f * (created % 20), 0, 20));
        for (; called < kCalls * std::min(elapsed / kSeconds, 1.0); ++called) {
            if (called % 2)
                intruder.Call(chat, "RPC_ReceiveChatMessage", {"Ann", "spam", 1.f, 0.f, 0.f});
            else
                intruder.Call(manager, "RPC_RequestAddTime", {-1000000}, To::Master);
        }
        intruder.Pump();
        if (created % 50 == 0) mostCars = std::max(mostCars, CarsOf(bob, intruder.LocalActor()));
    };
    const auto attacked = TimeFrames({&ann, &bob}, kSeconds, attack);
    const int left = CarsOf(bob, intruder.LocalActor());

    fmt::print("{:>6} {:>30} {:>30}\n", "", "without: mean / 99% / worst", "with: mean / 99% / worst");
    const char* names[] = {"Ann", "Bob"};
    for (size_t i = 0; i < 2; ++i)
        fmt::print("{:>6} {:>12.2f} {:>7.2f} {:>7.2f} ms {:>12.2f} {:>7.2f} {:>7.2f} ms  ({:+.0f}% mean)\n", names[i],
                   calm[i].Mean(), calm[i].Percentile(0.99), calm[i].Percentile(1), attacked[i].Mean(),
                   attacked[i].Percentile(0.99), attacked[i].Percentile(1),
                   100 * (attacked[i].Mean() / calm[i].Mean() - 1));
    const auto cause = intruder.LastDisconnectCause();
    fmt::print(
        "intruder: {} after {:.2f} s, having sent {} creations and {} calls; at most {} of its cars built, {} left\n",
        cause ? "dropped as " + EnumName(*cause) : std::string("never dropped"), droppedAfter, created, called,
        mostCars, left);

    // Beside it, floods of the requests that cost the server most, each from a member of another room.
    MeasureDearFloods(party, ann, bob);
    // Beside it, floods of large calls that the server passes on, from members of Ann and Bob's room.
    MeasureRelayedFlood(party, ann, bob, 30'000, To::Others);
    MeasureRelayedFlood(party, ann, bob, 15'000, To::Others);
    MeasureRelayedFlood(party, ann, bob, 15'000, To::Player);
    MeasureHostFloods(party, ann, bob);

    // Beside it, an honest master at the densest traffic whose link stalls for 8 s, and then passes on all that waited
    // at once.
    constexpr double kStall = 8;
    Party dense;
    Guest& master = dense.Add("Ann", {{"trafficDensity", 2}});
    Guest& other = dense.Add("Bob");
    dense.QuickJoin(master);
    dense.QuickJoin(other);
    if (!dense.Until([&] { return master->GetAll("Flox_CarController").size() == 50; }))
        return fmt::print("master at density 2: its traffic did not fill up\n");
    master.Stall(true);
    for (const double end = SteadySeconds() + kStall; SteadySeconds() < end;) dense.Step(0.1);
    const auto [datagrams, bytes] = master.Stalled();
    master.Stall(false);
    dense.Step(2);
    const bool stays = dense.Until([&] { return !other.CarOf(master).is_null() && master.Cars().size() == 2; });
    const auto log = dense.ServerLog();
    const auto said = [&](const char* text) {
        const auto found =
            std::ranges::find_if(log, [&](const std::string& line) { return line.find(text) != line.npos; });
        return found == log.end() ? std::string() : found->substr(found->find("client"));
    };
    fmt::print("master at density 2, its link stalled for {:.0f} s: {} datagrams ({:.1f} MB) then came at once; {}\n",
               kStall, datagrams, bytes / 1e6,
               !said("dropped").empty() ? said("dropped")
               : stays                  ? "it stays in the room"
                                        : "it is not in the room");
    if (const std::string shed = said("not passed on"); !shed.empty()) fmt::print("  server: {}\n", shed);
}
