#include <future>
#include <numeric>

#include "bench/Bench.h"
#include "engine/core/Enum.h"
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
