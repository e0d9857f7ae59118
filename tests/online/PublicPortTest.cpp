#include "online/server/DrawnLetters.h"
#include "online/server/Nicknames.h"
#include "tests/kit/Drive.h"
#include "tests/kit/Intruder.h"
#include "tests/online/OnlineTest.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

namespace {

/// The server's time, as a release build would have spent it.
double ReleaseSeconds() { return ThreadSeconds() / Drive::Slowness(); }

/// A service without sockets, on a clock of the test's own, that notes what it passes on, whom it closes and what it
/// logs.
class Served : public Outbox {
public:
    /// By default its work is counted as a release build's would be, so that the bounds on it hold in a slower one.
    /// The tables of names are made first, as a server does before it serves anyone.
    explicit Served(const ServerLimits& limits, double (*workClock)() = ReleaseSeconds)
        : service(limits, *this, workClock) {
        Nicknames::Prepare();
    }

    /// In the room "Room", as the next actor.
    void Join(PeerId peer, const std::string& name = "", const std::string& address = "local:0") {
        service.OnConnected(peer, Protocol::kVersion, address);
        From(peer, Wire::Hello{name.empty() ? fmt::format("Player {}", peer) : name, peer});
        From(peer, Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Room", {.maxPlayers = 32}});
    }
    bool IsClosed(PeerId peer) const { return std::ranges::count(closed, peer) > 0; }
    void From(PeerId peer, const Wire::Request& request) { service.OnReceived(peer, Wire::EncodeRequest(request)); }
    std::vector<std::string> Logged(const std::string& text) const {
        std::vector<std::string> found;
        std::ranges::copy_if(log, std::back_inserter(found),
                             [&](const std::string& line) { return line.find(text) != line.npos; });
        return found;
    }

    RoomService service;
    std::map<PeerId, int> streamsTo;
    std::map<PeerId, size_t> bytesTo;
    /// Of calls and stream batches, by receiver and the sender's actor.
    std::map<std::pair<PeerId, int>, int> calledFrom, streamedFrom;
    std::vector<PeerId> closed;
    std::vector<std::string> log;

private:
    void Send(PeerId peer, const Bytes& bytes, Delivery delivery) override {
        streamsTo[peer] += delivery == Delivery::Unreliable;
        bytesTo[peer] += bytes.size();
        sent += 1;
        const auto notice = Wire::DecodeNotice(bytes);
        if (const auto* called = std::get_if<Wire::Called>(&*notice)) ++calledFrom[{peer, called->info.sender}];
        if (const auto* streamed = std::get_if<Wire::Streamed>(&*notice)) ++streamedFrom[{peer, streamed->info.sender}];
    }

public:
    /// Of the messages sent; as a clock of the server's work, each takes 1 ms.
    static inline double sent = 0;
    static double Work() { return sent * 1e-3; }
    /// A clock that stands still, for a test of something other than the server's time: so nothing is held, even where
    /// the first requests are slow, as under an emulator that translates the code as it first runs.
    static double Still() { return 0; }

private:
    void Close(PeerId peer, DisconnectCause) override { closed.push_back(peer); }
    void Log(const std::string& line) override { log.push_back(line); }
};

class PublicPort : public OnlineTest {
protected:
    using Sender = std::function<void(const Bytes&)>;

    /// Joins the room over a bare connection, does its worst, and gives the cause with which it is dropped.
    std::optional<DisconnectCause> Intrude(const std::function<void(const Sender&)>& attack,
                                           uint32_t version = Protocol::kVersion) {
        Transport transport({.maxQueued = 64 << 20});
        const PeerId peer = transport.Connect(server->Address(), version);
        const Sender send = [&](const Bytes& bytes) { transport.Send(peer, bytes, Delivery::Reliable); };
        std::optional<DisconnectCause> cause;
        Until([&] {
            std::vector<TransportEvent> events;
            transport.Poll(events);
            for (const TransportEvent& event : events) {
                if (event.kind == TransportEvent::Kind::Closed) cause = event.cause;
                if (event.kind != TransportEvent::Kind::Connected) continue;
                send(Wire::EncodeRequest(Wire::Hello{"Eve"}));
                send(Wire::EncodeRequest(Wire::Enter{.name = "Room"}));
                attack(send);
            }
            return cause.has_value();
        });
        return cause;
    }
};

TEST_F(PublicPort, OffendersAreDroppedWhileTheOthersPlayOn) {
    StartServer({.objectsPerPlayer = 10, .bufferedBytesPerRoom = 10'000, .messagesPerSecond = 100});
    Peer &ann = Member("Ann"), &bob = Member("Bob");
    ann.Call(1, "Honest", To::AllBuffered);
    Settle(ann);

    int eve = bob.LocalActor();
    const auto view = [&](int n) { return eve * Protocol::kViewsPerActor + n; };
    const auto encode = Wire::EncodeRequest;
    const struct {
        const char* what;
        int count;
        std::function<Bytes(int)> message;
    } offences[] = {
        {"garbage", 1,
         [](int) {
             return Bytes{0xDD, 0xFF, 0xFF, 0xFF, 0xFF};
         }},
        {"an oversized call", 1,
         [&](int) {
             return encode(Wire::Call{1, "Big", {std::string(40'000, 'x')}});
         }},
        {"a flood", 10'000, [&](int) { return encode(Wire::Destroy{}); }},
        {"an overlong name", 1, [&](int) { return encode(Wire::Rename{std::string(100, 'x')}); }},
        {"another's properties", 1,
         [&](int) {
             return encode(Wire::SetProperties{1, {{"hits", 9}}});
         }},
        {"a kick", 1, [&](int) { return encode(Wire::Kick{2}); }},
        {"a level", 1, [&](int) { return encode(Wire::LoadLevel{0}); }},
        {"a room object", 1,
         [&](int) {
             return encode(Wire::Create{view(1), Protocol::kRoom});
         }},
        {"another's view id", 1,
         [&](int) {
             return encode(Wire::Create{ann.View(1), eve});
         }},
        {"too many objects", 11,
         [&](int n) {
             return encode(Wire::Create{view(n), eve});
         }},
        {"too many buffered calls", 100,
         [&](int) {
             return encode(Wire::Call{1, "Kept", {}, To::AllBuffered});
         }},
    };
    for (const auto& offence : offences) {
        SCOPED_TRACE(offence.what);
        ++eve;
        const auto attack = [&](const Sender& send) {
            for (int n = 0; n < offence.count; ++n) send(offence.message(n));
        };
        EXPECT_EQ(Intrude(attack), DisconnectCause::Misbehaved);
    }
    EXPECT_EQ(Intrude([](const Sender&) {}, Protocol::kVersion + 1), DisconnectCause::WrongVersion);

    Peer& late = Member("Late");
    EXPECT_THAT(late.lines, ElementsAre("joined", "Honest"));
    EXPECT_EQ(late.Players().size(), 3u);
    EXPECT_FALSE(late.FindPlayer(1)->properties.contains("hits"));
}

TEST_F(PublicPort, NobodyTouchesAnothersObjectsOrForgesAStamp) {
    Peer &master = Member("Master"), &owner = Member("Owner"), &other = Member("Other");
    const int fixed = owner.View(1), transferable = owner.View(2), scene = 1;
    owner.Create(1);
    owner.Create(2, true);
    Settle(owner);
    other.Create(1);
    Settle(other);
    owner.lines.clear();

    for (Peer* thief : {&master, &other}) {
        thief->SendToRoom(Wire::Destroy{fixed});
        thief->SendToRoom(Wire::Destroy{scene});
        thief->SendToRoom(Wire::SetOwner{fixed, thief->LocalActor()});
        thief->SendToRoom(Wire::SetOwner{transferable, thief == &master ? other.LocalActor() : master.LocalActor()});
        Settle(*thief);
    }
    EXPECT_THAT(owner.lines, IsEmpty());

    other.SendToRoom(Wire::Streams{{{fixed}, {scene}, {other.View(1)}}, -1e9});
    Until([&] { return !master.streams.empty(); });
    ASSERT_EQ(master.streams[0].frames.size(), 1u);
    EXPECT_EQ(master.streams[0].frames[0].view, other.View(1));
    EXPECT_GE(master.streams[0].info.sentAt, -1);
}

TEST_F(PublicPort, AnObjectChangesHandsOnlyFromTheClientThatControlsIt) {
    struct Recorder : Outbox {
        void Send(PeerId peer, const Bytes& bytes, Delivery) override {
            const auto notice = Wire::DecodeNotice(bytes);
            if (const auto* handed = std::get_if<Wire::SetOwner>(&*notice); handed && peer == 1)
                owners.push_back(fmt::format("{} to {}", handed->view, handed->owner));
            if (const auto* call = std::get_if<Wire::Called>(&*notice); call && peer == 1)
                byOwner.push_back(call->info.fromOwner);
        }
        void Close(PeerId, DisconnectCause) override {}
        void Log(const std::string& line) override {
            if (line.find("may not give") != line.npos) refusals.push_back(line);
        }
        std::vector<std::string> owners, refusals;
        std::vector<bool> byOwner;
    } outbox;
    // On a clock that stands still: what the requests cost is no part of this, and nothing is held.
    RoomService service({}, outbox, [] { return 0.0; });
    const auto send = [&](PeerId peer, const Wire::Request& request) {
        service.OnReceived(peer, Wire::EncodeRequest(request));
    };
    constexpr PeerId kAnn = 1, kBob = 2, kEve = 3;  // their actor numbers too; Ann is master
    for (PeerId peer : {kAnn, kBob, kEve}) {
        service.OnConnected(peer, Protocol::kVersion);
        send(peer, Wire::Hello{fmt::format("Player {}", peer), peer});
        send(peer, Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Room"});
    }
    const int racer = kBob * Protocol::kViewsPerActor + 1, shared = kAnn * Protocol::kViewsPerActor + 1;
    send(kBob, Wire::Create{racer, kBob, true, "AI Vehicles/Racer"});
    send(kAnn, Wire::Create{shared, Protocol::kRoom, true, "Traffic/Car"});

    // Nobody takes another's object, not even the master, and a refused taker speaks for it no more than before.
    send(kEve, Wire::SetOwner{racer, kEve});
    send(kEve, Wire::Call{racer, "RPC_ApplyDamage", {0.f}});
    send(kAnn, Wire::SetOwner{racer, kAnn});
    send(kEve, Wire::SetOwner{shared, kEve});
    send(kEve, Wire::SetOwner{racer, kBob});
    EXPECT_THAT(outbox.owners, IsEmpty());
    EXPECT_THAT(outbox.byOwner, ElementsAre(false));

    // Its owner hands it on, and is then as much a stranger to it as anyone; the master takes what the room holds and
    // hands it on, and it comes back to the room when its holder leaves.
    send(kBob, Wire::SetOwner{racer, kAnn});
    send(kBob, Wire::SetOwner{racer, kBob});
    send(kAnn, Wire::SetOwner{shared, kAnn});
    send(kAnn, Wire::SetOwner{shared, kEve});
    send(kEve, Wire::Call{shared, "RPC_ApplyDamage", {0.f}});
    send(kEve, Wire::Leave{});
    send(kAnn, Wire::SetOwner{shared, kAnn});
    EXPECT_THAT(outbox.owners, ElementsAre(fmt::format("{} to 1", racer), fmt::format("{} to 1", shared),
                                           fmt::format("{} to 3", shared), fmt::format("{} to 0", shared),
                                           fmt::format("{} to 1", shared)));
    EXPECT_THAT(outbox.byOwner, ElementsAre(false, true));
    EXPECT_THAT(outbox.refusals, ElementsAre(HasSubstr("actor 3 may not give"), HasSubstr("actor 1 may not give"),
                                             HasSubstr("actor 2 may not give")))
        << "once for each member";
}

TEST_F(PublicPort, OnceMadeTheRoomIsTheMastersButForTheKeysOpenToMembers) {
    Peer& ann = Connected("Ann");
    EnterRoom(ann, {.properties = {{"missionType", "Race"}, {"gameStarted", true}},
                    .lobbyKeys = {"missionType", "gameStarted"},
                    .memberKeys = {"suspectHealth"}});
    Peer &eve = Member("Eve"), &late = Member("Late");
    eve.SetRoomProperties({{"missionType", "Hacked"}});
    eve.SetRoomProperties({{"gameStarted", false}, {"suspectHealth", 1.f}});
    eve.SetRoomProperties({{"junk", std::string(1000, 'x')}});
    Settle(eve);
    for (const Peer* member : {&ann, &eve, &late}) {
        EXPECT_EQ(member->CurrentRoom()->properties.Get<std::string>("missionType"), "Race");
        EXPECT_EQ(member->CurrentRoom()->properties.Get<bool>("gameStarted"), true);
        EXPECT_FALSE(member->CurrentRoom()->properties.contains("junk"));
    }
    EXPECT_TRUE(eve.InRoom()) << "a member that was master a moment ago may write so";

    // A key open to members takes anyone's write, unless the game says whose it is.
    ann.acceptsRoomWrite = [&](int writer, const std::string&) { return writer == late.LocalActor(); };
    eve.SetRoomProperties({{"suspectHealth", 0.5f}});
    Settle(eve);
    EXPECT_EQ(late.CurrentRoom()->properties.Get<float>("suspectHealth"), 0.5f);
    EXPECT_EQ(ann.CurrentRoom()->properties.Get<float>("suspectHealth"), std::nullopt);
    late.SetRoomProperties({{"suspectHealth", 0.25f}});
    Settle(late);
    EXPECT_EQ(ann.CurrentRoom()->properties.Get<float>("suspectHealth"), 0.25f);

    // A quick join still finds the room, and the next master writes what the first did.
    Peer& joiner = Connected("Joiner");
    joiner.JoinRandomRoom({{"gameStarted", true}});
    Await(joiner, "joined");
    ann.LeaveRoom();
    Await(eve, "Eve is master");
    eve.SetRoomProperties({{"missionType", "Pursuit"}});
    Settle(eve);
    EXPECT_EQ(late.CurrentRoom()->properties.Get<std::string>("missionType"), "Pursuit");
}

TEST_F(PublicPort, NoTwoMembersOfARoomGoByOneName) {
    // A number cuts a name that fills the bound, and not in the middle of its letter of two bytes.
    const std::string longest = std::string(Protocol::kMaxNickname - 5, 'x') + "\u00e9xxx";
    Peer &ann = Member("Ann"), &twin = Member("Ann"), &spaced = Member(" Ann "), &bob = Member("Bob");
    Peer &longName = Member(longest), &longTwin = Member(longest);
    bob.SetNickname("Ann");
    Settle(bob);
    const std::vector<std::string> names{"Ann",     "Ann (2)", "Ann (3)",
                                         "Ann (4)", longest,   std::string(Protocol::kMaxNickname - 5, 'x') + " (2)"};
    for (const Peer* member : {&ann, &twin, &spaced, &bob, &longName, &longTwin}) {
        std::vector<std::string> seen;
        for (const NetPlayer& player : member->Players()) seen.push_back(player.nickname);
        EXPECT_EQ(seen, names);
        EXPECT_EQ(member->LocalPlayer().nickname, names.at(member->LocalActor() - 1));
    }
    EXPECT_EQ(twin.Nickname(), "Ann") << "the name that the player chose stays for the next room";

    ann.LeaveRoom();
    Await(twin, "Ann went");
    bob.SetNickname("Bob");
    bob.SetNickname("Ann");
    Settle(bob);
    EXPECT_EQ(twin.FindPlayer(bob.LocalActor())->nickname, "Ann");
}

TEST_F(PublicPort, NamesThatAReaderCannotTellApartCountAsOne) {
    Member("Ann");
    // 64 bytes of Cyrillic, with an accent that no letter holds: the number cuts before the "о" that bears it.
    std::string longest;
    for (int i = 0; i < 8; ++i) longest += "Зо\u0301я";
    std::string han;
    for (int i = 0; i < 20; ++i) han += "张";
    const struct {
        std::string wanted, shown;
    } cases[] = {
        {"Ann\t", "Ann (2)"},
        {"\u0001Ann", "Ann (3)"},
        {"\u0410nn", "\u0410nn (4)"},  // with a Cyrillic A
        {"A\u200bnn", "Ann (5)"},
        {"Ann\u00a0", "Ann (6)"},
        {"Ann\u2028", "Ann (7)"},
        {"ann", "ann (8)"},
        {"", "Player"},
        {" \u200d\n", "Player (2)"},
        {"\u3000Zoe\u0308 \t\u2003Lee ", "Zoë Lee"},
        {"Zoë", "Zoë"},
        {"Zoe\u0308", "Zoë (2)"},
        {"Anna", "Anna"},
        {"Ирина", "Ирина"},
        {"Δήμητρα", "Δήμητρα"},
        {longest, longest},
        {longest, longest.substr(0, 7 * 8 + 2) + " (2)"},
        // Twenty "张" are nine "zhāng" as others read them, and fewer with a number, none cut inside its spelling.
        {han, "zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng"},
        {han, "zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng zh\u0101ng (2)"},
        // A letter that spells another is kept, though nobody types it in a name: "ǝ".
        {"ኤልያስ", "el\u01ddy\u0101s"},
    };
    for (const auto& [wanted, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(wanted));
        const Peer& member = Member(wanted);
        EXPECT_EQ(member.LocalPlayer().nickname, shown);
        EXPECT_EQ(member.Nickname(), wanted.substr(0, Protocol::kMaxNickname)) << "the name chosen stays as it was";
    }
}

TEST_F(PublicPort, ANameHoldsOnlyLettersAccentsDigitsAndTheSignsOfNames) {
    Member("New Player 042");
    std::string accented = "A";
    for (int i = 0; i < 31; ++i) accented += "\u0301";
    const struct {
        std::string wanted, shown;
    } cases[] = {
        // The regular typeface draws these private-use code points as digits, and the icon font draws a crown.
        {"New Player \uE071\uE075\uE073", "New Player"},
        {"\uF1A5Ann", "Ann"},
        {"Cy \u2070\u2074\u2082 \u2460 \U0001D7CE", "Cy"},  // digits of the font that are no letters
        {"Dee\U000E0001\U0010FFFD \u0378", "Dee"},          // a tag, private use and unassigned
        {"\xff\xfe"
         "Bob",
         "Bob"},  // no UTF-8
        // The marks that the game writes beside names, and the colon after a sender's.
        {"[HOST] Ann", "HOST Ann"},
        {"Bob (You)", "Bob You"},
        {"Ann (2)", "Ann 2"},
        {"SYSTEM:", "SYSTEM (2)"},
        {"Jean-Luc O'Neil Jr.", "Jean-Luc O'Neil Jr."},
        {"<b>xX_Rex_Xx!", "<b>xX_Rex_Xx!"},
        {"Ли Цзе 42", "Ли Цзе 42"},
        // An accent bears on a letter, at most four to a letter and none twice.
        {"\u0301Zoe\u0308 \u0308Lee", "Zoë Lee"},
        {accented, "\u00c1"},
        {accented, "\u00c1 (2)"},
        {"Vie\u0323\u0302t", "Vi\u1ec7t"},
        {"a\u0300\u0301\u0302\u0303\u0304\u0306", "\u00e0\u0301\u0302\u0303"},
    };
    for (const auto& [wanted, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(wanted));
        EXPECT_EQ(Member(wanted).LocalPlayer().nickname, shown);
    }
}

TEST_F(PublicPort, ANameIsDrawnInLettersThatTheGameHasAndNoTwoAlike) {
    const auto undrawn = [](const std::string& text) {
        std::vector<char32_t> lacked;
        for (size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
            char32_t code = length == 1 ? lead : lead & (0x3f >> (length - 1));
            for (int i = 1; i < length; ++i) code = code << 6 | (text[at + i] & 0x3f);
            at += length;
            if (std::ranges::none_of(DrawnLetters::Ranges(),
                                     [&](auto range) { return range.first <= code && code <= range.last; }))
                lacked.push_back(code);
        }
        return lacked;
    };
    const struct {
        std::string wanted, shown;
    } cases[] = {
        // Scripts that the typeface lacks are written in Latin letters by sound, and the name is told apart on that.
        {"さくら", "sakura"},
        {"サクラ", "sakura (2)"},
        {"sakura", "sakura (3)"},
        {"אבי", "\u02bcby"},
        {"محمد", "m\u1e25md"},
        {"अनिल", "anila"},
        {"张伟", "zh\u0101ng w\u011bi"},
        {"김민준", "gimminjun"},
        {"สมชาย", "s\u0304mch\u0101y"},
        {"\u0663\u0664 محمد", "34 m\u1e25md"},
        {"Ирина さくら", "Ирина sakura"},
        {"\ua188\ua320\ua259", "Player"},  // Yi, which has no Latin spelling: it is told apart by its number
        {"\u13e3\u13b3\u13a9", "Player (2)"},
        // Signs with a plain one on the keyboard become that one, where they were left out.
        {"Ann\u2013Marie", "Ann-Marie"},
        {"Ann\u2014Marie", "Ann-Marie (2)"},
        {"x\u2212y", "x-y"},
        {"O\u2018Neil", "O'Neil"},
        {"\u201cAce\u201d", "\"Ace\""},
        {"\uff2b\uff45\uff4e\uff10", "Ken0"},
        // What the typeface draws stays as typed.
        {"Ann-Marie", "Ann-Marie (3)"},
        {"O\u2019Brien", "O\u2019Brien"},
        {"José María", "José María"},
        {"Nguyễn Văn An", "Nguyễn Văn An"},
        {"Łukasz", "Łukasz"},
        {"Ирина", "Ирина"},
        {"Δήμητρα", "Δήμητρα"},
        {"Zoe", "Zoe"},
        {"Zoë", "Zoë"},
        {"Ann", "Ann"},
        {"ann", "ann (2)"},
    };
    for (const auto& [wanted, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(wanted));
        const std::string& nickname = Member(wanted).LocalPlayer().nickname;
        EXPECT_EQ(nickname, shown);
        EXPECT_THAT(undrawn(nickname), IsEmpty());
    }
}

TEST_F(PublicPort, ARoomIsNamedOnlyInLettersThatTheGameDraws) {
    // The room list shows the name to every player: a client made by hand is refused what the game would not send.
    Served served({}, Served::Still);
    const struct {
        std::string name;
        bool opened;
    } cases[] = {{"\u3055\u304f\u3089's Room", false},
                 {"Ann\u2013Marie's Room", false},
                 {"Ann\u0007", false},
                 {"sakura's Room", true},
                 {"\u0418\u0440\u0438\u043d\u0430's Room", true},
                 {"Zo\u00eb's Room 42", true}};
    PeerId peer = 0;
    for (const auto& [name, opened] : cases) {
        SCOPED_TRACE(testing::PrintToString(name));
        const size_t rooms = served.service.RoomCount();
        served.service.OnConnected(++peer, Protocol::kVersion);
        served.From(peer, Wire::Hello{"Ann", peer});
        served.From(peer, Wire::Enter{Wire::Enter::Mode::Create, name, {.maxPlayers = 8}});
        EXPECT_EQ(served.service.RoomCount(), rooms + opened);
    }
}

TEST_F(PublicPort, NoMemberGoesByTheVoiceOfTheGame) {
    Peer& early = Member("System");
    Peer& game = Member("Ann");
    Peer& late = Member("\u0405YSTEM");  // with a Cyrillic S
    game.SetNickname("system");
    Settle(game);
    for (const Peer* member : {&early, &game, &late}) {
        std::vector<std::string> seen;
        for (const NetPlayer& player : member->Players()) seen.push_back(player.nickname);
        EXPECT_THAT(seen, ElementsAre("System (2)", "system (4)", "\u0405YSTEM (3)"));
    }
}

TEST_F(PublicPort, AMemberThatSendsCreationsCallsOrPropertyWritesTooFastIsDropped) {
    constexpr ServerLimits::Rate kRate{10, 20};
    StartServer({.creates = kRate, .calls = kRate, .streams = kRate, .propertyWrites = kRate});
    Peer& ann = Member("Ann");
    int eve = 1;
    const auto view = [&](int n) { return eve * Protocol::kViewsPerActor + n; };
    const struct {
        const char* what;
        std::function<Bytes(int)> message;
    } kinds[] = {
        {"creates",
         [&](int n) {
             return Wire::EncodeRequest(Wire::Create{view(n), eve});
         }},
        {"calls",
         [&](int) {
             return Wire::EncodeRequest(Wire::Call{1, "Chat"});
         }},
        {"property writes",
         [&](int n) {
             return Wire::EncodeRequest(Wire::SetProperties{eve, {{"n", n}}});
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        ++eve;
        EXPECT_EQ(Intrude([&](const Sender& send) {
                      for (int n = 1; n <= 40; ++n) send(kind.message(n));
                  }),
                  DisconnectCause::Misbehaved);
    }
    // As many as may come at once, and then at the rate, is honest.
    Peer& bob = Member("Bob");
    for (int n = 1; n <= 20; ++n) bob.Create(n);
    Settle(bob);
    for (int second = 0; second < 3; ++second) {
        for (int n = 0; n < 8; ++n) bob.Call(1, "Chat", To::Others);
        Settle(bob);
        const double later = SteadySeconds() + 1;
        Until([&] { return SteadySeconds() > later; });
    }
    EXPECT_TRUE(bob.InRoom());
    EXPECT_EQ(ann.Players().size(), 2u);
}

TEST_F(PublicPort, StreamsPastTheirRateAreNotPassedOnButCostTheMemberNothingElse) {
    Served served({.streams = {10, 20}}, Served::Still);
    const PeerId ann = 1, eve = 2;
    served.Join(ann);
    served.Join(eve);
    const int car = 2 * Protocol::kViewsPerActor;
    served.From(eve, Wire::Create{car, 2});
    const auto stream = [&](double now, int batches) {
        served.service.Advance(now);
        for (int n = 0; n < batches; ++n) served.From(eve, Wire::Streams{{{car}}});
    };

    stream(0, 40);
    EXPECT_EQ(served.streamsTo[ann], 20) << "as many as may come at once";
    stream(1, 40);
    EXPECT_EQ(served.streamsTo[ann], 30) << "and then the rate, which the shed ones took no share of";
    for (double second = 2; second < 70; ++second) stream(second, 5);
    EXPECT_EQ(served.streamsTo[ann], 370) << "an honest rate passes whole";
    stream(70, 40);
    EXPECT_EQ(served.streamsTo[ann], 390);

    EXPECT_THAT(served.closed, IsEmpty());
    EXPECT_EQ(served.service.ClientCount(), 2u);
    EXPECT_THAT(served.Logged("streams"), ElementsAre(HasSubstr("(\"Player 2\") sent streams too fast"),
                                                      HasSubstr("(\"Player 2\") sent streams too fast")))
        << "one line a minute at most";
}

TEST_F(PublicPort, ABurstOfStreamsIsPastItsRateThoughItsHostIsServedAfterIt) {
    // Each message sent costs 1 ms of the server's time, and the host's share is 20 ms a second: a burst of 40 batches
    // is held behind its first few and served over some two seconds, in which the rate alone would let 18 more pass.
    Served served({.streams = {10, 20}, .hostWork = {0.01, 1}}, Served::Work);
    const PeerId ann = 1, eve = 2;
    served.Join(ann);
    served.Join(eve);
    const int car = 2 * Protocol::kViewsPerActor;
    served.From(eve, Wire::Create{car, 2});
    for (double now = 0; now < 10; now += 0.01) served.service.Advance(now);
    ASSERT_EQ(served.service.HeldCount(), 0u);

    for (int n = 0; n < 40; ++n) served.From(eve, Wire::Streams{{{car}}});
    EXPECT_GT(served.service.HeldCount(), 30u);
    for (double now = 10; now < 15; now += 0.01) served.service.Advance(now);
    EXPECT_EQ(served.service.HeldCount(), 0u);
    EXPECT_EQ(served.streamsTo[ann], 20) << "as many as may come at once, of those that came at once";
    EXPECT_THAT(served.closed, IsEmpty());
    EXPECT_THAT(served.Logged("streams"), ElementsAre(HasSubstr("(\"Player 2\") sent streams too fast")));
}

TEST_F(PublicPort, StreamsThatCostMoreToPassOnThanTheBusiestHonestPlayAreShed) {
    // How many of a master's batches another member gets: sent for 20 s, and then so many at once after a stall.
    constexpr double kSeconds = 20;
    // The streams' share is charged by fixed costs, so the server's own time is left out: a slower build spends more
    // of it on the ledgers than a release build would, and would drop the master for that.
    const auto passedOn = [](PeerId members, double perSecond, const Wire::Streams& batch, int atOnce) {
        Served served({}, Served::Still);
        for (PeerId peer = 1; peer <= members; ++peer) served.Join(peer);
        served.From(1, Wire::Create{Protocol::kViewsPerActor, 1});
        for (int n = 0; n < kSeconds * perSecond; ++n) {
            served.service.Advance(n / perSecond);
            served.From(1, batch);
        }
        served.service.Advance(kSeconds + 10);
        for (int n = 0; n < atOnce; ++n) served.From(1, batch);
        // What its host held meanwhile is served as its share comes back.
        for (double now = kSeconds + 10; now < kSeconds + 15; now += 0.01) served.service.Advance(now);
        EXPECT_THAT(served.closed, IsEmpty()) << "nobody is dropped for streams";
        return served.streamsTo[2];
    };
    // The busiest honest play: a master of 100 cars in a room of 20, with ten cars' states to a batch.
    const Wire::Streams honest{std::vector(10, Wire::StreamFrame{Protocol::kViewsPerActor, 0, Bytes(110)})};
    EXPECT_EQ(passedOn(20, 300, honest, 1000), kSeconds * 300 + 1000);

    // A stranger's batches of 30 KB, 30 a second and so within the byte rate, to the 30 others of a room of 31.
    const Wire::Streams heavy{std::vector(30, Wire::StreamFrame{Protocol::kViewsPerActor, 0, Bytes(1000)})};
    const ServerLimits limits;
    const double each = 30 * (limits.streamed.perMessage + limits.streamed.perByte * 30'000);
    const double share = limits.streamWork.atOnce + kSeconds * limits.streamWork.perSecond;
    EXPECT_NEAR(passedOn(31, 30, heavy, 0), share / each, 15) << "of " << kSeconds * 30;
}

TEST_F(PublicPort, AStallShortOfTheTimeOutDropsNobodyWhileAFloodIsStillDropped) {
    Served served({});
    const PeerId master = 1, racer = 2, intruder = 3;
    served.Join(master);
    served.Join(racer);
    int cars = 0;
    const auto newCar = [&] { return Wire::Create{Protocol::kViewsPerActor + ++cars, 1}; };
    for (int car = 0; car < 70; ++car) served.From(master, newCar());

    // The heaviest master that has been measured, at the densest traffic in a race: 168 stream batches a second, 8
    // calls, 3 new traffic cars, and the property writes of a racer, 8 a second. After the stall, all that waited
    // comes at once, and the master sends a joiner the states of its 70 cars.
    const auto play = [&](double from, double to, std::optional<double> arrival) {
        constexpr int kFrameRate = 60;
        for (int frame = from * kFrameRate; frame < to * kFrameRate; ++frame) {
            served.service.Advance(arrival.value_or(double(frame) / kFrameRate));
            const auto due = [&](int perSecond) {
                return (frame + 1) * perSecond / kFrameRate - frame * perSecond / kFrameRate;
            };
            for (int n = due(168); n > 0; --n) served.From(master, Wire::Streams{{{1, 0, Bytes(1100)}}});
            for (int n = due(8); n > 0; --n) served.From(master, Wire::Call{1, "RPC_Hit", {}, To::Others});
            for (int n = due(3); n > 0; --n) served.From(master, newCar());
            for (PeerId writer : {master, racer})
                for (int n = due(8); n > 0; --n)
                    served.From(writer, Wire::SetProperties{int(writer), {{"lap", frame}}});
        }
    };
    constexpr double kStall = 9.9;
    play(0, 5, {});
    play(5, 5 + kStall, 5 + kStall);
    for (int car = 0; car < 70; ++car) served.From(master, Wire::Call{1, "RPC_State", {}, To::Player, 3});
    play(5 + kStall, 20, {});
    EXPECT_THAT(served.closed, IsEmpty());
    EXPECT_THAT(served.Logged("streams too fast"), ElementsAre(HasSubstr("Player 1")));

    // A member made by hand that sends 1,000 creations and 10,000 calls in 5 s goes as soon as it did before.
    served.Join(intruder);
    const int firstView = 3 * Protocol::kViewsPerActor;
    int created = 0, called = 0;
    for (double now = 20; served.closed.empty() && now < 25; now += 1.0 / 60) {
        served.service.Advance(now);
        for (; created < 1000 * (now - 20) / 5; ++created)
            served.From(intruder, Wire::Create{firstView + 1 + created, 3});
        for (; called < 10'000 * (now - 20) / 5; ++called) served.From(intruder, Wire::Call{1, "Chat"});
    }
    EXPECT_THAT(served.closed, ElementsAre(intruder));
    EXPECT_THAT(served.Logged("dropped"), ElementsAre(HasSubstr("sent calls too fast")));
    EXPECT_LE(called, 700) << "some 0.33 s of it";
}

TEST_F(PublicPort, AMemberWhoseRequestsTakeTooMuchOfTheServersTimeIsDroppedWhateverTheirKind) {
    // In a room of 31 with long names that differ only in case, a rename is compared with each and told to all.
    Served served({});
    const auto name = [](int n) {
        std::string name(60, 'a');
        for (int bit = 0; bit < 5; ++bit)
            if (n & (1 << bit)) name[bit] = 'A';
        return name;
    };
    for (PeerId peer = 1; peer <= 31; ++peer) served.Join(peer, name(int(peer)));
    const PeerId flooder = 31, honest = 30;
    int renames = 0;
    for (double now = 0; now < 10 && !served.IsClosed(flooder); now += 1.0 / 60) {
        served.service.Advance(now);
        for (int n = 0; n < 2000 / 60; ++n) served.From(flooder, Wire::Rename{name(++renames % 31)});
        if (int(now * 60) % 600 == 0) served.From(honest, Wire::Rename{name(renames % 31)});
    }
    EXPECT_THAT(served.closed, ElementsAre(flooder));
    EXPECT_THAT(served.Logged("dropped"), ElementsAre(HasSubstr("took too much of the server's time")));
    EXPECT_LT(renames, 2000 * 10) << "some 1,900 a second pass the bound on messages";
}

TEST_F(PublicPort, AFloodOfHandOffsIsDroppedForTheNoticesItCausesWhileAnHonestRateIsNot) {
    // In a room of 31, each hand-off is told to the 30 others: sending those costs the server far more than the service
    // spends on the request.
    for (const double perSecond : {2000.0, 20.0}) {
        Served served({});
        for (PeerId peer = 1; peer <= 31; ++peer) served.Join(peer);
        const int view = Protocol::kViewsPerActor + 1;
        served.From(1, Wire::Create{view, 1, true, "Player Vehicles/Hatchback"});
        int handed = 0;
        for (double now = 0; now < 10 && served.closed.empty(); now += 1.0 / 60) {
            served.service.Advance(now);
            for (; handed < perSecond * now; ++handed) {
                served.From(1, Wire::SetOwner{view, 2});
                served.From(2, Wire::SetOwner{view, 1});
            }
        }
        if (perSecond > 1000) {
            EXPECT_THAT(served.closed, Not(IsEmpty())) << "each of the two sent " << handed;
            EXPECT_THAT(served.Logged("dropped"), Each(HasSubstr("took too much of the server's time")));
        } else
            EXPECT_THAT(served.closed, IsEmpty()) << perSecond << " a second";
    }
}

TEST_F(PublicPort, HandOffsPacedByTheirEchoAreChargedWhatTheirNoticesCostToSend) {
    // Two members of a room of 30 hand an object to and fro, each as soon as the server's word that it holds it comes,
    // so that each hand-off is told to the 29 others in a datagram of its own: that costs the server several times the
    // fixed costs of its notices.
    constexpr int kMembers = 30;
    Transport crowd({.maxPeers = kMembers, .maxQueued = 64 << 20});
    std::vector<PeerId> peers;
    for (int i = 0; i < kMembers; ++i) peers.push_back(crowd.Connect(server->Address()));
    const auto send = [&](int member, const Wire::Request& request) {
        crowd.Send(peers[member], Wire::EncodeRequest(request), Delivery::Reliable);
    };
    const auto memberOf = [&](PeerId peer) { return int(std::ranges::find(peers, peer) - peers.begin()); };
    const int view = Protocol::kViewsPerActor + 1;
    int connected = 0, entered = 0, handed = 0;
    std::map<int, DisconnectCause> closed;
    std::vector<TransportEvent> events;
    const bool over = Until(
        [&] {
            crowd.Flush();
            events.clear();
            crowd.Poll(events);
            for (const TransportEvent& event : events) {
                const int member = memberOf(event.peer);
                if (event.kind == TransportEvent::Kind::Closed) closed[member] = event.cause;
                if (event.kind == TransportEvent::Kind::Connected && ++connected == kMembers) {
                    // One at a time, so that the first is master.
                    send(0, Wire::Hello{"Player 0", 1});
                    send(0, Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Room", {.maxPlayers = kMembers}});
                }
                if (event.kind != TransportEvent::Kind::Received) continue;
                const auto notice = Wire::DecodeNotice(event.bytes);
                if (notice && std::holds_alternative<Wire::Entered>(*notice) && ++entered < kMembers) {
                    send(entered, Wire::Hello{fmt::format("Player {}", entered), uint64_t(entered + 1)});
                    send(entered, Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Room", {.maxPlayers = kMembers}});
                } else if (notice && std::holds_alternative<Wire::Entered>(*notice)) {
                    send(0, Wire::Create{view, 1, true, "Player Vehicles/Hatchback"});
                    send(0, Wire::SetOwner{view, 2});
                }
                const auto* owner = notice ? std::get_if<Wire::SetOwner>(&*notice) : nullptr;
                if (owner && member < 2 && owner->owner == member + 1) {
                    send(member, Wire::SetOwner{view, 2 - member});
                    ++handed;
                }
            }
            return closed.contains(0) || closed.contains(1);
        },
        60);
    ASSERT_TRUE(over) << "after " << handed << " hand-offs";
    for (const auto& [member, cause] : closed) {
        EXPECT_LT(member, 2) << "only the two that hand it on";
        EXPECT_EQ(cause, DisconnectCause::Misbehaved);
    }
    // Natively 1,700-2,300 hand-offs come before; each costs the server as many times more in a slower build, and
    // under the emulator 900 came.
    EXPECT_GT(handed, 1000 / Drive::Slowness()) << "not before it has cost more than their share";
}

TEST_F(PublicPort, AMemberThatComesBackOnANewConnectionOwesWhatItDid) {
    // Each message sent costs 1 ms of the server's time; the bound is 10 ms a second, and 50 ms at once. Its host's
    // requests are not held, so that its own bound is what is tried.
    Served served({.work = {0.01, 0.05}, .hostHeldPast = 1}, Served::Work);
    served.Join(1, "Ann", "10.0.0.1:5000");
    served.Join(2, "Eve", "10.0.0.2:5000");
    for (int n = 0; n < 300 && !served.IsClosed(2); ++n)
        served.From(2, Wire::Call{1, "Chat", {}, To::Others});  // each sent to one other
    EXPECT_THAT(served.closed, ElementsAre(2));

    served.Join(3, "Eve", "10.0.0.2:5001");
    served.From(3, Wire::Call{1, "Chat", {}, To::Others});
    served.Join(4, "Bob", "10.0.0.3:5000");
    served.From(4, Wire::Call{1, "Chat", {}, To::Others});
    EXPECT_THAT(served.closed, ElementsAre(2, 3)) << "a client of another host owes nothing";

    served.service.Advance(10);  // time enough to pay
    served.Join(5, "Eve", "10.0.0.2:5002");
    served.From(5, Wire::Call{1, "Chat", {}, To::Others});
    EXPECT_THAT(served.closed, ElementsAre(2, 3));
}

TEST_F(PublicPort, AHostPastItsShareIsHeldToItAtEveryMomentAndItsFloodersGoWhileItsHouseholdStays) {
    // Each message sent costs 1 ms of the server's time. A client may take 10 ms a second, and a host 30 whatever its
    // number of clients.
    const ServerLimits limits{.work = {0.01, 0.05}, .hostWork = {0.03, 0.1}, .hostWorkPerClient = 0};
    Served served(limits, Served::Work);
    const auto greet = [&](PeerId peer, const std::string& host) {
        served.service.OnConnected(peer, Protocol::kVersion, fmt::format("{}:{}", host, 5000 + peer));
        served.From(peer, Wire::Hello{fmt::format("Player {}", peer), peer});
    };
    // Eight flooders behind one address, each within its own share and each costlier than the next, 62 ms a second
    // together; a household of three beside them; and a player of another host who pings as often as the costliest.
    std::map<PeerId, double> pingsPerSecond;
    for (PeerId flooder = 1; flooder <= 8; ++flooder) pingsPerSecond[flooder] = 10 - 0.5 * double(flooder);
    for (PeerId member = 9; member <= 11; ++member) pingsPerSecond[member] = 0.5;
    pingsPerSecond[12] = 9.5;
    for (const auto& [peer, rate] : pingsPerSecond) greet(peer, peer == 12 ? "10.0.0.2" : "10.0.0.1");
    // Their greetings put the host past what it may owe: a client that goes takes what it held with it, however short.
    served.service.OnConnected(13, Protocol::kVersion, "10.0.0.1:5013");
    served.service.OnReceived(13, {});
    served.service.OnClosed(13);
    std::map<PeerId, int> pinged;
    const auto answeredOnHost = [&] {
        int answers = 0;
        for (PeerId peer = 1; peer <= 11; ++peer) answers += served.streamsTo[peer];
        return answers;
    };
    // Its greetings, and a pong of about 1 ms that may start while it owes a little less than it may.
    const double atOnce = 11 + 1e3 * limits.hostHeldPast + 1;
    // The household's three ping at one moment; each pass pays back 0.3 ms of the host's 30 ms a second, and a pong
    // costs 1 ms, so the last waits some 0.1 s for the host to pay for the others, and for the pong it served before.
    constexpr double kHouseholdWait = 0.15;
    const double longest = limits.hostHeldLongest;
    int answeredMeanwhile = 0;
    for (double now = 0; now < 25; now += 0.01) {
        served.service.Advance(now);
        if (now < longest) answeredMeanwhile = answeredOnHost();
        for (const auto& [peer, rate] : pingsPerSecond)
            for (; !served.IsClosed(peer) && pinged[peer] < rate * now; ++pinged[peer]) served.From(peer, Wire::Ping{});
        ASSERT_EQ(served.streamsTo[12], pinged[12]) << "another host's pings are answered at once, at " << now << " s";
        // The household asks less than an even part of its host's share: its pings wait only for the host to pay
        // for what it served last, not behind what the flooders hold (once the greetings are paid for).
        for (PeerId member = 9; member <= 11 && now > 1; ++member) {
            const int due = int(std::ceil(pingsPerSecond[member] * (now - kHouseholdWait)));
            ASSERT_GE(served.streamsTo[member], due) << "the household's pings, at " << now << " s";
        }
        ASSERT_LE(answeredOnHost(), 1e3 * limits.hostWork.perSecond * now + atOnce) << "at " << now << " s";
    }
    EXPECT_GT(answeredMeanwhile, longest * 30 * 0.9) << "the host's share is used while the flooders are there";

    // Its clients are served alike, so the household's pings at once; each flooder asks more than an even part of the
    // host's share, and so has had requests held without a break: once for long enough, it goes.
    EXPECT_THAT(served.closed, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8)) << "the household stays";
    EXPECT_THAT(served.Logged("dropped"),
                Each(HasSubstr("asked furthest beyond its part of a host that took too much of the server's time")));
    EXPECT_THAT(served.Logged("dropped"), testing::SizeIs(served.closed.size()));

    // Once it has paid, it is welcome again.
    // Those that stay have waited alike, and so have more held than the first four had.
    for (double now = 25; now < 35; now += 0.01) served.service.Advance(now);
    greet(22, "10.0.0.1");
    served.From(22, Wire::Ping{});
    EXPECT_FALSE(served.IsClosed(22));
    EXPECT_EQ(served.streamsTo[22], 1);
}

TEST_F(PublicPort, AHostThatOpensConnectionsInALoopIsTurnedAwayWhileASchoolThatStartsTogetherIsNot) {
    Served served({});
    const ServerLimits& limits = {};
    PeerId peer = 0;
    // A school whose games all start at once, and each comes back once after a time-out.
    const auto join = [&](const std::string& host) {
        ++peer;
        served.Join(peer, "", fmt::format("{}:{}", host, peer));
    };
    // What a host past its share sends waits for the passes of the server that serve it.
    double now = 0;
    const auto runUntil = [&](double until) {
        for (; now < until; now += 0.02) served.service.Advance(now);
    };
    for (int pupil = 0; pupil < 32; ++pupil) join("10.0.0.1");
    runUntil(15);
    for (PeerId pupil = 1; pupil <= 32; ++pupil) served.service.OnClosed(pupil);
    for (int pupil = 0; pupil < 32; ++pupil) join("10.0.0.1");
    runUntil(20);
    EXPECT_THAT(served.closed, IsEmpty());
    EXPECT_EQ(served.service.ClientCount(), 32u);

    // A loop of connections that go at once, 1,000 in a second.
    const PeerId firstLooped = peer + 1;
    for (int loop = 0; loop < 1000; ++loop) {
        served.service.Advance(now + loop / 1000.0);
        ++peer;
        served.service.OnConnected(peer, Protocol::kVersion, fmt::format("10.0.0.2:{}", peer));
        served.service.OnClosed(peer);
    }
    const auto turnedAway = std::ranges::count_if(served.closed, [&](PeerId closed) { return closed >= firstLooped; });
    EXPECT_NEAR(turnedAway, 1000 - limits.hostConnections.atOnce - limits.hostConnections.perSecond, 2);

    // Another host is welcome meanwhile, and the looping one once its connections are paid for.
    join("10.0.0.3");
    EXPECT_FALSE(served.IsClosed(peer));
    runUntil(60);
    join("10.0.0.2");
    EXPECT_FALSE(served.IsClosed(peer));
}

TEST_F(PublicPort, AHouseholdBehindOneAddressAtTheBusiestHonestRatesStays) {
    // Twelve players behind one address in one room: a master of 100 cars sends ten cars' states to a batch 300 times
    // a second, 60 calls and a property write twice a second; each other player streams its car 30 times a second,
    // calls 8 times and writes its properties 8 times. Every few seconds a joiner is sent the states of 70 cars at
    // once.
    constexpr int kPlayers = 12;
    std::vector<Peer*> household;
    for (int i = 0; i < kPlayers; ++i) household.push_back(&Member(fmt::format("Player {}", i)));
    Peer& master = *household[0];
    for (Peer* player : household) player->Create(1);
    const Wire::Streams batch{std::vector(10, Wire::StreamFrame{master.View(1), 0, Bytes(110)})};
    int frames = 0;
    const double start = SteadySeconds();
    Until([&] {
        for (const int frame = int((SteadySeconds() - start) * 60); frames < frame; ++frames) {
            for (int n = 0; n < 5; ++n) master.SendToRoom(batch);
            master.Call(1, "RPC_TriggerBustingRPC", To::All);
            if (frames % 30 == 0) master.SetPlayerProperties({{"score", frames}});
            if (frames % 240 == 0)
                for (int car = 0; car < 70; ++car) master.Call(1, "RPC_State", To::Player, {std::string(400, 'x')}, 2);
            for (Peer* player : household) {
                if (player == &master) continue;
                if (frames % 2 == 0) player->SendToRoom(Wire::Streams{{{player->View(1), 0, Bytes(400)}}});
                if (frames % 8 == 0) player->Call(1, "RPC_Hit", To::Others);
                if (frames % 8 == 4) player->SetPlayerProperties({{"lap", frames}});
            }
        }
        return SteadySeconds() - start > 8;
    });
    for (Peer* player : household) EXPECT_TRUE(player->InRoom()) << player->LocalPlayer().nickname;
}

TEST_F(PublicPort, TheLogGrowsSlowlyWhateverStrangersSend) {
    Served served({});
    served.Join(1, "Ann", "10.0.0.1:5000");
    const std::string garbage(32'000, '\xff');
    PeerId peer = 1;
    const auto connect = [&](const std::string& address, const Wire::Request& greeting) {
        served.service.OnConnected(++peer, Protocol::kVersion, address);
        served.From(peer, greeting);
    };
    // Greetings with a name that is long and not text, from a client that comes back at once each time for 20 s,
    // and a member that leaves and enters a room with such a name over and over.
    served.Join(2, std::string(60, '\xfe'), "10.0.0.3:5000");
    peer = 2;
    for (double now = 0; now < 20; now += 0.01) {
        served.service.Advance(now);
        connect("10.0.0.2:5000", Wire::Hello{garbage});
        served.service.OnClosed(peer);
        if (int(now * 100) % 10 > 0) continue;  // ten times a second, within the bound on bytes
        served.From(2, Wire::Leave{});
        served.From(2, Wire::Enter{Wire::Enter::Mode::JoinOrCreate, std::string(128, '\xfd')});
    }
    size_t bytes = 0;
    for (const std::string& line : served.log) {
        EXPECT_LE(line.size(), 400u) << line;
        bytes += line.size();
    }
    EXPECT_LE(served.log.size(), 2 * (100 + 20 / 5) + 10);
    EXPECT_LE(bytes, 60'000u);
    EXPECT_THAT(served.Logged("left out"), Contains(HasSubstr("from 10.0.0.2")));

    // Another host's lines are still written.
    served.Join(++peer, "Bob", "10.0.0.4:5000");
    EXPECT_THAT(served.log.back(), HasSubstr("\"Bob\" joined"));
}

TEST_F(PublicPort, NoMemberIsDroppedForWhatOthersSendIt) {
    Peer& ann = Member("Ann");
    Peer& bob = Member("Bob");
    const int annAs = ann.LocalActor(), bobAs = bob.LocalActor();
    // Six members made by hand, each sending calls of that size to the others or to Bob alone, at just under the bytes
    // a second that a client may send, while Ann and Bob read what comes as a game does, once a frame. Unbounded, more
    // came to each than it could read, and the transport closed them.
    const ServerLimits limits;
    constexpr double kSeconds = 6;
    const struct {
        const char* what;
        size_t size;
        To target;
        size_t dropped;  ///< of the flooders, at least
    } floods[] = {
        {"calls larger than the game sends", 30'000, To::Others, 6},
        {"calls as large as may be", limits.callBytes - 100, To::Others, 1},
        {"calls aimed at Bob", limits.callBytes - 100, To::Player, 1},
    };
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.what);
        std::list<Intruder> flooders;
        for (int n = 0; n < 6; ++n) flooders.emplace_back(server->Address(), "Flooder").Enter("Room");
        const double perSecond = 0.95 * limits.bytesPerSecond / flood.size;
        ann.calls.clear();
        bob.calls.clear();
        const NetValues arguments{std::string(flood.size, 'x')};
        const double start = SteadySeconds();
        int sent = 0;
        for (int frame = 0; SteadySeconds() < start + kSeconds; ++frame) {
            for (; sent < (SteadySeconds() - start) * perSecond; ++sent)
                for (Intruder& flooder : flooders)
                    if (flooder.InRoom()) flooder.Call(1, "RPC_ReceiveChatMessage", arguments, flood.target, bobAs);
            for (Intruder& flooder : flooders) flooder.Pump();
            Frame();
            ann.Update();
            bob.Update();
            for (const double next = start + (frame + 1) / 60.0; SteadySeconds() < next;) {
                for (Intruder& flooder : flooders) flooder.Pump();
                usleep(500);
            }
        }
        EXPECT_TRUE(ann.InRoom() && bob.InRoom());
        EXPECT_EQ(ann.LocalActor(), annAs);
        EXPECT_EQ(bob.LocalActor(), bobAs);
        EXPECT_THAT(ann.lines, Not(Contains(HasSubstr("disconnected"))));
        EXPECT_THAT(bob.lines, Not(Contains(HasSubstr("disconnected"))));
        // What was passed on to each stayed within the bound, and some of the flooders paid for it. Each sender may
        // pass a message beyond it.
        const double most = (kSeconds * limits.relayed.perSecond + limits.relayed.atOnce) / (flood.size + 160) + 8;
        EXPECT_LE(ann.calls.size(), most);
        EXPECT_LE(bob.calls.size(), most);
        const auto dropped = std::ranges::count_if(flooders, [](const Intruder& flooder) {
            return flooder.LastDisconnectCause() == DisconnectCause::Misbehaved;
        });
        EXPECT_GE(size_t(dropped), flood.dropped);
        if (HasFailure()) return;
        for (Intruder& flooder : flooders) flooder.Disconnect(), flooder.Pump();
        Until([&] { return ann.Players().size() == 2 && bob.Players().size() == 2; });
    }
}

TEST_F(PublicPort, WhoeverSendsAMemberMoreThanItCanTakePaysAndTheOthersPassWhole) {
    // For 10 s, an honest master sends 180 batches of 1.1 KB and 60 calls a second, more than the heaviest measured at
    // the densest traffic, while six strangers each send 60 calls or batches of 16 KB a second to all. Ann reads
    // nothing here, and so what waits for her drains at the bound's rate.
    const ServerLimits limits;
    constexpr double kSeconds = 10;
    constexpr PeerId kMaster = 1, kAnn = 2, kStrangers = 6;
    for (const bool streams : {false, true}) {
        SCOPED_TRACE(streams ? "streams" : "calls");
        Served served(limits);
        // Each stranger from a host of its own, so that what a slower build holds of their floods is theirs alone. Each
        // is in before the next comes, though a slower build held it, so that it is the actor of its number.
        double now = 0;
        for (PeerId peer = 1; peer <= 2 + kStrangers; ++peer) {
            served.Join(peer, "", peer > kAnn ? fmt::format("10.0.0.{}:5000", peer) : "local:0");
            served.From(peer, Wire::Create{int(peer) * Protocol::kViewsPerActor, int(peer)});
            for (const double end = now + 1; served.service.HeldCount() > 0 && now < end; now += 0.02)
                served.service.Advance(now);
        }
        const Wire::Streams batch{{{Protocol::kViewsPerActor, 0, Bytes(1100)}}};
        const double start = now;
        for (int frame = 0; frame < kSeconds * 60; ++frame) {
            served.service.Advance(start + frame / 60.0);
            for (int n = 0; n < 3; ++n) served.From(kMaster, batch);
            served.From(kMaster, Wire::Call{1, "RPC_Hit", {}, To::Others});
            for (PeerId stranger = 3; stranger <= 2 + kStrangers; ++stranger) {
                const int view = int(stranger) * Protocol::kViewsPerActor;
                if (streams)
                    served.From(stranger, Wire::Streams{std::vector(16, Wire::StreamFrame{view, 0, Bytes(1000)})});
                else
                    served.From(stranger, Wire::Call{view, "Chat", {std::string(limits.callBytes - 100, 'x')}});
            }
        }
        // What their hosts had to hold, as in a slower build, is served in the passes that follow.
        for (now = start + kSeconds; now < start + kSeconds + 5; now += 0.02) served.service.Advance(now);
        EXPECT_FALSE(served.IsClosed(kMaster) || served.IsClosed(kAnn));
        EXPECT_LE(served.bytesTo[kAnn],
                  kSeconds * limits.relayed.perSecond + limits.relayed.atOnce + (1 + kStrangers) * limits.callBytes);
        EXPECT_EQ(served.streamedFrom[std::pair(kAnn, 1)], kSeconds * 180);
        EXPECT_EQ(served.calledFrom[std::pair(kAnn, 1)], kSeconds * 60);
        if (streams) {
            EXPECT_THAT(served.closed, IsEmpty()) << "streams are shed, and their senders stay";
            EXPECT_THAT(served.Logged("more streams than a member could take"), Not(IsEmpty()));
        } else {
            EXPECT_GE(served.closed.size(), kStrangers - 2) << "until what the others send fits";
            EXPECT_THAT(served.Logged("dropped"), Each(HasSubstr("passed on more than client")));
        }
    }
}

TEST_F(PublicPort, APeerThatReadsNothingIsClosedBeforeItsQueueGrowsWithoutEnd) {
    Transport sender({.listenOn = NetAddress{.port = 0}, .timeout = 1000, .maxQueued = 100'000}), deaf({});
    deaf.Connect({.port = sender.Port()});
    std::vector<TransportEvent> events, ignored;
    Until([&] { return deaf.Poll(ignored), sender.Poll(events), !events.empty(); });
    for (int i = 0; i < 200; ++i) sender.Send(events.at(0).peer, Bytes(1000), Delivery::Reliable);
    Until([&] { return sender.Poll(events), sender.PeerCount() == 0; });
    EXPECT_TRUE(events.back().kind == TransportEvent::Kind::Closed && events.back().fellBehind) << "which it says";
}

TEST_F(PublicPort, AHostThatIsTurnedAwayIsToldWhenToComeBackButItsConnectionsStay) {
    // Turning a connection away after the transport has made it costs as much as making it: a loop of them took a
    // third of a core. So the datagrams that would open one are answered as they come, and no connection is made.
    Transport listener({.listenOn = NetAddress{"127.0.0.1", 0}, .maxPeers = 4}), member({}), newcomer({});
    const NetAddress address{"127.0.0.1", listener.Port()};
    member.Connect(address);
    std::vector<TransportEvent> heard, told, ignored;
    const auto pump = [&] {
        member.Poll(ignored);
        newcomer.Poll(told);
        listener.Poll(heard);
    };
    Until([&] { return pump(), !heard.empty(); });
    ASSERT_EQ(heard.at(0).kind, TransportEvent::Kind::Connected);
    const PeerId staying = heard.at(0).peer;
    heard.clear();

    constexpr double kTurnedAway = 2.5;
    listener.TurnAway("127.0.0.1", kTurnedAway);
    const double start = SteadySeconds();
    newcomer.Connect(address);
    member.Send(1, Bytes{42}, Delivery::Reliable);
    ASSERT_TRUE(Until([&] { return pump(), !told.empty() && !heard.empty(); }, 5));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, TransportEvent::Kind::Closed);
    EXPECT_EQ(told[0].cause, DisconnectCause::ServerBusy);
    const double waited = SteadySeconds() - start;
    EXPECT_LT(waited, 1.5) << "as it asks again, half a second later";
    EXPECT_GE(told[0].retryIn, kTurnedAway - waited) << "the seconds left, rounded up";
    EXPECT_LE(told[0].retryIn, std::ceil(kTurnedAway));
    EXPECT_THAT(heard, ElementsAre(testing::Field(&TransportEvent::peer, staying))) << "only what its member sent";
    EXPECT_EQ(heard.at(0).kind, TransportEvent::Kind::Received);
    EXPECT_EQ(listener.PeerCount(), 1u) << "no connection was made for the newcomer";

    // Once the time is up, it is taken.
    Until([&] { return pump(), SteadySeconds() > start + kTurnedAway; });
    told.clear();
    newcomer.Connect(address);
    EXPECT_TRUE(Until([&] { return pump(), heard.back().kind == TransportEvent::Kind::Connected; }, 5));
    EXPECT_THAT(told, Not(Contains(testing::Field(&TransportEvent::kind, TransportEvent::Kind::Closed))));
}

TEST_F(PublicPort, WhatAMutedPeerSendsWaitsOnItsSideWhileWhatIsSentToItGoesOn) {
    Transport listener({.listenOn = NetAddress{"127.0.0.1", 0}, .maxPeers = 4}), member({});
    const PeerId server = member.Connect({"127.0.0.1", listener.Port()});
    std::vector<TransportEvent> heard, got;
    const auto pump = [&] {
        member.Poll(got);
        listener.Poll(heard);
    };
    Until([&] { return pump(), !heard.empty() && !got.empty(); });
    const PeerId peer = heard.at(0).peer;
    heard.clear();

    // A far larger answer than ENet sends before the first of it is acknowledged.
    listener.Mute(peer, true);
    constexpr int kMessages = 200;
    for (int n = 0; n < kMessages; ++n) {
        member.Send(server, Bytes{uint8_t(n)}, Delivery::Reliable);
        listener.Send(peer, Bytes(1000, uint8_t(n)), Delivery::Reliable);
    }
    const auto received = [](const std::vector<TransportEvent>& events) {
        return std::ranges::count(events, TransportEvent::Kind::Received, &TransportEvent::kind);
    };
    EXPECT_TRUE(Until([&] { return pump(), received(got) == kMessages; }, 5)) << "its acknowledgements are read";
    for (const double end = SteadySeconds() + 0.3; SteadySeconds() < end;) pump();
    EXPECT_EQ(received(heard), 0) << "nothing else of what it sends";

    listener.Mute(peer, false);
    ASSERT_TRUE(Until([&] { return pump(), received(heard) == kMessages; }, 5)) << "sent again once it is heard";
    for (int n = 0; n < kMessages; ++n) EXPECT_EQ(heard[n].bytes, Bytes{uint8_t(n)}) << "in order";
}

constexpr PeerId kPlayers = 20;

TEST_F(PublicPort, TheBusiestHonestPlayFitsTheBounds) {
    /// Counts what reaches the last player, and notes its actor: the joins of one host are served in turn among its
    /// clients, not in the order that they came.
    struct Counted : Outbox {
        void Send(PeerId peer, const Bytes& bytes, Delivery delivery) override {
            if (peer != kPlayers) return;
            ++(delivery == Delivery::Reliable ? messages : batches);
            if (const auto notice = Wire::DecodeNotice(bytes); notice && std::holds_alternative<Wire::Entered>(*notice))
                actor = std::get<Wire::Entered>(*notice).players.back().actor;
        }
        void Close(PeerId, DisconnectCause) override {}
        void Log(const std::string&) override {}
        int messages = 0, batches = 0, actor = 0;
    } outbox;
    // The bounds are shares of the core on which they were measured: its time is counted as a release build there
    // would spend it, as in the tests above, for a slower build, as an emulator's, takes several times as long.
    RoomService service({}, outbox, ReleaseSeconds);
    const auto send = [&](PeerId peer, const Wire::Request& request) {
        service.OnReceived(peer, Wire::EncodeRequest(request));
    };
    // Serves what the host holds, as its share comes back, and gives how long that took.
    double now = 0;
    const auto serveHeld = [&] {
        const double from = now;
        for (; service.HeldCount() > 0 && now < from + 60; now += 0.01) service.Advance(now);
        return now - from;
    };
    for (PeerId peer = 1; peer <= kPlayers; ++peer) {
        service.OnConnected(peer, Protocol::kVersion);
        send(peer, Wire::Hello{"Player", peer});
        send(peer, Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Room", {.maxPlayers = kPlayers}});
        // The master made the room before the others came, so that it is the first actor however long the first
        // requests of the program took, as they do under an emulator that translates the code as it first runs.
        if (peer == 1) serveHeld();
        for (int respawn = 0; respawn < 100; ++respawn)
            for (int n = 0; n < 4; ++n)
                send(peer, Wire::Call{1, "RPC_ReserveSpawnPosition", {1, Vec3()}, To::AllBuffered});
    }
    NetProperties statistics;
    for (int i = 0; i < 25; ++i) statistics[fmt::format("a statistic's name {}", i)] = 1.f;
    for (int car = 0; car < 100; ++car) send(1, Wire::Create{Protocol::kViewsPerActor + car, 1});

    // The largest calls of the game: the traffic's states for a joiner, for the 70 cars of the pool; the start of a
    // mission with the spawns of a full room; a chat message of 100 characters of four bytes each.
    std::vector<int> views, actors;
    for (int car = 0; car < 70; ++car) views.push_back(Protocol::kViewsPerActor + car);
    for (int actor = 0; actor < Protocol::kMaxPlayers; ++actor) actors.push_back(actor + 10'000);
    const std::vector<float> values(70, -1234.5f);
    const Wire::Call largest[] = {
        {1,
         "RPC_ReceiveTrafficState",
         {views, std::vector<bool>(70, true), values, values, values, values, values, values, values},
         To::Player,
         kPlayers},
        {1, "RPC_StartMissionWithSpawns", {10, actors, actors}},
        {1, "RPC_ReceiveChatMessage", {std::string(64, 'N'), std::string(400, 'x'), 1.f, 1.f, 1.f}}};
    for (const Wire::Call& call : largest) {
        EXPECT_LT(Wire::EncodeRequest(call).size(), ServerLimits().callBytes / 4) << call.name;
        send(1, call);
    }

    // So many joins at once take more than the host's share: they are put off, and served as it comes back, well
    // before anyone is dropped for waiting (2 s measured, and 0.9 s for what came after the stall).
    const double longest = ServerLimits().hostHeldLongest / 2;
    EXPECT_LT(serveHeld(), longest);
    EXPECT_EQ(service.ClientCount(), kPlayers);

    constexpr double kStart = 5;
    const Wire::Streams batch{std::vector(10, Wire::StreamFrame{Protocol::kViewsPerActor, 0, Bytes(110)})};
    outbox.messages = outbox.batches = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        service.Advance(kStart + frame / 60.0);
        send(1, Wire::Call{1, "RPC_TriggerBustingRPC"});
        if (frame % 30 == 0) send(1, Wire::SetProperties{1, statistics});
        for (int n = 0; n < 10 && frame % 2 == 0; ++n) send(1, batch);
    }
    // Then its link stalls for 9.5 s, and all that waited comes at once: as many batches as may, and a joiner's states.
    now = kStart + 39.5;
    service.Advance(now);
    for (int n = 0; n < ServerLimits().streams.atOnce; ++n) send(1, batch);
    Wire::Call states = largest[0];
    states.actor = outbox.actor;
    for (int n = 0; n < 70; ++n) send(1, states);
    EXPECT_LT(serveHeld(), longest);
    EXPECT_EQ(service.ClientCount(), kPlayers);
    EXPECT_EQ(outbox.batches, 30 * 300 + ServerLimits().streams.atOnce) << "each batch reached each member";
    EXPECT_EQ(outbox.messages, 60 * 30 + 60 + 70);
}

TEST_F(PublicPort, APortInUseIsAClearError) {
    EXPECT_THAT([&] { RoomServer({.address = server->Address()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(server->Address().Text() + ": Address already in use")));
}

}  // namespace
