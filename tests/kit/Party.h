#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "tests/kit/Drive.h"
#include "tests/kit/UdpRelay.h"

/// A running ostrel-server on a free port of the loopback, and games in the city that run side by side, in real time.
class Party {
public:
    using Condition = std::function<bool()>;

    /// One player's game. It reaches the server through a relay, so that its link can be spoilt.
    class Guest {
    public:
        Guest(const NetAddress& server, const std::string& name, const Drive::Node& saved,
              std::vector<std::string> flags);

        Drive* operator->() { return &*game_; }
        Drive& operator*() { return *game_; }
        void SetTrouble(LinkTrouble trouble) { trouble_ = trouble; }
        /// Holds what goes either way until the stall ends, and then passes it on at once.
        void Stall(bool stalled) { stalled_ = stalled; }
        /// Of what this game sent, the datagrams and bytes that stalls have held so far.
        std::pair<size_t, size_t> Stalled() const { return {stalledDatagrams_, stalledBytes_}; }

        /// The `Ostrel_Player` of each car in this game.
        Drive::Node Cars() { return game_->GetAll("Ostrel_Player"); }
        /// That of the player of this name; null if this game has none.
        Drive::Node CarOf(const Guest& owner);
        Drive::Node OwnCar() { return CarOf(*this); }
        /// A switch between playing alone and in a room is over when this changes.
        bool HasNetworkCar() { return game_->Field("Ostrel_GameplayManager", "", "hasNetworkVehicle"); }
        bool CanUseLobby();

        const std::string name;

    private:
        TemporaryFolder data_;
        UdpRelay relay_;
        std::atomic<LinkTrouble> trouble_{};
        std::atomic<bool> stalled_{};
        std::atomic<size_t> stalledDatagrams_{}, stalledBytes_{};
        std::jthread pump_;
        std::optional<Drive> game_;
    };

    Party();
    ~Party();

    /// Without tutorials, and past the countdown. `saved` sets further fields of its save file.
    Guest& Add(const std::string& name, const Drive::Node& saved = Drive::Node::object(),
               std::vector<std::string> flags = {});
    /// Ends that game without a word to the server.
    void Kill(Guest& guest);
    /// Sends that game the signal (0 sends none), and waits as long as a quit may take for it to end: its exit code, -1
    /// after a signal, or nothing if it still runs.
    std::optional<int> End(Guest& guest, int signal);

    /// Where the games' server listens.
    const NetAddress& ServerAddress() const { return address_; }
    /// Stops the server's process, as a host that pauses it would, or lets it go on.
    void PauseServer(bool paused);
    /// The processor time that the server has used so far.
    double ServerCpuSeconds() const;
    /// The lines that the server has logged so far.
    std::vector<std::string> ServerLog();
    /// The name of the room that the guest is in, or was in last.
    static std::string RoomOf(Guest& guest);
    /// Before and after each step, as for a client of the test's own that has to be pumped.
    void Alongside(std::function<void()> task) { tasks_.push_back(std::move(task)); }

    void Step(double seconds);
    /// Steps until the condition holds; false if it still does not after a minute, or as much longer as it is slower.
    [[nodiscard]] bool Until(const Condition& condition);
    /// From the page that asks whether to go online, to the lobby's menu. These two throw if it does not work.
    void EnterLobby(Guest& guest);
    /// By the pause screen, until the guest drives in the room.
    void QuickJoin(Guest& guest);

private:
    pid_t server_ = 0;
    std::FILE* serverLog_ = nullptr;
    NetAddress address_;
    std::mutex logged_;
    std::vector<std::string> serverLines_;
    std::jthread logReader_;
    std::list<Guest> guests_;
    std::vector<std::function<void()>> tasks_;
};
