/*
 * Checks who hears an event when listeners leave, die or join during a call, and what a copy or a
 * move of the event keeps. Listeners are Tracked, so events and Refs notice when one is gone.
 * Calls are logged in strings, which also shows their order.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"

namespace {

struct Listener : Tracked {
    void Hear(int value) { heard += std::to_string(value); }
    std::string heard;
};

TEST(Event, CallsASnapshotInOrderButNeverTheDead) {
    Event<> event;
    Tracked first, leaving, late;
    auto dying = std::make_unique<Tracked>();
    std::string calls;
    event.Subscribe(&first, [&] {
        calls += "first ";
        event.Unsubscribe(&first);
        event.Unsubscribe(&leaving);
        event.Subscribe(&late, [&] { calls += "late "; });
        dying.reset();
    });
    event.Subscribe(dying.get(), [&] { calls += "dying "; });
    // Still called in the first round although it was just unsubscribed, because that call works
    // from its snapshot.
    event.Subscribe(&leaving, [&] { calls += "leaving "; });
    event();
    event();
    EXPECT_EQ(calls, "first leaving late ");
}

TEST(Event, MayBeDestroyedByItsListener) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    event->Subscribe(&listener, [&] { event.reset(); });
    event->Subscribe(&listener, &Listener::Hear);
    (*event)(7);
    EXPECT_EQ(listener.heard, "7");
}

TEST(Event, ACopyKeepsOnlyTheBoundListeners) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Bind(&listener, &Listener::Hear, 9);
    // The copy drops the subscriber, so copy(1) adds only the bound 9, while event(2) adds 2 and
    // then 9.
    Event<int> copy = event;
    copy(1);
    event(2);
    EXPECT_EQ(listener.heard, "929");
}

TEST(Event, KeepsItsSubscribersWhenItsListGrows) {
    std::vector<Event<int>> events(1);
    Listener listener;
    events[0].Subscribe(&listener, &Listener::Hear);
    // Growing relocates the event; relocating by copy would lose the subscriber.
    events.resize(100);
    events[0](3);
    EXPECT_EQ(listener.heard, "3");
}

TEST(Ref, StaysEmptyAndDistinctWhenItsTargetsPlaceIsReused) {
    std::optional<Listener> place(std::in_place);
    const Ref<Listener> old = &*place;
    // Builds a second listener at the same address, so the address alone cannot tell the two
    // apart.
    place.emplace();
    const Ref<Listener> fresh = &*place;
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(fresh.Get(), &*place);
    EXPECT_EQ((std::set{old, fresh}).size(), 2u);
}

}  // namespace
