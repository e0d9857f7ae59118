/*
 * Drives Net(), the client that has scenes and objects, against a real server and against Peers
 * that send raw messages, and checks what each side then sees. The fixture registers the
 * templates, loads scene 0 and points Net() at the server. A test then adds Peers and calls
 * EnterRoom in a deliberate order, since the first to enter becomes actor 1 and master. Peers are
 * updated only inside Until, on which Await and Settle rest, so a test settles the sender before
 * it looks at results. Referee records the calls that ran, Motion the stream frames that were
 * taken, and the diary the client's callbacks.
 */
#include "online/client/Network.h"

#include <cstring>
#include <set>

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "tests/online/OnlineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class Referee : public Component, public NetCallable {
    COMPONENT(Referee, Component)
public:
    std::vector<std::string> heard;
    int participant = 0;

private:
    void ListCalls(NetCalls& calls) override {
        calls.Add("Say", &Referee::Say, From::Anyone);
        calls.Add("Paint", &Referee::Paint, From::Anyone);
        calls.Add("ByMaster", &Referee::Note, From::Master);
        calls.Add("ByOwner", &Referee::Note, From::Owner);
        // ActorIn(0) reads an actor number from the call's first argument and accepts the call
        // only from that actor: {3} runs when actor 3 sends it and is refused from actor 1.
        calls.Add("ByActor", &Referee::Note, From::ActorIn(0));
        calls.Add("ByActorOrMaster", &Referee::Note, From::ActorIn(0) | From::Master);
        // Anyone may send this once the actor named in argument 0 is not in the room: {77} runs
        // from actor 2 because nobody has that number, while {3} is refused as long as actor 3 is
        // there.
        calls.Add("ByActorOrOnceLeft", &Referee::Note, From::ActorIn(0) | From::AnyoneOnceLeft(0));
        // TakesPart is asked on the receiving copy with the sender's actor number, so a test must
        // set participant on this client's object.
        calls.Add("ByParticipant", &Referee::Note, &Referee::TakesPart);
    }
    // The sender does not pass info: a call carries just a string and a float, and other counts or
    // types are refused. The noted line starts with the sending actor, as in "1: all 1".
    void Say(const std::string& text, float volume, const NetMessageInfo& info) {
        heard.push_back(fmt::format("{}: {} {}", info.sender, text, volume));
    }
    void Paint(Color color) { heard.push_back(fmt::format("blue {}", color.b)); }
    void Note(int) { heard.push_back("noted"); }
    bool TakesPart(int actor) const { return actor == participant; }
};

class Motion : public Component, public NetObserved {
    COMPONENT(Motion, Component)
public:
    float speed = 0;
    Vec3 place;
    int frames = 0, idAtCreation = -1, ownerAtCreation = -1;

private:
    // Keeps the id and owner as they stand when the hook runs, so that a test can tell they were
    // assigned before it and not afterwards.
    void OnCreate() override {
        idAtCreation = Object().Get<NetView>()->ViewId();
        ownerAtCreation = Object().Get<NetView>()->Owner();
    }
    // Commit tells whether the frame was taken. On a receiving copy, a frame with wrong values
    // leaves speed and place as they were and is not counted.
    void OnSerializeNetView(NetStream& stream, const NetMessageInfo&) override {
        stream.Sync(speed, place);
        if (stream.Commit()) ++frames;
    }
};

class Health : public Component, public NetObserved {
    COMPONENT(Health, Component)
public:
    int points = 100;

private:
    void OnSerializeNetView(NetStream& stream, const NetMessageInfo&) override {
        stream.Sync(points);
        stream.Commit();
    }
};

constexpr int kRefereeView = 1, kHiddenView = 2;

// The scene's views are numbered in the order of creation here: Referee is 1, Hidden 2 and Police
// 3. The constants above and several tests rely on that order.
void BuildTown() {
    for (const char* name : {"Referee", "Hidden"}) {
        SceneObject& object = SceneObject::Create(name);
        object.Add<Referee>();
        object.Add<NetView>();
    }
    // An inactive object still has its view id, and calls to it still run.
    Scenes::FindByName("Hidden")->SetActive(false);
    SceneObject& police = Resources::Load<Template>("Vehicles/Car")->Instantiate();
    police.name = "Police";
}

class NetworkTest : public OnlineTest {
protected:
    NetworkTest() {
        // Both names build the same object, but only "Vehicles/Car" is allowed below, so whatever
        // becomes of "Secret" depends on that permission alone.
        for (const char* name : {"Vehicles/Car", "Secret"})
            Template::Register(name, [](SceneObject& root) {
                // Motion looks up the NetView in OnCreate, so the view has to be on the object by
                // then.
                root.Add<NetView>().transferable = true;
                root.Add<Motion>();
                root.Add<Referee>();
            });
        // Town is scene 0 and Night scene 1. Sharing one builder gives both the same view ids, so
        // kRefereeView stays valid after a change of level.
        Scenes::Add("Town", BuildTown);
        Scenes::Add("Night", BuildTown);
        Scenes::LoadNow(0);
        Net().AllowTemplate("Vehicles/Car");
        Net().settings->server = server->Address().Text();
        Net().sendRate = 1000;
        Net().serializationRate = 100;
        Net().SetNickname("Game");
        Net().AddListener(&diary);
    }

    static NetView& View(int viewId) { return *Ref(NetView::Find(viewId)); }
    static std::vector<std::string>& Heard(int viewId) { return View(viewId).Object().Get<Referee>()->heard; }
    static int IdOf(SceneObject* object) { return object->Get<NetView>()->ViewId(); }

    Diary diary;
};

TEST_F(NetworkTest, SceneViewsHaveTheirIdsBeforeHooksAndClonesStayLocal) {
    SceneObject& police = *Scenes::FindByName("Police");
    EXPECT_EQ(police.Get<Motion>()->idAtCreation, 3);
    EXPECT_EQ(View(kHiddenView).Object().name, "Hidden");
    // A clone does not take over the id of its original: 0 means that it has none, whether the
    // original came from a template or from the scene.
    EXPECT_EQ(police.Clone().Get<Motion>()->idAtCreation, 0);
    EXPECT_EQ(IdOf(&View(kHiddenView).Object().Clone()), 0);

    // Outside a room a call runs nowhere, not even here with To::All, and nothing can be
    // instantiated, yet the scene's objects count as this client's own.
    View(kRefereeView).Call("Say", To::All, "alone", 1.f);
    EXPECT_THAT(Heard(kRefereeView), IsEmpty());
    EXPECT_EQ(Net().Instantiate("Car", {}), nullptr);
    EXPECT_TRUE(View(kRefereeView).IsMine());

    Scenes::LoadNow(1);
    EXPECT_EQ(View(3).Object().name, "Police");
    // Ann enters first and is master, so the scene's views stop being this client's once it joins
    // her.
    Member("Ann");
    EnterRoom(Net());
    EXPECT_FALSE(View(kRefereeView).IsMine());
}

TEST_F(NetworkTest, CallsReachTheirTargetsAndRunHereAtOnce) {
    EnterRoom(Net());
    Peer &ann = Member("Ann"), &bob = Member("Bob");
    NetView& view = View(kRefereeView);
    view.Call("Say", To::All, "all", 1.f);
    view.Call("Say", To::Others, "others", 2.f);
    view.Call("Say", To::Master, "master", 3.f);
    view.CallPlayer("Say", 1, "self", 4.f);
    view.CallPlayer("Say", bob.LocalActor(), "bob", 5.f);
    // Checked before anything is pumped: calls that include this client have run by the time Call
    // returns. It is actor 1 and master here, so "master" and "self" run too, while "others" and
    // "bob" do not.
    EXPECT_THAT(Heard(kRefereeView), ElementsAre("1: all 1", "1: master 3", "1: self 4"));
    Settle(Net());
    // Still three after the round trip, so the server does not send a caller its own calls back.
    // Ann gets "all" and "others"; Bob gets "bob" as well.
    EXPECT_THAT(Heard(kRefereeView), SizeIs(3));
    EXPECT_THAT(ann.calls, SizeIs(2));
    EXPECT_THAT(bob.calls, SizeIs(3));

    ann.Call(kHiddenView, "Say", To::Master, {"inactive", 6.f});
    Settle(ann);
    EXPECT_THAT(Heard(kHiddenView), ElementsAre("2: inactive 6"));
    EXPECT_THAT(bob.calls, SizeIs(3));
}

TEST_F(NetworkTest, ACallRunsOnlyFromItsSendersAndWithItsArguments) {
    // The order of entry fixes the numbers used in the cases: Master is 1, Owner 2 and Other 3.
    Peer &master = Member("Master"), &owner = Member("Owner"), &other = Member("Other");
    EnterRoom(Net());
    owner.Create(1);
    Settle(owner);
    const int car = owner.View(1), gone = 77;
    View(car).Object().Get<Referee>()->participant = other.LocalActor();

    const struct {
        Peer& sender;
        const char* name;
        NetValues arguments;
        bool runs;
    } cases[] = {
        {master, "ByMaster", {0}, true},
        {owner, "ByMaster", {0}, false},
        {owner, "ByOwner", {0}, true},
        {master, "ByOwner", {0}, false},
        {other, "ByActor", {3}, true},
        {master, "ByActor", {3}, false},
        {master, "ByActorOrMaster", {3}, true},
        {owner, "ByActorOrMaster", {3}, false},
        {owner, "ByActorOrOnceLeft", {gone}, true},
        {owner, "ByActorOrOnceLeft", {3}, false},
        {other, "ByParticipant", {0}, true},
        {master, "ByParticipant", {0}, false},
        {other, "Say", {"a", 1.0}, false},
        {other, "Say", {"a"}, false},
        {other, "Say", {"a", 1.f, 1.f}, false},
        {other, "Say", {"a", NAN}, false},
        {other, "Unheard", {}, false},
    };
    for (const auto& [sender, name, arguments, runs] : cases) {
        SCOPED_TRACE(sender.Nickname() + " " + name);
        sender.Call(car, name, To::Others, arguments);
        Settle(sender);
        // Taking the list empties it for the next case. The size is compared with a bool, so a
        // call that may run must be heard exactly once, and a refused one must leave exactly one
        // warning instead.
        EXPECT_EQ(std::exchange(Heard(car), {}).size(), runs);
        EXPECT_EQ(std::exchange(log.warnings, {}).size(), !runs);
    }
}

TEST_F(NetworkTest, ARegisteredTypeTravels) {
    NetTypes::Register<Color>(
        67, [](const Color& color) { return Bytes{static_cast<uint8_t>(color.b)}; },
        [](std::span<const uint8_t> bytes) {
            // Only blue travels, as a single byte, so Color{0, 0, 9} becomes {9} and comes back as
            // 9. Other lengths give nullopt, and the call that holds such a value does not run.
            return bytes.size() == 1 ? std::optional(Color{0, 0, 1.f * bytes[0]}) : std::nullopt;
        });
    EnterRoom(Net());
    Peer& ann = Member("Ann");
    View(kRefereeView).Call("Paint", To::Others, Color{0, 0, 9});
    Settle(Net());
    // Ann returns the arguments just as she received them, so "blue 9" proves both encoding and
    // decoding. The next two calls, with a wrong length and with an unregistered type number, must
    // add nothing.
    ann.Call(kRefereeView, "Paint", To::Others, ann.calls.at(0).arguments);
    ann.Call(kRefereeView, "Paint", To::Others, {NetCustomValue{67, {1, 2}}});
    ann.Call(kRefereeView, "Paint", To::Others, {NetCustomValue{68, {1}}});
    Settle(ann);
    EXPECT_THAT(Heard(kRefereeView), ElementsAre("blue 9"));
}

TEST_F(NetworkTest, ObjectsAreCreatedAndDestroyedEverywhere) {
    Peer& ann = Member("Ann");
    ann.Create(1);
    ann.Create(2, false, "Secret");
    ann.Call(ann.View(1), "Say", To::AllBuffered, {"kept", 1.f});
    Settle(ann);
    // When the "joined" callback runs, the objects already in the room must not be built yet; they
    // follow it.
    diary.onLine = [&](const std::string& line) { EXPECT_TRUE(line != "joined" || !NetView::Find(ann.View(1))); };
    EnterRoom(Net());
    EXPECT_EQ(View(ann.View(1)).Object().Position(), Vec3(1, 2, 3));
    EXPECT_THAT(Heard(ann.View(1)), ElementsAre("1: kept 1"));
    EXPECT_EQ(NetView::Find(ann.View(2)), nullptr);
    EXPECT_EQ(Net().Instantiate("Secret", {}), nullptr);
    // Ann is master, so this client may not create for the room, though it may create the same
    // template for itself just below.
    EXPECT_EQ(Net().InstantiateForRoom("Car", {}), nullptr);

    const Ref<SceneObject> first = Net().Instantiate("Car", {}), second = Net().Instantiate("Vehicles/Car", {});
    // The id is the actor number times the views per actor, plus a counter: 2 * 10000 + 1. The
    // short name "Car" finds "Vehicles/Car".
    EXPECT_EQ(first->Get<Motion>()->idAtCreation, 20001);
    EXPECT_EQ(first->Get<Motion>()->ownerAtCreation, 2);
    // Ann's car is not this client's to destroy: she hears no "destroy 10001", and the car is
    // still found below. For its own cars, the engine's plain Destroy is told to the others just
    // as Net().Destroy is.
    Net().Destroy(&View(ann.View(1)).Object());
    Net().Destroy(first);
    Destroy(second);
    Await(ann, "destroy 20002");
    EXPECT_THAT(ann.lines, ElementsAre("create 20001 of 2", "create 20002 of 2", "destroy 20001", "destroy 20002"));
    EXPECT_FALSE(first);

    const Ref<NetView> annsCar = NetView::Find(ann.View(1));
    ASSERT_TRUE(annsCar);
    // By the time this client hears that it is master, the objects of the one who left must be
    // gone.
    diary.onLine = [&](const std::string& line) { EXPECT_TRUE(line != "Game is master" || !annsCar); };
    ann.LeaveRoom();
    Await(diary, "Ann went");
}

TEST_F(NetworkTest, OthersObjectsAreBuiltOnlyAsFarAsTheirTemplatesAllow) {
    std::set<int> drivers{1};
    // The allowance is asked anew at each creation and sees later changes to drivers. It gives the
    // room one car, a driver two and others none.
    Net().AllowTemplate("Vehicles/Car", {.kind = "cars", .allowance = [&](int owner) {
                                             return owner == Protocol::kRoom ? 1 : drivers.contains(owner) ? 2 : 0;
                                         }});
    Peer &ann = Member("Ann"), &bob = Member("Bob");
    for (int n = 1; n <= 3; ++n) {
        ann.Create(n);
        bob.Create(n);
    }
    for (const int n : {4, 5}) ann.SendToRoom(Wire::Create{ann.View(n), Protocol::kRoom, false, "Vehicles/Car"});
    ann.Call(ann.View(3), "Say", To::AllBuffered, {"kept", 1.f});
    Settle(ann);
    Settle(bob);

    // The kept creations come to a late joiner in their order, and it builds the first that fit.
    EnterRoom(Net());
    const std::pair<int, bool> built[] = {{ann.View(1), true},  {ann.View(2), true},  {ann.View(3), false},
                                          {ann.View(4), true},  {ann.View(5), false}, {bob.View(1), false},
                                          {bob.View(3), false}, {kRefereeView, true}};
    for (const auto& [view, isBuilt] : built) EXPECT_EQ(NetView::Find(view) != nullptr, isBuilt) << view;
    // Five creations are refused, Ann's third, the room's second and Bob's three, but each sender
    // is warned about just once.
    EXPECT_THAT(log.warnings, UnorderedElementsAre(HasSubstr("actor 1 created: its owner has as many as it may"),
                                                   HasSubstr("actor 2 created: its owner may have none now")));

    // A refused view hears nothing, and its owner may make another once one has gone.
    log.warnings.clear();
    ann.Call(ann.View(3), "Say", To::Others, {"lost", 1.f});
    // Ann still has cars 1 and 2, so 6 is refused, without a second warning. Destroying 1 makes
    // room for 7.
    ann.Create(6);
    ann.SendToRoom(Wire::Destroy{ann.View(1)});
    ann.Create(7);
    drivers.insert(bob.LocalActor());
    bob.Create(4);
    Settle(ann);
    Settle(bob);
    for (const int view : {ann.View(7), bob.View(4)}) EXPECT_TRUE(NetView::Find(view)) << view;
    for (const int view : {ann.View(1), ann.View(6)}) EXPECT_FALSE(NetView::Find(view)) << view;
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(NetworkTest, ControlFollowsOwnershipAndTheMaster) {
    Peer &ann = Member("Ann"), &bob = Member("Bob");
    EnterRoom(Net());
    const int ofRoom = ann.View(1), shared = ann.View(2), racer = bob.View(1);
    ann.SendToRoom(Wire::Create{ofRoom, Protocol::kRoom, false, "Vehicles/Car"});
    ann.SendToRoom(Wire::Create{shared, Protocol::kRoom, true, "Vehicles/Car"});
    bob.Create(1, true);
    Until([&] { return NetView::Find(ofRoom) && NetView::Find(shared) && NetView::Find(racer); });

    // Only the client that controls an object hands it on.
    View(racer).RequestOwnership();
    View(shared).RequestOwnership();
    Settle(Net());
    EXPECT_EQ(View(racer).Owner(), bob.LocalActor());
    EXPECT_EQ(View(shared).Owner(), Protocol::kRoom);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cannot be given"), HasSubstr("cannot be given")));
    log.warnings.clear();
    bob.SendToRoom(Wire::SetOwner{racer, Net().LocalActor()});
    Until([&] { return View(racer).IsMine(); });
    bob.Disconnect();
    Await(diary, "Bob went");
    // An object lives as long as its present owner stays, whoever's number its id holds: 20001
    // outlasts Bob, then goes with Ann after it is handed to her.
    ASSERT_TRUE(NetView::Find(racer));
    View(racer).TransferOwnership(ann.LocalActor());
    Until([&] { return View(racer).Owner() == ann.LocalActor(); });

    EXPECT_FALSE(View(ofRoom).IsMine());
    ann.Disconnect();
    Await(diary, "Ann went");
    // With Ann gone this client is master, so it controls what the room owns and may now take
    // shared.
    EXPECT_TRUE(View(ofRoom).IsMine());
    EXPECT_TRUE(View(kRefereeView).IsMine());
    EXPECT_EQ(NetView::Find(racer), nullptr);
    View(shared).RequestOwnership();
    Until([&] { return View(shared).Owner() == Net().LocalActor(); });
}

TEST_F(NetworkTest, StreamsAreFramedByComponentAndABadFrameChangesNothing) {
    Peer& ann = Member("Ann");
    EnterRoom(Net());
    SceneObject& mine = *Net().Instantiate("Car", {});
    Until([&] { return !ann.streams.empty(); });
    ASSERT_THAT(ann.streams.back().frames, SizeIs(1));  // and none of the scene's, which are the master's
    // A component added after creation is streamed only once the view is told to observe it; its
    // frame then follows Motion's. The keys read below also fit other copies of the template.
    mine.Get<NetView>()->Observe(mine.Add<Health>());
    Until([&] { return ann.streams.back().frames.size() == 2; });
    const int motionKey = ann.streams.back().frames[0].key, healthKey = ann.streams.back().frames[1].key;

    ann.Create(1);
    Settle(ann);
    const int car = ann.View(1);
    Motion& motion = *View(car).Object().Get<Motion>();
    const auto frame = [&](int key, const NetValues& values) {
        return Wire::StreamFrame{car, key, Wire::EncodeValues(values)};
    };
    // The good frame comes second. Each bad one after it would turn speed to 8 if taken, even in
    // part: a value missing, a wrong type, a NaN, a value too many, and bytes that are no values.
    ann.SendToRoom(Wire::Streams{{frame(healthKey, {5}),  // a component that this copy does not have yet
                                  frame(motionKey, {7.f, Vec3(1)}),
                                  frame(motionKey, {8.f}),
                                  frame(motionKey, {8.f, 2}),
                                  frame(motionKey, {8.f, Vec3(NAN)}),
                                  frame(motionKey, {8.f, Vec3(2), 1}),
                                  {car, motionKey, {0xC1}}}});
    Until([&] { return motion.frames > 0; });
    EXPECT_EQ(motion.frames, 1);
    EXPECT_EQ(motion.speed, 7);
    EXPECT_EQ(motion.place, Vec3(1));
}

TEST_F(NetworkTest, AHundredCarsShareAFewDatagrams) {
    EnterRoom(Net());
    Peer& ann = Member("Ann");
    for (int i = 0; i < 100; ++i) Net().Instantiate("Car", {});
    Settle(Net());
    ann.streams.clear();
    Until([&] { return ann.streams.size() >= 12; });

    size_t frames = 0;
    for (const Wire::Streamed& batch : ann.streams) {
        frames += batch.frames.size();
        EXPECT_LT(Wire::EncodeNotice(batch).size(), 1350u);
    }
    // The division rounds down, so the average must be at least 21 frames: 252 or more in 12
    // batches.
    EXPECT_GT(frames / ann.streams.size(), 20u);
}

TEST_F(NetworkTest, TheMastersLevelMovesThisClientAndLaterMessagesWaitForIt) {
    Peer& ann = Member("Ann");
    EnterRoom(Net());
    // There are only scenes 0 and 1, so 99 is reported as an error and the present scene stays.
    ann.SendToRoom(Wire::LoadLevel{99});
    Settle(ann);
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("99")));

    ann.SendToRoom(Wire::LoadLevel{1});
    ann.Create(1);
    // The three messages come together. Had the call run before the change of level, it would have
    // been noted by the old scene's Referee and lost with it.
    ann.Call(kRefereeView, "Say", To::Others, {"night", 1.f});
    Settle(ann);
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    EXPECT_TRUE(NetView::Find(ann.View(1)));
    EXPECT_THAT(Heard(kRefereeView), SizeIs(1));

    Peer& bob = Member("Bob");
    // A late joiner is told the current level. EnterRoom empties the other peers' diaries, not the
    // joiner's own, so the line is still there.
    EXPECT_TRUE(bob.Has("level 1"));
    ann.Disconnect();
    Await(diary, "Game is master");
    EXPECT_TRUE(Net().LoadLevel(0));
    Await(bob, "level 0");
}

TEST_F(NetworkTest, TheOwnCarLastsThroughATimeOutUntilTheRejoinIsHeard) {
    Peer& ann = Member("Ann");
    ann.Create(1);
    // Ann connected before the relay existed and talks to the server directly, so the loss set
    // below cuts off this client alone.
    relay.emplace(server->Address());
    Net().settings->server = relay->Address().Text();
    Net().settings->timeout = 1.5;
    EnterRoom(Net());
    Until([&] { return NetView::Find(ann.View(1)); });
    const Ref<SceneObject> mine = Net().Instantiate("Car", {}), anns = &View(ann.View(1)).Object();
    // The server must have the car before the link is cut, or Ann would have nothing to see
    // destroyed at the end.
    Settle(Net());

    relay->trouble.lossPercent = 100;
    Await(diary, "disconnected ServerTimeout");
    EXPECT_FALSE(anns);
    relay->trouble = {};
    diary.lines.clear();
    // This client's own car outlives the time-out and is still there in the "joined" callback,
    // then goes. Ann's car went at the disconnection and is built again from the room's kept
    // creation.
    diary.onLine = [&](const std::string& line) { EXPECT_TRUE(line != "joined" || mine); };
    ASSERT_TRUE(Net().Rejoin());
    Until([&] { return NetView::Find(ann.View(1)); });
    EXPECT_FALSE(mine);
    Await(ann, "destroy 20001");
}

}  // namespace
