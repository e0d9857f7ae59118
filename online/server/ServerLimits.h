#pragma once

#include <cstddef>

/// What one server gives to strangers. Each bound is several times what honest play needs.
struct ServerLimits {
    /// Messages of one kind from one member: so many a second, and so many more at once.
    struct Rate {
        double perSecond, atOnce;
    };

    size_t clients = 512;
    size_t rooms = 256;
    size_t objectsPerPlayer = 1000;
    size_t objectsPerRoom = 3000;
    size_t bufferedBytesPerRoom = 2 << 20;  ///< some 10,000 calls; past it, the player with the most is dropped
    double messagesPerSecond = 2000;
    double bytesPerSecond = 1 << 20;
    double burst = 4;     ///< seconds' worth of either rate that may come at once, as they do after a stall
    double timeout = 10;  ///< seconds for which a client may be silent, or connected without a greeting

    /// Of a call's request, in bytes. The largest that the game sends is the traffic's states that the master sends a
    /// joiner: for the 70 cars of its pool, 2.4 KB. A member that sends a longer call is dropped.
    size_t callBytes = 16 << 10;

    // Measured with the master at traffic density 2, in the city with four players and a late joiner, and in a race of
    // four. The master made 70 traffic cars at once and sent the joiner their 70 states at once; it wrote 117 to 124
    // stream batches a second in the city (up to 168 have been seen) and 54 in the race, the others 18; a racer wrote
    // its properties 3.6 times a second, and up to 8. When the master's link, or the server, stalled for 9.5 s, what
    // had waited came at once: up to 1,412 stream batches from the master, 70 calls, 40 property writes from each
    // racer, and 1.47 s of the total rates (a stall of 9.9 s at 168 batches a second would bring some 1,700 batches and
    // 2 s). Streams past their rate are not passed on, and the member stays. Past the other rates, which such a stall
    // stays well within, it is dropped: those messages are reliable, and a game that missed one would be out of step.
    Rate creates{20, 300};
    Rate calls{200, 600};
    Rate streams{500, 1000};
    Rate propertyWrites{40, 240};

    /// What the server passes on to one member for the others, in bytes, each message counted with 160 more as the
    /// transport holds it: so many a second, half the 4 MB that a game at 60 frames a second reads, and so many more
    /// at once, a third of the transport's bound on what waits for a peer. While more waits than that, the sender whose
    /// part of it is the largest, and more than an even share, is refused: its streams are not passed on to that
    /// member, and a sender of anything else is dropped. Measured in the city with four players, the master at traffic
    /// density 2, a late joiner and a stall of the master's link for 9 s: some 0.17 MB a second came into each member,
    /// and 1.08 MB waited at most, after the stall; of one sender's reliable messages, 13 KB at most. A master of 100
    /// cars in a room of 20, 300 batches of 1.1 KB a second, would bring 0.4 MB a second and 1.4 MB at once.
    Rate relayed{2 << 20, 2 << 20};

    // The server's time that a member's requests take, whatever their kind, as the processor time spent on them. The
    // heaviest honest member measured, a master at traffic density 2 whose link stalled for 9.5 s, took 0.05 s in
    // 48 s (0.1% of a core) and owed 6.3 ms at most when all that waited came at once; others took 0.02 s in 45 s.
    // Unbounded, a member of a room of 31 with long names that differ only in case, renaming itself at 2,000 a
    // second, took 71% of a core, and one that handed an object to and fro with another 22%. What a member owes when
    // it goes is left to its host, so that one that comes back on a new connection still owes it.
    Rate work{0.05, 0.25};  ///< seconds of one core
    /// The transport's work on a message, which the service does not see: receiving each that a member sends, and
    /// sending each notice that its requests cause. These are charged at once; where the transport's measured work is
    /// more, as for notices that go out in a datagram each, the rest is charged by them after its pass. Measured under
    /// floods of pings, of hand-offs in a room of 31 and of streams. With it, the master at density 2 through a stall
    /// of 9.5 s took 0.20 s in 47 s (0.4% of a core) and owed 40 ms at most; a racer 0.02 s in 12 s. Without it, a
    /// master and an accomplice that handed an object to and fro took 21% of a core and were never dropped.
    struct Cost {
        double perMessage, perByte;  ///< seconds of one core
    };
    Cost received{17e-6, 5e-9};
    Cost sent{2.3e-6, 5e-9};
    /// The transport's work on a connection that its host's clients open, whether it is taken or turned away, and
    /// close: the handshakes and the upkeep of a peer, beside its messages. Measured under a loop of 24 clients that
    /// connect, greet, enter a room and go, some 4,900 connections a second of which all but 266 were turned away: the
    /// server took 34% of a core, of which their host was charged some 5% by the costs of their messages alone, some
    /// 35 µs of each connection left out. Past the bounds, a host's new connections are not even made for a while
    /// (`Transport::TurnAway`), and the same loop takes 2%.
    double connection = 35e-6;  ///< seconds of one core
    /// The transport's work on passing a member's streams on, as unreliable notices cost it: past it they are shed,
    /// as past their rate, and the member stays. Measured under a flood of 2,000 batches of 480 bytes a second to a
    /// room of 31, of which the rate let 500 pass: that took 17% of a core beyond the calm, with 15,000 notices sent on
    /// a second. At these costs the busiest honest play, a master of 100 cars in a room of 20 that sends 300 batches of
    /// 1.1 KB a second, takes 68 ms a second, and 230 ms for the 1,000 batches that may come at once after a stall.
    Cost streamed{6e-6, 5e-9};
    Rate streamWork{0.1, 0.5};  ///< seconds of one core
    /// All that the clients of one host cost together, over all their connections and of every kind, the transport's
    /// work and streams among it. Past it, its costliest clients are dropped, as many as it takes for those left to fit
    /// it but none that costs less than an even part of it, and no new connection of that host is taken until it has
    /// paid. Measured: twelve players behind one address, with a master of 100 cars that streams 300 batches a second,
    /// took 10% of a core (a share of 27%); 25 rooms of 8 from one address 45-49% (60%); twenty players of a heavy room
    /// who all joined at one moment owed 0.56 s at once. Unbounded, thirty members each renaming itself 60 times a
    /// second in a room of 31, within their own shares, took the server to a whole core and another room's ping to
    /// 1-2.5 s.
    Rate hostWork{0.25, 1};  ///< seconds of one core
    /// More for each client that it has, up to a most, so that many players behind one address, as phones behind a
    /// carrier's, are not held to what a household needs: each client's part is more than the heaviest honest member
    /// measured takes (0.4%), so that honest players fit their host's share however many they are. The server bench's
    /// 25 rooms of 8 from one address take 46-50% of a core, and were held, at 0.2% a client and 60% at most, to a
    /// median delay of 414 ms with 7% of their streams shed; at these, all pass, 99% within 1.1 ms.
    double hostWorkPerClient = 0.005, hostWorkMost = 1;  ///< of one core
    /// What all hosts together may take, for the server has one core: as more hosts ask, each one's share shrinks, to
    /// an even part of what those that ask less leave of it (`Ledger::Rebalance`), so that the hosts that ask least
    /// are served in full. The rest of the core is headroom, for the transport's reading of what it drops and for the
    /// passes that the shares are only measured after. Before, with no whole above the hosts and all that they sent
    /// read, eight hosts of 30 members each renaming itself 60 times a second left 70% of another host's pings
    /// unanswered and the rest answered after 1.5 s on average; now 54-66% of a core, none unanswered, 22-26 ms on
    /// average, and as much from 16 hosts. The server bench's 25 rooms of 8 from one address take 46-50%.
    double serverWork = 0.7;  ///< of one core
    /// While a host owes more than that, what its clients send is held, each client's in order, and served as its
    /// share comes back, after the other hosts' requests, its clients in turn by what they cost (`Ledger::NextOf`): so
    /// a flood never takes more than its share, nor a pass of the server much more than that much of it, and an honest
    /// burst, as a room's worth of players who join at once, is only put off.
    double hostHeldPast = 0.003;  ///< seconds of one core
    /// A client that has had requests held without a break for that long is dropped, with all others of its host that
    /// have, the one held longest first: its host's clients are served alike, so those are the ones that ask furthest
    /// beyond their part. Its requests wait on its side as much as here (`Transport::Mute`), so what it has held here
    /// says little. Where some of those were muted meanwhile, only they go, and the host's others that were not start
    /// anew: a game may ask more than an even part of its host's share beside thirty flooders of its address, as a
    /// master at the densest traffic does on a core as slow as an emulator's, and be held as long as they are, but it
    /// never holds as much. A client with more held than `burst` seconds of `bytesPerSecond` is dropped at once. The
    /// longest honest wait measured, twenty players of a heavy room who all joined at one moment, was 2 s; thirty
    /// members of a room renaming themselves 60 times a second on each of 16 addresses go at once, and the server is
    /// calm again.
    double hostHeldLongest = 10;  ///< seconds
    /// Lines in the log about the clients of one host. One that joins a room, leaves it and goes writes five. Past it,
    /// the line that a client goes with is still written if it had been connected for `timeout`, so that no member's
    /// drop goes unlogged beside a flood of its address: such lines come no faster than `hostConnections` lets clients
    /// in.
    Rate logLines{0.2, 100};
    /// Connections that the clients of one host open, whether they stay or not. A game holds one connection for as long
    /// as it plays online, and opens one more after a time-out, so a household or a school that starts together stays
    /// well within it. A loop of clients that connected, greeted, entered a room and went, over and over, took 35-51%
    /// of a core at 3,800-5,400 loops a second, and was never turned away by the host's share of the server's time, for
    /// the transport's work on making and closing a connection does not reach it in full. Past this, a host's new
    /// connections are turned away at once, before they cost the rooms anything. The most at once is what the server
    /// bench opens from one address, 25 rooms of 8 players.
    Rate hostConnections{2, 256};
};
