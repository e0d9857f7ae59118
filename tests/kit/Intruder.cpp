/*
 * A network client that sends room messages with the views, owners, actors and keys that its
 * caller picks. Enter connects and joins, pumping the connection as it waits; after that each send
 * goes to the room, and Heard searches the calls recorded so far.
 */
#include "tests/kit/Intruder.h"

#include <thread>

#include "tests/kit/Drive.h"

Intruder::Intruder(const NetAddress& server, std::string nickname) {
    settings->server = server.Text();
    SetNickname(std::move(nickname));
}

void Intruder::Enter(const std::string& room) {
    const auto await = [this](const char* what, auto holds) {
        // The limit stretches with Slowness: at 2 it is 20 seconds. Pumping inside the loop lets
        // the awaited state arrive.
        for (const double end = SteadySeconds() + 10 * Drive::Slowness(); !holds();) {
            if (SteadySeconds() > end) throw std::runtime_error(std::string("the intruder did not ") + what);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Pump();
        }
    };
    if (!IsConnected() && !Connect()) throw std::runtime_error("the intruder cannot connect");
    // Joining is asked only once the connection is ready, which comes later than Connect
    // returning.
    await("connect", [this] { return IsReady(); });
    if (!JoinRoom(room)) throw std::runtime_error("the intruder cannot ask to join");
    await("enter the room", [this] { return InRoom(); });
}

void Intruder::Pump() {
    Update();
    Flush();
}

void Intruder::Create(int n, const std::string& templateName, Vec3 position, std::optional<int> owner) {
    // With no owner given, the object is this client's own.
    SendToRoom(Wire::Create{View(n), owner.value_or(LocalActor()), false, templateName, position, Quat()});
}

void Intruder::Call(int view, const std::string& name, NetValues arguments, To target, int actor) {
    SendToRoom(Wire::Call{view, name, std::move(arguments), target, actor, RoomTime()});
}

void Intruder::Stream(int view, int key, const NetValues& values) {
    SendToRoom(Wire::Streams{{{view, key, Wire::EncodeValues(values)}}, RoomTime()});
}

bool Intruder::Heard(const std::string& name) const {
    return std::ranges::any_of(calls, [&](const Wire::Called& call) { return call.name == name; });
}
