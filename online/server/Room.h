#pragma once

#include <map>

#include "online/protocol/Messages.h"
#include "online/server/Outbox.h"
#include "online/server/ServerLimits.h"

/// One room: its members, properties, objects and buffered calls, and who may do what to them.
///
/// A request that an honest client can make too late (for an object that has since gone or changed hands) is ignored.
/// One that no honest client makes is answered with the member to drop, which is left to the caller.
class Room {
public:
    struct Expulsion {
        PeerId peer;
        DisconnectCause cause;
        const char* reason;
    };
    using Verdict = std::optional<Expulsion>;

    static bool Accepts(const std::string& name, const RoomOptions& options);
    Room(std::string name, RoomOptions options, const ServerLimits& limits, Outbox& outbox);

    const std::string& Name() const { return name_; }
    bool IsEmpty() const { return members_.empty(); }
    bool IsVisible() const { return options_.visible; }
    RoomInfo Listing() const;
    /// Whether the listing has changed since this was last asked.
    bool TakeListingChange() { return std::exchange(listingChanged_, false); }
    std::optional<RoomError> Obstacle() const;
    bool Matches(const RoomOptions& wanted) const;
    /// The member that greeted with this ticket, or 0.
    PeerId HolderOf(uint64_t ticket) const;

    /// Gives the actor number. `openKeys` are the room's properties that the member lets others write while it is
    /// master.
    int Admit(PeerId peer, const Wire::Hello& hello, std::vector<std::string> openKeys);
    void Remove(int actor);
    void Rename(int actor, const std::string& nickname);

    Verdict Handle(int actor, const Wire::SetProperties& request);
    Verdict Handle(int actor, const Wire::Create& request);
    Verdict Handle(int actor, const Wire::Destroy& request);
    Verdict Handle(int actor, const Wire::SetOwner& request);
    Verdict Handle(int actor, const Wire::LoadLevel& request);
    Verdict Handle(int actor, const Wire::Kick& request);
    Verdict Handle(int actor, Wire::Call& request);
    Verdict Handle(int actor, Wire::Streams& request);

private:
    struct Member {
        PeerId peer;
        uint64_t ticket;
        NetPlayer player;
        std::vector<std::string> openKeys;
        size_t objects = 0, bufferedBytes = 0;
        bool refusedRoomWrite = false;  ///< which is logged once
        bool refusedTake = false;       ///< of an object that it does not control; logged once
    };
    struct Object {
        Wire::Create creation;  ///< with its present owner
        bool ofRoom;            ///< it goes back to the room when a player who took it leaves
        uint64_t serial;
    };
    struct BufferedCall {
        int sender, view;
        Bytes notice;
        uint64_t serial;

        size_t Weight() const { return notice.size() + 160; }
    };
    static constexpr int kNobody = 0;

    int Master() const { return members_.begin()->first; }
    bool Exists(int view) const { return Protocol::IsSceneView(view) || objects_.contains(view); }
    bool Controls(int actor, int view) const;
    RoomInfo Describe(NetProperties properties) const;
    std::string UniqueNickname(int actor, const std::string& wanted) const;
    Expulsion Offence(int actor, const char* reason) const;

    void Tell(int actor, const Wire::Notice& notice) const;
    void TellAllBut(int actor, const Bytes& notice, Delivery delivery = Delivery::Reliable) const;
    void Announce(const Wire::Notice& notice, int except = kNobody) const;
    void Replay(PeerId peer) const;
    bool IsOpenToMembers(const NetProperties& changes) const;
    bool Apply(const Wire::SetProperties& request);
    void Discard(int view, int knownTo = kNobody);
    Verdict Buffer(int actor, int view, Bytes notice);
    template <class Predicate>
    void ForgetCalls(Predicate matches);

    std::string name_;
    RoomOptions options_;
    const ServerLimits& limits_;
    Outbox& outbox_;
    std::map<int, Member> members_;  ///< by actor number
    std::map<int, Object> objects_;  ///< by view id
    std::vector<BufferedCall> calls_;
    std::optional<int> level_;
    int lastActor_ = 0;
    uint64_t lastSerial_ = 0;  ///< orders objects and calls among each other
    bool listingChanged_ = false;
};
