#pragma once

#include "engine/core/Math.h"
#include "online/client/RoomClient.h"
#include "online/protocol/NetAddress.h"

/// A member of a room on a real server that sends whatever it likes, as a client made by hand could: objects, calls,
/// streams, property writes and names, in any number and for anyone. It has no scene; it notes the calls that reach it.
/// Pump it from the test's loop.
class Intruder : public RoomClient {
public:
    explicit Intruder(const NetAddress& server, std::string nickname = "Intruder");

    /// Connects and enters that room, and throws if it cannot within a few seconds.
    void Enter(const std::string& room);
    /// Takes in what has come, and sends all that waits.
    void Pump();

    /// The id of this actor's n-th object.
    int View(int n) const { return LocalActor() * Protocol::kViewsPerActor + n; }
    /// Of that template, for this actor unless `owner` says otherwise.
    void Create(int n, const std::string& templateName, Vec3 position = {}, std::optional<int> owner = {});
    void Destroy(int n) { SendToRoom(Wire::Destroy{View(n)}); }
    void Call(int view, const std::string& name, NetValues arguments, To target = To::All, int actor = 0);
    /// One frame of these values under the key of a component of that view.
    void Stream(int view, int key, const NetValues& values);
    /// Of the room, of this player or of another.
    void WriteProperties(int holder, const NetProperties& changes) { SendToRoom(Wire::SetProperties{holder, changes}); }
    void Rename(const std::string& nickname) { SendToRoom(Wire::Rename{nickname}); }
    /// Any other request.
    using RoomClient::SendToRoom;

    /// Whether a call of that name has reached it.
    bool Heard(const std::string& name) const;

    std::vector<Wire::Called> calls;

private:
    void Handle(const Wire::Called& notice) override { calls.push_back(notice); }
};
