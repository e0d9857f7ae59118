#include <gmock/gmock.h>

#include "online/server/Ledger.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

/// A ledger on the test's own clock, which stands still but where the test moves it, and requests that cost what the
/// test says.
struct Books {
    /// A host may take 30 ms a second whatever its number of clients, and owe 3 ms before it holds; no client's own
    /// share is in the way.
    explicit Books(const ServerLimits& limits = {.work = {1, 1}, .hostWork = {0.03, 0.1}, .hostWorkPerClient = 0})
        : ledger(limits, [this](PeerId peer, const char* reason) {
              dropped.emplace_back(peer, reason);
              ledger.Close(peer, 0);
          }) {}

    void Open(PeerId peer, const std::string& host = "10.0.0.1") {
        ASSERT_EQ(ledger.Open(peer, host), nullptr);
        ledger.Opened(peer, 0);
    }
    /// Held if its host holds, and served at once if not; each costs what it says in its one byte, in tenths of a ms.
    void Send(PeerId peer, uint8_t tenthsOfAMillisecond) {
        const Bytes bytes{tenthsOfAMillisecond};
        if (ledger.Holds(peer))
            ledger.Hold(peer, bytes, {});
        else
            Serve(peer, bytes);
    }
    void Serve(PeerId peer, const Bytes& bytes) {
        served.push_back(peer);
        ledger.Begin();
        ledger.Served(peer, bytes[0] * 1e-4, bytes.size());
    }
    /// Serves what is held, one pass of the server every 10 ms.
    void Run(double until) {
        for (; now < until; now += 0.01) {
            ledger.SetTime(now);
            ledger.ServeHeld([&](Ledger::Held& held) { Serve(held.peer, held.bytes); });
        }
    }

    Ledger ledger;
    double now = 0;
    std::vector<PeerId> served;
    std::vector<std::pair<PeerId, std::string>> dropped;
};

}  // namespace

TEST(Ledger, AHostPastItsShareServesItsClientsAlikeByWhatTheyCostAndOneThatAsksLessAtOnce) {
    Books books;
    const PeerId dear = 1, cheap = 2, household = 3;
    for (PeerId peer : {dear, cheap, household}) books.Open(peer);
    // The host past its share: from here on, what its clients send is held.
    books.Send(dear, 100);
    ASSERT_TRUE(books.ledger.Holds(household));
    // Two flooders, one of requests of 2 ms, one of 0.5 ms, with a second's worth of the host's share each.
    for (int n = 0; n < 15; ++n) books.Send(dear, 20);
    for (int n = 0; n < 60; ++n) books.Send(cheap, 5);
    books.served.clear();
    books.Run(1);
    // They shared the host's 30 ms a second alike by cost, four of the dear for each sixteen of the cheap: each within
    // a dear request of the other, and what taking in its held requests cost as they came (17 µs each, 1 ms for the
    // cheap's 60).
    const auto cost = [&](PeerId peer) {
        return (peer == dear ? 2.0 : 0.5) * double(std::ranges::count(books.served, peer));
    };
    EXPECT_NEAR(cost(dear), cost(cheap), 3.5);
    EXPECT_GT(cost(dear) + cost(cheap), 15) << "ms: most of the host's share is used, once it has paid what it owed";

    // The household's one request waits only for the host to pay for what it served last: the flooders, which have
    // more held, have no turn before it.
    ASSERT_TRUE(books.ledger.Holds(household));
    books.Send(household, 5);
    books.served.clear();
    books.Run(2);
    ASSERT_FALSE(books.served.empty());
    EXPECT_EQ(books.served.front(), household);
    EXPECT_TRUE(books.dropped.empty());
}

TEST(Ledger, OfAHostWhoseRequestsWaitTooLongTheClientFurthestBeyondItsPartGoes) {
    Books books;
    // Clients that ask 20, 9, 8 and 2 ms a second of a host's 30: an even part of what is left is 11, so only the first
    // asks more than its part, and waits.
    for (PeerId peer = 1; peer <= 4; ++peer) books.Open(peer);
    std::map<PeerId, int> sent;
    const std::map<PeerId, double> asks{{1, 20}, {2, 9}, {3, 8}, {4, 2}};  // requests of 1 ms a second
    const auto gone = [&](PeerId peer) {
        return std::ranges::count(books.dropped, peer, &std::pair<PeerId, std::string>::first) > 0;
    };
    while (books.now < 30) {
        for (const auto& [peer, perSecond] : asks)
            for (; !gone(peer) && sent[peer] < perSecond * books.now; ++sent[peer]) books.Send(peer, 10);
        books.Run(books.now + 0.01);
    }
    ASSERT_EQ(books.dropped.size(), 1u);
    EXPECT_EQ(books.dropped[0].first, 1u);
    EXPECT_THAT(books.dropped[0].second, testing::HasSubstr("asked furthest beyond its part"));
    for (PeerId peer = 2; peer <= 4; ++peer)
        EXPECT_GE(std::ranges::count(books.served, peer), sent[peer] - 1) << "served as it asked: " << peer;
}

TEST(Ledger, AClientThatGoesTakesWhatItHeldAndItsTurns) {
    Books books;
    for (PeerId peer = 1; peer <= 3; ++peer) books.Open(peer);
    books.Send(1, 100);
    for (PeerId peer = 1; peer <= 3; ++peer)
        for (int n = 0; n < 10; ++n) books.Send(peer, 10);
    EXPECT_EQ(books.ledger.HeldCount(), 30u);
    books.ledger.Close(2, 0);
    EXPECT_EQ(books.ledger.HeldCount(), 20u);
    books.served.clear();
    books.Run(5);
    EXPECT_EQ(books.ledger.HeldCount(), 0u);
    EXPECT_EQ(std::ranges::count(books.served, 2), 0);
    EXPECT_EQ(books.served.size(), 20u);
    EXPECT_THAT(books.ledger.Forget(), testing::IsEmpty()) << "its clients are still there";
}

TEST(Ledger, AHostIsTurnedAwayForAsLongAsItTakesToPayForWhatItOpenedOrOwes) {
    Books books{ServerLimits{}};
    const ServerLimits::Rate& connections = ServerLimits{}.hostConnections;
    PeerId peer = 0;
    // All that may open at once, and then one too many.
    for (; peer < PeerId(connections.atOnce); ++peer) books.Open(peer + 1);
    ASSERT_STREQ(books.ledger.Open(++peer, "10.0.0.1"), "its host opened connections too often");
    books.ledger.Close(peer, 0);
    const double turnedAway = books.ledger.TurnedAwayFor("10.0.0.1");
    EXPECT_NEAR(turnedAway, 0.5 / connections.perSecond, 1e-9)
        << "the time for one more to be paid for, to the half of one that the count rounds";
    books.ledger.SetTime(0.99 * turnedAway);
    EXPECT_NE(books.ledger.Open(++peer, "10.0.0.1"), nullptr);
    books.ledger.Close(peer, 0);
    books.ledger.SetTime(turnedAway);
    EXPECT_EQ(books.ledger.Open(++peer, "10.0.0.1"), nullptr);
    EXPECT_EQ(books.ledger.TurnedAwayFor("10.0.0.2"), 0) << "of another host";

    // A host that owes more than may come at once, as for a loop of clients that each cost much, until it has paid.
    Books owing;
    owing.Open(1, "10.0.0.3");
    owing.ledger.Served(1, 0.2, 0);
    ASSERT_STREQ(owing.ledger.Open(2, "10.0.0.3"), "its host took too much of the server's time");
    const double owed = owing.ledger.TurnedAwayFor("10.0.0.3");
    EXPECT_GT(owed, 0);
    owing.ledger.Close(2, 0);
    owing.ledger.SetTime(owed + 0.01);
    EXPECT_EQ(owing.ledger.Open(3, "10.0.0.3"), nullptr);
}
