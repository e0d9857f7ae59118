#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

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

TEST(Ledger, WhereACrowdStartsToAskAtOneMomentAHouseholdsOneRequestIsServedBeforeTheCrowdsFirst) {
    // Seeded shapes: a crowd of 3 to 60 clients of the household's host that had asked nothing, each of which sends 2
    // to 20 requests of 0.5 to 5 ms at one moment while the host holds, as flooders that start together do; then the
    // household's one request. All had nothing held, but the household holds least.
    std::mt19937 random(5);
    for (int shape = 0; shape < 24; ++shape) {
        const int crowd = std::uniform_int_distribution(3, 60)(random);
        const int each = std::uniform_int_distribution(2, 20)(random);
        const auto cost = uint8_t(std::uniform_int_distribution(5, 50)(random));
        SCOPED_TRACE(fmt::format("{} clients, each sending {} requests of {} ms", crowd, each, cost / 10.0));
        Books books;
        const PeerId household = 1000;
        for (PeerId peer = 1; peer <= PeerId(crowd); ++peer) books.Open(peer);
        books.Open(household);
        books.Send(household, 100);
        ASSERT_TRUE(books.ledger.Holds(household));
        books.Run(1);
        for (PeerId peer = 1; peer <= PeerId(crowd); ++peer)
            for (int n = 0; n < each; ++n) books.Send(peer, cost);
        books.Send(household, 1);
        books.served.clear();
        books.Run(2);
        ASSERT_FALSE(books.served.empty());
        EXPECT_EQ(books.served.front(), household);
    }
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

TEST(Ledger, OfAHostsClientsTheOneHeldLongestGoesThoughAnotherHoldsMore) {
    Books books;
    const PeerId patient = 1, heavy = 2, household = 3;
    for (PeerId peer : {patient, heavy, household}) books.Open(peer);
    books.Send(patient, 250);  // 25 ms: the host past its share
    // The first asks 40 ms a second of the host's 30 from the start, a little at a time; the second asks later, and far
    // more at once. The household asks once, and is served.
    for (; books.now < 12; books.Run(books.now + 0.05)) {
        if (!books.dropped.empty()) break;
        books.Send(patient, 10);
        books.Send(patient, 10);
        if (books.now > 3 && books.now < 3.1)
            for (int n = 0; n < 400; ++n) books.Send(heavy, 10);
        if (std::abs(books.now - 4) < 0.025) books.Send(household, 1);
    }
    ASSERT_FALSE(books.dropped.empty());
    EXPECT_EQ(books.dropped[0].first, patient);
    EXPECT_NEAR(books.now, ServerLimits{}.hostHeldLongest, 0.2) << "once held for that long without a break";
}

TEST(Ledger, OfAHostHeldForLongItsFloodersGoBeforeAClientThatAsksBeyondItsPartButHoldsNoMoreThanAGame) {
    // Seeded shapes: 2 to 14 flooders behind one address, each asking 60 requests of 1 ms a second of the host's 30
    // from a moment in its first 3 s to 15 s; and a client of the same host that asks 1.2 to 3 times an even part of
    // it, as a master on a slow core does beside flooders of its own address, though no more than the host's share
    // alone gives back soon. All are held alike for as long; only the flooders have more held than a game sends at
    // once, and each goes once it has been held for that long, whoever went before it.
    std::mt19937 random(11);
    for (int shape = 0; shape < 16; ++shape) {
        const int flooders = std::uniform_int_distribution(2, 14)(random);
        const double evenPart = 30.0 / double(flooders + 1);
        const double asks = std::min(std::uniform_real_distribution(1.2, 3.0)(random) * evenPart, 15.0);
        SCOPED_TRACE(fmt::format("{} flooders, and a client that asks {:.1f} ms a second", flooders, asks));
        Books books;
        const PeerId heavy = 100;
        books.Open(heavy);
        std::vector<PeerId> crowd;
        for (PeerId flooder = 1; flooder <= PeerId(flooders); ++flooder) crowd.push_back(flooder), books.Open(flooder);
        std::map<PeerId, double> startsAt, goneAt;
        for (const PeerId flooder : crowd) startsAt[flooder] = std::uniform_real_distribution(0.0, 3.0)(random);
        std::map<PeerId, int> sent;
        const auto gone = [&](PeerId peer) {
            return std::ranges::count(books.dropped, peer, &std::pair<PeerId, std::string>::first) > 0;
        };
        for (; books.now < 30; books.Run(books.now + 0.01)) {
            for (; !gone(heavy) && sent[heavy] < asks * books.now; ++sent[heavy]) books.Send(heavy, 10);
            for (const PeerId flooder : crowd) {
                if (gone(flooder)) {
                    goneAt.try_emplace(flooder, books.now);
                    continue;
                }
                for (; books.now < 15 && sent[flooder] < 60 * (books.now - startsAt[flooder]); ++sent[flooder])
                    books.Send(flooder, 10);
            }
        }
        std::vector<PeerId> dropped;
        for (const auto& [peer, reason] : books.dropped) dropped.push_back(peer);
        EXPECT_THAT(dropped, testing::UnorderedElementsAreArray(crowd));
        for (const auto& [flooder, at] : goneAt)
            EXPECT_NEAR(at - startsAt[flooder], ServerLimits{}.hostHeldLongest, 1) << "flooder " << flooder;
        EXPECT_GE(std::ranges::count(books.served, heavy), sent[heavy] - 1) << "served all that it asked, in time";
    }
}

TEST(Ledger, AHostPaysForTheConnectionsThatItsClientsOpen) {
    // Each connection costs 2 ms of the server's time; the host may take 30 ms a second and owe 3 ms before it holds.
    Books books{{.work = {1, 1}, .connection = 2e-3, .hostWork = {0.03, 0.1}, .hostWorkPerClient = 0}};
    books.Open(1, "10.0.0.1");
    EXPECT_FALSE(books.ledger.Holds(1)) << "one connection is within what may be owed";
    books.Open(2, "10.0.0.1");
    EXPECT_TRUE(books.ledger.Holds(1)) << "two are past it, though neither has asked anything";
    books.Open(3, "10.0.0.2");
    EXPECT_FALSE(books.ledger.Holds(3)) << "another host owes nothing of it";
    // And a client that goes leaves what it owed with its host.
    books.ledger.Close(1, 0);
    books.ledger.Close(2, 0);
    books.Open(4, "10.0.0.1");
    EXPECT_TRUE(books.ledger.Holds(4));
}

TEST(Ledger, TheHostsThatAskMostShareWhatTheLightOnesLeaveOfTheCore) {
    // Hosts each of which may take half a core, and all together 60% of it.
    Books books{{.work = {1, 1}, .hostWork = {0.5, 1}, .hostWorkPerClient = 0, .serverWork = 0.6}};
    const auto share = [&](int host) { return books.ledger.ShareOf(fmt::format("10.0.0.{}", host)); };
    books.Open(1, "10.0.0.1");
    books.Run(0.1);
    EXPECT_DOUBLE_EQ(share(1), 0.5) << "alone, a host has its own share";

    // A light host that takes 2% of a core, and flooders on four others, each asking far more than it is given.
    for (PeerId peer = 2; peer <= 5; ++peer) books.Open(peer, fmt::format("10.0.0.{}", peer));
    for (; books.now < 3; books.Run(books.now + 0.01)) {
        if (int(books.now * 100) % 5 == 0) books.Send(1, 10);
        for (PeerId flooder = 2; flooder <= 5; ++flooder) books.Send(flooder, 50), books.Send(flooder, 50);
    }
    for (int host = 2; host <= 5; ++host) EXPECT_NEAR(share(host), (0.6 - 0.02) / 4, 0.01) << host;
    EXPECT_GE(share(1), share(2)) << "the light host is not held to less than the others";
    // What each flooder was served over the last second is its share.
    books.served.clear();
    books.Run(4);
    for (PeerId flooder = 2; flooder <= 5; ++flooder)
        EXPECT_NEAR(5e-3 * double(std::ranges::count(books.served, flooder)), 0.145, 0.03) << flooder;

    // Once they have gone, the light host may take its own share again.
    for (PeerId flooder = 2; flooder <= 5; ++flooder) books.ledger.Close(flooder, 0);
    books.Run(5);
    EXPECT_DOUBLE_EQ(share(1), 0.5);
}

TEST(Ledger, AClientWithMuchHeldIsMutedUntilItsHostServesIt) {
    Books books;
    for (PeerId peer : {1, 2, 3}) books.Open(peer);
    books.Send(1, 100);
    for (int n = 0; n < 300; ++n) books.Send(1, 1);
    books.Send(2, 1);
    // Stream batches, held to their rate as they came, as a game's after a stall.
    for (int n = 0; n < 300; ++n) books.ledger.Hold(3, Bytes{1}, true);
    EXPECT_THAT(books.ledger.TakeMutes(), ElementsAre(Pair(1, true)))
        << "not the household, with one request held, nor the game with its streams";
    books.Run(2);
    EXPECT_THAT(books.ledger.TakeMutes(), ElementsAre(Pair(1, false)));
}

TEST(Ledger, ANewcomerIsTurnedAwayForWhatItsHostsGoneClientsOweAndNotDroppedForIt) {
    // A client may take 10 ms a second, and owe 50 ms at once.
    Books books{{.work = {0.01, 0.05}, .hostWork = {1, 1}}};
    books.Open(1);
    for (int n = 0; n < 10 && books.dropped.empty(); ++n) books.Serve(1, {100});
    ASSERT_THAT(books.dropped, ElementsAre(Pair(1, "took too much of the server's time")));
    // Its host owes what it did: a newcomer is told to wait until enough of that is paid, and then its first request,
    // which alone it could pay, does not drop it.
    ASSERT_STREQ(books.ledger.Open(2, "10.0.0.1"), "its host took too much of the server's time");
    books.ledger.Close(2, 0);
    const double wait = books.ledger.TurnedAwayFor("10.0.0.1");
    EXPECT_GT(wait, 0);
    books.ledger.SetTime(wait + 0.01);
    books.Open(3);
    books.Serve(3, {200});
    EXPECT_EQ(books.dropped.size(), 1u);
}

TEST(Ledger, TheLogKeepsTheLastLineOfAClientThatHadBeenThereAWhileWhateverItsHostsOthersCost) {
    Books books;
    books.Open(1);  // a member since the start
    books.ledger.SetTime(ServerLimits{}.timeout);
    // A flood of lines about others of its host, past what may come at once.
    PeerId peer = 1;
    int written = 0;
    for (int n = 0; n < 500; ++n) {
        books.ledger.Open(++peer, "10.0.0.1");
        written += books.ledger.ChargeLine(peer).has_value();
        written += books.ledger.ChargeLine(peer, true).has_value();
        books.ledger.Close(peer, 0);
    }
    EXPECT_LE(written, ServerLimits{}.logLines.atOnce + 1) << "the newcomers' last lines are bounded with the others";
    EXPECT_FALSE(books.ledger.ChargeLine(1).has_value());
    const std::optional<size_t> last = books.ledger.ChargeLine(1, true);
    ASSERT_TRUE(last.has_value());
    EXPECT_GT(*last, 800u) << "with the count of those left out";
    EXPECT_FALSE(books.ledger.ChargeLine(1, true).has_value()) << "once";

    // The host is forgotten once it has paid and has no clients, and what was left out of the log since is told then.
    books.ledger.ChargeLine(1);
    books.ledger.Close(1, 0);
    EXPECT_THAT(books.ledger.Forget(), testing::IsEmpty()) << "while its lines are not yet paid for";
    books.ledger.SetTime(ServerLimits{}.timeout + 600);
    books.ledger.ChargeTransport(0);  // as each pass of a server does
    EXPECT_THAT(books.ledger.Forget(), ElementsAre(Pair("10.0.0.1", 2u))) << "the two after the last one written";
}
