/*
 * Runs whole room clients against a server started in the same test and compares the lines their
 * callbacks write with the exact order expected. A test acts on one peer, then waits for a line or
 * a state on the same or another peer, because results arrive only while peers are updated. Taking
 * the lines empties the record, so a later check sees just what came after. A relay set up before
 * a peer is made stands between that peer and the server, where loss and lag can be switched on,
 * while peers made earlier keep their direct link.
 */
#include <unistd.h>

#include "tests/kit/HeldPort.h"
#include "tests/online/OnlineTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using RoomClientTest = OnlineTest;
using Connection = OnlineTest;

constexpr int kSceneView = 1;

TEST_F(Connection, GoesThroughItsStatesAndReportsOnlyFromUpdates) {
    Peer& ann = NewPeer("Ann");
    EXPECT_FALSE(ann.JoinRoom("Room"));
    ASSERT_TRUE(ann.Connect());
    EXPECT_TRUE(ann.IsConnected() && !ann.IsReady());
    EXPECT_FALSE(ann.Connect());
    Await(ann, "connected");
    EXPECT_TRUE(ann.IsReady() && !ann.InRoom());

    ASSERT_TRUE(ann.CreateRoom("Room"));
    EXPECT_FALSE(ann.JoinRoom("Other"));
    EXPECT_EQ(ann.State(), ClientState::JoiningRoom);
    Await(ann, "joined");
    ASSERT_TRUE(ann.LeaveRoom());
    // LeaveRoom has already returned true, but "left" is not among the lines yet; it comes with
    // the updates that the next wait runs.
    EXPECT_THAT(ann.Take(), ElementsAre("connected", "joined"));
    Await(ann, "connected");
    EXPECT_THAT(ann.Take(), ElementsAre("left", "connected"));
    EXPECT_GT(std::min(ann.BytesSent(), ann.BytesReceived()), 0u);

    // A listener may take another off the list, and disconnect, inside a callback.
    Diary removed;
    ann.AddListener(&removed);
    // The handler first runs on "joined" and again for the lines its own Disconnect causes, so
    // both calls in it must bear repeating. The removed diary must miss even the "joined" that was
    // being delivered when it was taken off.
    ann.onLine = [&](const std::string&) {
        ann.RemoveListener(&removed);
        ann.Disconnect();
    };
    ann.CreateRoom("Room");
    Await(ann, "disconnected ByClient");
    EXPECT_THAT(ann.lines, ElementsAre("joined", "left", "disconnected ByClient"));
    EXPECT_THAT(removed.lines, IsEmpty());
    EXPECT_FALSE(ann.IsConnected() || ann.Rejoin());
}

TEST_F(Connection, NamesWhyItEnded) {
    // Ann and Bob use up both places, so the third client is refused by the server rather than by
    // a room.
    StartServer({.clients = 2});
    Peer &ann = Member("Ann"), &bob = Member("Bob"), &third = NewPeer("Third");
    third.Connect();
    Await(third, "disconnected ServerFull");

    // Bob is not the master, so his kick is refused on the spot and nothing happens to Ann.
    EXPECT_FALSE(bob.Kick(ann.LocalActor()));
    EXPECT_TRUE(ann.Kick(bob.LocalActor()));
    Await(bob, "disconnected Kicked");
    EXPECT_THAT(bob.lines, ElementsAre("joined", "left", "disconnected Kicked"));

    // Bob's departure has to reach Ann before the server goes, or the order checked below would be
    // left to chance.
    Await(ann, "Bob went");
    server.reset();
    Await(ann, "disconnected ServerClosed");
    EXPECT_THAT(ann.lines, ElementsAre("Bob went", "left", "disconnected ServerClosed"));

    // The relay drops everything, so a peer made from here on gets no answer and fails by its own
    // short time-out.
    relay.emplace(NetAddress{});
    relay->trouble.lossPercent = 100;
    Peer& unanswered = NewPeer("Unanswered");
    unanswered.settings->timeout = 0.2;
    unanswered.Connect();
    Await(unanswered, "disconnected ConnectFailed");
}

TEST_F(Connection, AnAddressThatIsTurnedAwayIsToldWhenToComeBack) {
    // One connection at once from an address, and one more each 4 s.
    StartServer({.hostConnections = {0.25, 1}});
    // Ann spends the single connection the address may open at once; Bob shares her address and
    // finds none left.
    Peer& ann = Connected("Ann");
    Peer& bob = NewPeer("Bob");
    // The first is made and turned away by the service, the next by the transport before one is made.
    for (int tries = 0; tries < 2; ++tries) {
        bob.Connect();
        Await(bob, "disconnected ServerBusy");
        bob.Take();
        EXPECT_GE(bob.RetryIn(), 1);
        EXPECT_LE(bob.RetryIn(), 2) << "the time until the host may open one more";
    }
    // Refusing further connections from an address must not cost it the one already open.
    EXPECT_TRUE(ann.IsReady());
}

TEST_F(Connection, TakesTheRegionThatAnswersFirstUnlessOneIsFixed) {
    relay.emplace(server->Address());
    // Asia never answers, and it is listed first, so "eu" can be chosen only because it replied.
    relay->trouble.lossPercent = 100;
    Peer& ann = NewPeer("Ann");
    ann.settings->server = "";
    ann.settings->regions = {{"asia", relay->Address().Text()}, {"eu", server->Address().Text()}};
    ann.Connect();
    Await(ann, "connected");
    EXPECT_EQ(ann.Region(), "eu");

    ann.Disconnect();
    Await(ann, "disconnected ByClient");
    relay.emplace(server->Address());
    // Asia now works but lags, so eu would still win a race; ending up in asia shows that the
    // fixed region decides.
    relay->trouble.lagMs = 30;
    ann.settings->regions["asia"] = relay->Address().Text();
    ann.settings->fixedRegion = "asia";
    ann.Connect();
    // The lines still hold "connected" from the first connection, so the state is polled instead.
    Until([&] { return ann.IsReady(); });
    EXPECT_EQ(ann.Region(), "asia");
}

TEST_F(Connection, WithNoServerConfiguredTheFirstGameHostsOne) {
    Peer &ann = NewPeer("Ann"), &bob = NewPeer("Bob");
    // Both peers share one settings object, so the port written for Bob below is also what Ann's
    // settings then hold.
    ann.settings = bob.settings = std::make_shared<NetSettings>();
    ann.settings->localPort = 0;
    EnterRoom(ann);
    ASSERT_THAT(log.infos, SizeIs(1));
    // The port is read from the end of the hosting message: a line ending in ":50123." gives
    // 50123, as stoi stops at the full stop.
    bob.settings->localPort = std::stoi(log.infos[0].substr(log.infos[0].rfind(':') + 1));
    EnterRoom(bob);
    EXPECT_THAT(bob.Players(), SizeIs(2));
    // Still one message, so Bob joined Ann's server and did not host a second one.
    EXPECT_THAT(log.infos, SizeIs(1));
}

TEST_F(Connection, APortThatAnotherProgramHoldsIsNamedSoonerThanATimeOutAndHostedOnOnceFree) {
    // With 10 s, an end within 5 s cannot come from the time-out; with 0.2 s, the cause must still
    // be the port and not a failed connection.
    for (const float timeout : {10.f, 0.2f}) {
        SCOPED_TRACE(timeout);
        std::optional<HeldPort> held(std::in_place);
        Peer& ann = NewPeer("Ann");
        ann.settings = std::make_shared<NetSettings>();
        ann.settings->localPort = held->Port();
        ann.settings->timeout = timeout;
        const double start = SteadySeconds();
        ann.Connect();
        Await(ann, "disconnected PortInUse");
        EXPECT_LT(SteadySeconds() - start, 5);
        EXPECT_EQ(ann.LastDisconnectCause(), DisconnectCause::PortInUse);
        EXPECT_THAT(log.warnings, Contains(HasSubstr(fmt::format("UDP port {} is in use", held->Port()))));

        held.reset();
        log.infos.clear();
        EnterRoom(ann);
        // A later successful connection clears the cause that the failed one left behind.
        EXPECT_EQ(ann.LastDisconnectCause(), std::nullopt);
        EXPECT_THAT(log.infos, ElementsAre(EndsWith(fmt::format(":{}.", ann.settings->localPort))));
        ann.Disconnect();
        Await(ann, "disconnected ByClient");
    }
}

TEST_F(Connection, OutlastsAStallLongerThanTheTimeOut) {
    StartServer({.timeout = 1.5});
    Peer &ann = Member("Ann"), &frozen = NewPeer("Frozen");
    frozen.settings->keepAliveInStalls = false;
    EnterRoom(frozen);
    // Blocks the test thread, so neither peer is updated for 2.5 s, one second beyond the server's
    // limit of 1.5 s. Ann stays in the room; Frozen, with its keep-alive turned off, is dropped.
    usleep(2'500'000);
    Await(ann, "Frozen went");
    Await(frozen, "disconnected ClientTimeout");
    EXPECT_TRUE(ann.InRoom());

    // A timed-out member may still rejoin, so "left" is held back until that chance is given up.
    EXPECT_FALSE(frozen.Has("left"));
    frozen.Disconnect();  // gives up the rejoin
    Await(frozen, "left");
}

TEST_F(Connection, ATimeOutWithholdsRoomLeftUntilTheRejoinIsDecided) {
    Peer& ann = Connected("Ann");
    // Ann and Bob fill the room, so the rejoin can succeed only by taking the place of Bob's old
    // connection.
    EnterRoom(ann, {.maxPlayers = 2});
    relay.emplace(server->Address());
    Peer& bob = NewPeer("Bob");
    bob.settings->timeout = 1.5;
    EnterRoom(bob);
    const auto cutTheLink = [&] {
        bob.lines.clear();
        relay->trouble.lossPercent = 100;
        Await(bob, "disconnected ServerTimeout");
        EXPECT_THAT(bob.Take(), ElementsAre("disconnected ServerTimeout"));
        relay.emplace(server->Address());  // so that the server hears no farewell
        // The new relay has its own address and loses nothing, so the rejoin must be pointed at
        // it.
        bob.settings->server = relay->Address().Text();
    };

    cutTheLink();
    ASSERT_TRUE(bob.Rejoin());  // the room is still full, with Bob's dead connection
    Await(ann, "Bob came");
    Await(bob, "joined");
    EXPECT_THAT(ann.lines, ElementsAre("Bob went", "Bob came"));
    EXPECT_THAT(bob.lines, ElementsAre("joined"));
    // Ann was 1 and Bob 2; coming back gives him a fresh number, as numbers are not reused within
    // a room.
    EXPECT_EQ(bob.LocalActor(), 3);

    cutTheLink();
    // The new server knows no such room, so the rejoin fails, and only then is the withheld "left"
    // reported, ahead of the failure.
    StartServer({});
    bob.settings->server = server->Address().Text();
    ASSERT_TRUE(bob.Rejoin());
    Await(bob, "join NotFound");
    EXPECT_THAT(bob.lines, ElementsAre("left", "join NotFound"));
}

class BadNetwork : public OnlineTest {
protected:
    /// Numbered calls go out over many datagrams, and back from the other.
    void ExpectCallsOnceEachInOrder(Peer& troubled, Peer& other) {
        constexpr int kCalls = 200;
        int sent = 0;
        Until(
            [&] {
                // Each poll sends at most one call from either side, which spreads the 200 calls
                // over many updates.
                if (sent < kCalls)
                    for (Peer* peer : {&troubled, &other}) peer->Call(kSceneView, "Count", To::Others, {sent});
                ++sent;
                return troubled.calls.size() >= kCalls && other.calls.size() >= kCalls;
            },
            60);
        for (const Peer* peer : {&troubled, &other}) {
            ASSERT_THAT(peer->calls, SizeIs(kCalls));
            // Call i carries the number i, so a loss, a repeat or a swap shows at its index: a
            // second copy of 5 would sit at index 6.
            for (int i = 0; i < kCalls; ++i) ASSERT_EQ(peer->calls[i].arguments, NetValues{i});
        }
    }
};

TEST_F(BadNetwork, CallsSurviveLostAndLateDatagrams) {
    Peer& ann = Member("Ann");
    relay.emplace(server->Address());
    Peer& bob = Member("Bob");
    // Trouble starts after Bob has joined, so it strikes the calls and not his entry.
    relay->trouble = {.lagMs = 200, .lossPercent = 20};
    ExpectCallsOnceEachInOrder(bob, ann);
}

TEST_F(BadNetwork, SimulatedTroubleDelaysCallsAndThinsStreams) {
    Peer &ann = Member("Ann"), &bob = Member("Bob");
    EXPECT_NEAR(ann.RoomTime(), bob.RoomTime(), 0.5);
    bob.simulatedIncoming = bob.simulatedOutgoing = {.lagMs = 200, .lossPercent = 20};
    for (int i = 0; i < 100; ++i) ann.SendToRoom(Wire::Streams{{{kSceneView, i}}});
    ExpectCallsOnceEachInOrder(bob, ann);
    // Streams are not sent again when lost: of 100, about 80 should pass a 20 percent loss, and
    // the wide bounds allow for chance. The calls sent after them all arrive, and waiting for
    // those gives the streams time to come in.
    EXPECT_GT(bob.streams.size(), 50u);
    EXPECT_LT(bob.streams.size(), 95u);
    Until([&] { return bob.PingMs() >= 200; });
}

TEST_F(RoomClientTest, EnteringFailsForItsReason) {
    Peer &host = Connected("Host"), &guest = Connected("Guest");
    const NetProperties race{{"mode", "race"}};
    // The host opens "Room" with these options and is alone in it, the guest makes the attempt,
    // and the result is the line the guest must get. A limit of 1 therefore means full. A hidden
    // room can be entered by name but not at random, and a random join needs both the same limit
    // and equal properties, so 1 does not match "race".
    const struct {
        RoomOptions room;
        std::function<bool()> attempt;
        const char* result;
    } cases[] = {
        {{}, [&] { return guest.CreateRoom("Room"); }, "create NameTaken"},
        {{}, [&] { return guest.CreateRoom(std::string(200, 'x')); }, "create BadOptions"},
        {{}, [&] { return guest.JoinRoom("Other"); }, "join NotFound"},
        {{.open = false}, [&] { return guest.JoinRoom("Room"); }, "join Closed"},
        {{.maxPlayers = 1}, [&] { return guest.JoinOrCreateRoom("Room"); }, "join Full"},
        {{.visible = false}, [&] { return guest.JoinRoom("Room"); }, "joined"},
        {{.visible = false}, [&] { return guest.JoinRandomRoom(); }, "random NoMatch"},
        {{.maxPlayers = 1}, [&] { return guest.JoinRandomRoom(); }, "random NoMatch"},
        {{.maxPlayers = 4, .properties = race}, [&] { return guest.JoinRandomRoom(race, 8); }, "random NoMatch"},
        {{.maxPlayers = 8, .properties = {{"mode", 1}}},
         [&] { return guest.JoinRandomRoom(race, 8); },
         "random NoMatch"},
        {{.maxPlayers = 8, .properties = race}, [&] { return guest.JoinRandomRoom(race, 8); }, "joined"},
    };
    for (const auto& [room, attempt, result] : cases) {
        EnterRoom(host, room);
        ASSERT_TRUE(attempt());
        Await(guest, result);
        host.LeaveRoom();
        guest.LeaveRoom();
        // Both must be back outside before the next case, since the host uses the same room name
        // again.
        Until([&] { return host.State() == ClientState::ConnectedToServer && guest.State() == host.State(); });
    }
}

TEST_F(RoomClientTest, TheLobbyListsVisibleRoomsWithTheirListedProperties) {
    Peer &ann = Connected("Ann"), &hermit = Connected("Hermit"), &browser = Connected("Browser");
    // The hidden room exists before the browser enters the lobby, so the first list of 0 rooms
    // proves it is left out.
    hermit.CreateRoom("Hidden", {.visible = false});
    Await(hermit, "joined");
    browser.JoinLobby();
    Await(browser, "0 rooms");
    EXPECT_THAT(browser.lines, ElementsAre("lobby", "0 rooms"));

    EnterRoom(ann, {.maxPlayers = 8, .properties = {{"scene", 1}, {"secret", true}}, .lobbyKeys = {"scene"}});
    Until([&] { return browser.RoomList().size() == 1; });
    // "secret" is not among the lobby keys and must not show up in the list.
    EXPECT_EQ(browser.RoomList()[0].properties, (NetProperties{{"scene", 1}}));
    ann.SetRoomProperties({{"scene", 2}});
    Until([&] { return browser.RoomList().at(0).properties.Get<int>("scene") == 2; });
    Peer& bob = Member("Bob");
    Until([&] { return browser.RoomList().at(0).playerCount == 2; });
    ann.LeaveRoom();
    bob.Disconnect();
    Until([&] { return browser.RoomList().empty(); });
}

TEST_F(RoomClientTest, AJoinerGetsWhatIsKeptInItsOrder) {
    Peer &ann = Member("Ann"), &bob = Member("Bob"), &gone = Member("Gone");
    ann.Call(kSceneView, "First", To::AllBuffered);
    ann.Call(kSceneView, "NotKept", To::All);
    // Messages from different peers have no fixed order between them, so each peer's are settled
    // before the next one sends.
    Settle(ann);
    bob.Create(1, true);
    bob.Create(2);
    bob.Call(bob.View(2), "OfDestroyed", To::AllBuffered);
    bob.Call(bob.View(1), "Second", To::AllBuffered);
    bob.SendToRoom(Wire::Destroy{bob.View(2)});
    bob.SendToRoom(Wire::SetOwner{bob.View(1), ann.LocalActor()});
    Settle(bob);
    gone.Create(1);
    gone.Call(kSceneView, "OfGone", To::AllBuffered);
    gone.LeaveRoom();
    Await(ann, "Gone went");
    ann.Create(1);
    Settle(ann);

    Peer& late = Member("Late");
    // Missing are the call that was not buffered, the destroyed object with its call, and all that
    // Gone left. Bob's object keeps its place in the order but arrives with Ann, actor 1, as its
    // owner.
    EXPECT_THAT(late.lines, ElementsAre("joined", "First", "create 20001 of 1", "Second", "create 10001 of 1"));
    EXPECT_EQ(late.LocalActor(), 4);
}

TEST_F(RoomClientTest, TheMasterLeavesInOrderAndItsLastCallStillCounts) {
    Peer &ann = Member("Ann"), &bob = Member("Bob"), &cid = Member("Cid");
    // View numbers are the actor's number times 10000 plus an index, so Ann's are 10002 and 10003.
    // The first stays with the room and survives her leaving; the second, which she took over,
    // goes back to owner 0.
    const int ofRoom = ann.View(2), taken = ann.View(3);
    ann.Create(1);
    ann.SendToRoom(Wire::Create{ofRoom, Protocol::kRoom});
    ann.SendToRoom(Wire::Create{taken, Protocol::kRoom, true});
    ann.SendToRoom(Wire::SetOwner{taken, ann.LocalActor()});
    Settle(ann);
    cid.lines.clear();
    // Ann is already off the player list when the new master is announced, although "Ann went"
    // comes last.
    cid.onLine = [&](const std::string& line) { EXPECT_TRUE(line != "Bob is master" || cid.Players().size() == 2); };
    ann.Call(kSceneView, "Result", To::All);
    ann.LeaveRoom();

    Await(cid, "Ann went");
    EXPECT_THAT(cid.lines, ElementsAre("Result", "destroy 10001", "10003 to 0", "Bob is master", "Ann went"));
    // The call still counts as the master's, although Ann left right after sending it.
    EXPECT_TRUE(cid.calls.at(0).info.fromMaster);
    Until([&] { return bob.IsMaster(); });
    bob.SendToRoom(Wire::Destroy{ofRoom});
    Await(cid, "destroy 10002");
}

TEST_F(RoomClientTest, AnOwnWriteReadsBackAtOnceAndNoOlderEchoRevertsIt) {
    Peer& ann = Connected("Ann");
    EnterRoom(ann, {.memberKeys = {"health", "huge"}});
    Peer& bob = Member("Bob");
    // With the queue paused, Ann's write of 1 and the echoes of Bob's own writes pile up while he
    // writes 2 and then 3.
    bob.SetQueuePaused(true);
    ann.SetRoomProperties({{"health", 1.f}, {"name", "Ann"}});
    Settle(ann);
    bob.SetRoomProperties({{"health", 2.f}});
    bob.SetRoomProperties({{"health", 3.f}});
    bob.SetPlayerProperties({{"hits", 1}, {"time", 1.0}});
    bob.SetPlayerProperties({{"hits", 2}});
    const auto expectLatest = [&](const RoomClient& client) {
        EXPECT_EQ(client.CurrentRoom()->properties.Get<float>("health"), 3.f);
        EXPECT_EQ(client.FindPlayer(2)->properties.Get<int>("hits"), 2);
    };
    expectLatest(bob);
    // Checked at every delivered line: neither the 1 nor the echo of 2 may show through the newer
    // 3.
    bob.onLine = [&](const std::string&) { expectLatest(bob); };
    bob.SetQueuePaused(false);
    Settle(bob);
    // The next write reads back as 4 until it is refused, which this check would reject.
    bob.onLine = nullptr;
    EXPECT_EQ(std::ranges::count(bob.lines, "room changed"), 3);
    expectLatest(ann);
    expectLatest(Member("Late"));
    // Only the key Bob had overwritten is shielded; the name from the same write of Ann's gets
    // through.
    EXPECT_EQ(bob.CurrentRoom()->properties.Get<std::string>("name"), "Ann");
    EXPECT_EQ(ann.FindPlayer(2)->properties.Get<double>("time"), 1.0);
    // Types must match exactly: a stored double is not converted to a float.
    EXPECT_EQ(ann.FindPlayer(2)->properties.Get<float>("time"), std::nullopt);

    // The oversized value sinks the whole write, so health falls back to 3 as well.
    bob.SetRoomProperties({{"health", 4.f}, {"huge", std::string(Protocol::kMaxProperties, 'x')}});
    Settle(bob);
    expectLatest(bob);  // refused, and taken back

    bob.LeaveRoom();
    // JoinRoom returns false until leaving is complete, so it is tried again on each poll.
    Until([&] { return bob.JoinRoom("Room"); });
    Until([&] { return bob.InRoom(); });
    EXPECT_THAT(bob.LocalPlayer().properties, IsEmpty());
}

TEST_F(RoomClientTest, APausedQueueHoldsMessagesInOrderWhileSendingGoesOn) {
    Peer &ann = Member("Ann"), &bob = Member("Bob");
    bob.lines.clear();
    // Pausing happens inside the callback, so messages already received behind "Pause" must wait
    // too.
    bob.onLine = [&](const std::string& line) { bob.SetQueuePaused(line == "Pause"); };
    ann.Call(kSceneView, "Pause", To::Others);
    ann.Create(1);
    ann.Call(ann.View(1), "Held", To::Others);
    Await(bob, "Pause");
    Settle(ann);
    bob.SetNickname("Robert");
    bob.Call(kSceneView, "Meanwhile", To::Others);
    Await(ann, "Meanwhile");
    EXPECT_EQ(ann.FindPlayer(2)->nickname, "Robert");
    EXPECT_THAT(bob.lines, ElementsAre("Pause"));

    // The held messages now come out in the order they were sent.
    bob.SetQueuePaused(false);
    Await(bob, "Ann changed");
    EXPECT_THAT(bob.lines, ElementsAre("Pause", "create 10001 of 1", "Held", "Ann changed"));
}

}  // namespace
