/*
 * Drives a RoomService in simulated time from one seeded random source, with no network. Each step
 * picks a peer and connects it, closes it or feeds in a request from it. What the service answers
 * goes to a Witness, which keeps what each open peer has been told and fails on a notice that
 * contradicts it. That knowledge also shapes the next requests, so that many of them name real
 * players. The test goes on until enough inputs are fed or something fails, and then closes the
 * peers.
 */
#include <gtest/gtest.h>

#include <set>

#include "online/server/RoomService.h"

// Feeds the decoder and the room logic with requests that are plausible, mangled or random. For a long run:
//     OSTREL_FUZZ_INPUTS=1000000 OSTREL_FUZZ_SEED=7 build-sanitize/test-online --gtest_filter='Fuzz.*'

namespace {

constexpr PeerId kPeers = 10;
// Low enough for random steps to reach: with nine clients there, the tenth peer's connection is
// already one too many.
constexpr ServerLimits kTightLimits{.clients = kPeers - 1,
                                    .rooms = 2,
                                    .objectsPerPlayer = 4,
                                    .objectsPerRoom = 7,
                                    .bufferedBytesPerRoom = 1500,
                                    .messagesPerSecond = 50};

/// Follows what each client is told, and checks that it is a story a client can believe.
class Witness : public Outbox {
public:
    // Actor 0 means that the client is in no room. The set is ordered, so its last element is the
    // highest actor known.
    struct Knowledge {
        int actor = 0;
        std::set<int> players;
    };

    // The peer must be in `open` before the service may send to it. A failed ASSERT leaves only
    // this function; the test's loop stops at HasFailure.
    void Send(PeerId peer, const Bytes& bytes, Delivery) override {
        ASSERT_TRUE(open.contains(peer));
        const auto notice = Wire::DecodeNotice(bytes);
        ASSERT_TRUE(notice);
        kindsSeen.insert(notice->index());
        lastNotice = bytes;
        std::visit([&](const auto& held) { Follow(open[peer], held); }, *notice);
    }
    // Fails if the service closes a peer twice, or one that has already gone by itself.
    void Close(PeerId peer, DisconnectCause) override { EXPECT_EQ(open.erase(peer), 1u); }
    // Some of the names fed in hold a line break, which must not split a log line.
    void Log(const std::string& line) override { EXPECT_EQ(line.find('\n'), line.npos); }

    std::map<PeerId, Knowledge> open;
    std::set<size_t> kindsSeen;
    Bytes lastNotice;

private:
    // Takes the notices that have no rule here; where an overload names the type, it is preferred
    // to this template.
    static void Follow(Knowledge&, const auto&) {}
    static void Follow(Knowledge& known, const Wire::Left&) { known = {}; }
    // A client must have left one room before it enters another, and finds itself last in the list
    // of players.
    static void Follow(Knowledge& known, const Wire::Entered& notice) {
        EXPECT_EQ(known.actor, 0);
        EXPECT_LE(std::ssize(notice.players), notice.room.maxPlayers);
        known.actor = notice.players.back().actor;
        for (const NetPlayer& player : notice.players) known.players.insert(player.actor);
    }
    // A newcomer's actor must be above all that are known: beside 1 and 3, a 4 passes, and a 2 or
    // another 3 fails.
    static void Follow(Knowledge& known, const Wire::PlayerJoined& notice) {
        EXPECT_GT(notice.player.actor, *known.players.rbegin());
        known.players.insert(notice.player.actor);
    }
    static void Follow(Knowledge& known, const Wire::PlayerLeft& notice) {
        EXPECT_EQ(known.players.erase(notice.actor), 1u);
    }
    static void Follow(Knowledge& known, const Wire::Called& notice) {
        EXPECT_TRUE(known.players.contains(notice.info.sender));
    }
    static void Follow(Knowledge& known, const Wire::Create& notice) { ExpectOwner(known, notice.owner); }
    static void Follow(Knowledge& known, const Wire::SetOwner& notice) { ExpectOwner(known, notice.owner); }
    // A player's properties may be written only by that player, the room's by others too.
    static void Follow(Knowledge&, const Wire::PropertiesSet& notice) {
        EXPECT_TRUE(notice.holder == Protocol::kRoom || notice.holder == notice.writer);
    }
    static void ExpectOwner(Knowledge& known, int owner) {
        EXPECT_TRUE(owner == Protocol::kRoom || known.players.contains(owner));
    }
};

class Fuzzer {
public:
    explicit Fuzzer(uint64_t seed) : random_(seed) {}

    void Step() {
        service.Advance(now_ += 0.01);
        const PeerId peer = 1 + Below(kPeers);
        // The peer is entered in `open` before the service hears of it, since the answer may come
        // during the call and Send looks for it there.
        if (witness.open.try_emplace(peer).second) {
            service.OnConnected(peer, Protocol::kVersion);
            Feed(peer, Wire::Hello{Name(), static_cast<uint64_t>(Below(30))});
        } else if (Below(300) == 0) {
            // Erased first, so that a notice still sent to the peer that has gone is a failure.
            witness.open.erase(peer);
            service.OnClosed(peer);
        } else {
            const Witness::Knowledge& known = witness.open[peer];
            // Outside a room three requests in four try to enter one, or few would get past that
            // point. The request is complete before Feed runs, which may close the peer and so
            // erase `known`.
            Feed(peer, known.actor == 0 && Below(4) != 0 ? Entering() : AnyRequest(known));
        }
    }

    Witness witness;
    RoomService service{kTightLimits, witness};
    long inputs = 0;

private:
    // From 0 to bound - 1. The bound must not be 0, so callers with a container that may be empty
    // check it first.
    int Below(int bound) { return static_cast<int>(random_() % bound); }
    // The whole list is built before one is picked, so the choices not taken draw random numbers
    // too.
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

    void Feed(PeerId peer, const Wire::Request& request) {
        const Bytes bytes = Wire::EncodeRequest(request);
        service.OnReceived(peer, Below(25) == 0 ? Mangled(bytes) : bytes);
        ++inputs;
        // A mangled request mostly ends its sender, so the decoders get more of them than the rooms do.
        NetValues values;
        // The results are ignored: these calls are there to show a crash or a sanitizer report.
        Wire::DecodeRequest(Mangled(bytes));
        Wire::DecodeNotice(Mangled(witness.lastNotice));
        Wire::DecodeValues(Mangled(Wire::EncodeValues({Value(), Value()})), values);
    }

    Bytes Mangled(Bytes bytes) {
        // One to three edits, fewer if the bytes run out. The position is drawn anew each time, as
        // an insertion or erasure invalidates the iterator.
        for (int edits = 1 + Below(3); edits > 0 && !bytes.empty(); --edits) {
            const auto at = bytes.begin() + Below(bytes.size());
            switch (Below(5)) {
                case 0: *at ^= 1 << Below(8); break;
                case 1: *at = Below(256); break;
                case 2: bytes.insert(at, 1 + Below(4), 0xC0 + Below(64)); break;  // type marks and long lengths
                case 3: bytes.erase(at); break;
                default: bytes.erase(at, bytes.end());
            }
        }
        return bytes;
    }

    // So few short names make peers meet in the same rooms and under the same keys. The others try
    // length, format braces, a line break and bytes that are not valid UTF-8.
    std::string Name() {
        return Below(100) == 0 ? std::string(Below(300), '\xF0') : OneOf<std::string>({"a", "b", "{}\n\xFF", ""});
    }
    int Extreme() { return OneOf({0, -1, INT32_MIN, INT32_MAX, Protocol::kViewsPerActor}); }
    int Actor(const Witness::Knowledge& known) {
        return known.players.empty() || Below(20) == 0 ? Extreme()
                                                       : *std::next(known.players.begin(), Below(known.players.size()));
    }
    // Actors out of range pass unchanged, since multiplying INT32_MAX would overflow. The others
    // get one of six views, more than the four objects that a player may have.
    int ViewOf(int actor) {
        return actor > Protocol::kLastActor || actor < 0 ? actor : actor * Protocol::kViewsPerActor + Below(6);
    }
    NetValue Value() {
        // One float list in twenty has up to 2999 elements, about 12 kB, against the 1500 bytes
        // that a room may buffer.
        return OneOf<NetValue>({true, uint8_t{7}, Extreme(), NAN, 0.5, Name(), glm::vec3(1), glm::quat(),
                                std::vector<bool>(Below(9)), std::vector<int>(Below(9)),
                                std::vector<float>(Below(20) ? 1 : Below(3000)), NetCustomValue{67, Bytes(Below(17))}});
    }

    Wire::Request Entering() {
        // Half the rooms open a key to their members, which then reaches the master's rights and the shorter record.
        std::vector<std::string> memberKeys;
        if (Below(2)) memberKeys.push_back(Name());
        const RoomOptions options{
            Below(10) ? Below(8) : Extreme(), Below(20) != 0, Below(4) != 0, {{Name(), Value()}}, {Name()}, memberKeys};
        return Wire::Enter{static_cast<Wire::Enter::Mode>(Below(4)), Name(), options};
    }

    Wire::Request AnyRequest(const Witness::Knowledge& known) {
        // Mostly the sender's own actor, but one time in thirty another or an extreme one, to try
        // what it has no right to.
        const int self = Below(30) ? known.actor : Actor(known), selfOrRoom = Below(8) ? self : Protocol::kRoom;
        const int view = Below(4) ? ViewOf(Actor(known)) : Below(3);
        const double time = OneOf<double>({now_, NAN, -INFINITY, 1e300});
        if (Below(20) == 0)
            return OneOf<Wire::Request>({Wire::Hello{}, Wire::Leave{}, Wire::JoinLobby{}, Wire::Kick{Actor(known)},
                                         Wire::LoadLevel{Extreme()}, Wire::Ping{time}, Wire::Rename{Name()},
                                         Entering()});
        // Cases 5 and 6 both fall to the default, so calls come twice as often as each of the
        // others.
        switch (Below(7)) {
            case 0: return Wire::SetProperties{selfOrRoom, {{Name(), Value()}}};
            case 1:
                return Wire::Create{ViewOf(self), selfOrRoom, Below(2) == 0, Name(), glm::vec3(Below(30) ? 0 : NAN)};
            case 2: return Wire::Destroy{view};
            case 3: return Wire::SetOwner{view, Actor(known)};
            case 4: return Wire::Streams{{{view, 0, Bytes(Below(9))}, {ViewOf(self)}}, time};
            default: return Wire::Call{view, Name(), {Value()}, static_cast<To>(Below(5)), Actor(known), time};
        }
    }

    std::mt19937_64 random_;
    double now_ = 0;
};

// Text that is not a number gives 0, not the default.
long FromEnvironment(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : otherwise;
}

TEST(Fuzz, NoInputBreaksTheDecoderOrTheRooms) {
    Fuzzer fuzzer(FromEnvironment("OSTREL_FUZZ_SEED", 1));
    const long inputs = FromEnvironment("OSTREL_FUZZ_INPUTS", 20'000);
    while (fuzzer.inputs < inputs && !HasFailure()) {
        fuzzer.Step();
        // After each step the service and the witness must agree on how many clients there are.
        ASSERT_EQ(fuzzer.service.ClientCount(), fuzzer.witness.open.size());
        ASSERT_LE(fuzzer.service.RoomCount(), kTightLimits.rooms);
    }
    // Each type of notice must have been sent at least once, so a run with very few inputs can
    // fail here.
    EXPECT_EQ(fuzzer.witness.kindsSeen.size(), std::variant_size_v<Wire::Notice>)
        << "some of the logic was never reached";

    // Closes every peer number, connected or not. A room must not outlast its last member.
    for (PeerId peer = 1; peer <= kPeers; ++peer) fuzzer.service.OnClosed(peer);
    EXPECT_EQ(fuzzer.service.RoomCount(), 0u);
}

}  // namespace
