/*
 * Raises events whose handlers add, remove, destroy or throw, and checks which handlers still run.
 * An entry belongs to an Owner: once that is destroyed, its handlers, guarded callbacks and
 * references stop working. Strings and totals record the calls, so one expected value covers both
 * which handlers ran and how often.
 */
#include "engine/core/Event.h"

#include "engine/core/Ref.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct Listener : Owner {
    void Add(int value) { total += value; }
    void AddTwice(int value) { total += 2 * value; }
    int total = 0;
};

TEST(Event, HandlerMayDestroyItsOwnAndAnotherListenerAndTheEvent) {
    auto event = std::make_unique<Event<>>();
    auto first = std::make_unique<Owner>();
    auto second = std::make_unique<Owner>();
    Owner third;
    std::string calls;
    // The long string lives on the heap and belongs to the closure, so reading it after the owner
    // and the event are gone shows whether a running handler is kept until it returns.
    event->Add(first.get(), [&, name = std::string(100, '1')] {
        first.reset();
        second.reset();
        event.reset();
        calls += name.front();
    });
    event->Add(second.get(), [&] { calls += '2'; });
    event->Add(&third, [&] { calls += '3'; });

    event->Raise();
    EXPECT_EQ(calls, "13");
}

TEST(Event, ChangesDuringARaiseCountFromTheNext) {
    Event<> event;
    Owner changer, removed, added;
    std::string calls;
    event.Add(&changer, [&] {
        event.Remove(&changer);
        event.Remove(&removed);
        event.Add(&added, [&] { calls += 'a'; });
    });
    event.Add(&removed, [&] { calls += 'r'; });

    // The first raise still calls the removed entry, as its owner lives, but not the added one;
    // the second calls only the added one.
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "ra");
}

TEST(Event, RemovesOneEntryOfOneMemberFunction) {
    Event<int> event;
    Listener listener, other;
    for (Listener* owner : {&listener, &listener, &other}) {
        event.Add(owner, &Listener::Add);
    }
    event.Add(&listener, &Listener::AddTwice);

    event.Remove(&listener, &Listener::Add);
    event.Raise(1);
    // One Add is left of two, plus AddTwice: 1 + 2 = 3.
    EXPECT_EQ(listener.total, 3);
    EXPECT_EQ(other.total, 1);
}

TEST(Event, OnlyAGuardedRaiseGoesOnAfterAnException) {
    const Testing::LogCapture log;
    Event<int> event;
    Listener listener;
    event.Add(&listener, [](int) { throw std::runtime_error("broken"); });
    event.Add(&listener, &Listener::Add);

    EXPECT_THROW(event.Raise(1), std::runtime_error);
    // The plain raise stopped at the exception before it reached Add, so the total is 10 and not
    // 11.
    event.RaiseGuarded(10);
    EXPECT_EQ(listener.total, 10);
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST(Owner, ReferencesAndGuardedCallbacksEndWithIt) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> reference = listener.get();
    auto add = listener->Guard(&Listener::Add);
    add(2);
    EXPECT_EQ(reference->total, 2);

    listener.reset();
    add(2);
    EXPECT_FALSE(reference);
    EXPECT_THROW(reference->Add(1), std::logic_error);
}

} // namespace
} // namespace Engine
