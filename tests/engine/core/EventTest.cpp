/*
 * Checks how an event treats its list of listeners while that list, the listeners or the event
 * itself change. Each listener appends its letter to a shared trace, so the trace shows both who
 * was called and in what order.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace event_test {

struct Listener : engine::Entity {
    Listener(std::string& into, char name) : trace(into), letter(name) {}
    void OnRaised() { trace += letter; }
    void OnOther() { trace += '?'; }

    std::string& trace;
    char letter;
};

TEST(Event, RemovesTheLastMatchAndForgetsDestroyedOwners) {
    std::string trace;
    Listener a(trace, 'a');
    auto b = std::make_unique<Listener>(trace, 'b');
    engine::Event<> event;
    event.Add(&a, &Listener::OnRaised);
    event.Add(b.get(), &Listener::OnRaised);
    event.Add(&a, &Listener::OnRaised);
    event.Add(&a, &Listener::OnOther);

    // Of the two equal entries the later one goes, leaving a, b, '?'. The first raise adds "ab?"
    // and, once b is destroyed, the second adds "a?".
    event.Remove(&a, &Listener::OnRaised);
    event();
    b.reset();
    event();
    EXPECT_EQ(trace, "ab?a?");
    event.RemoveAll(&a);
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ListenersMayChangeReenterOrDestroyIt) {
    std::string trace;
    Listener a(trace, 'a');
    auto doomed = std::make_unique<Listener>(trace, 'd');
    auto event = std::make_unique<engine::Event<>>();
    // The inner raise sees only the new listener and adds '?'. The outer raise then goes on with
    // the list it started with, although the event is gone: it skips the destroyed 'd' and still
    // calls 'a'.
    event->Add(engine::NoOwner, [&] {
        event->Clear();
        event->Add(&a, &Listener::OnOther);
        (*event)();
        event.reset();
        doomed.reset();
    });
    event->Add(doomed.get(), &Listener::OnRaised);
    event->Add(&a, &Listener::OnRaised);
    (*event)();
    EXPECT_EQ(trace, "?a");
}

TEST(Event, ACallbackMayOverwriteItself) {
    std::string seen;
    engine::Callback<> callback;
    callback = {engine::NoOwner, [&, captured = std::string(100, 'x')] {
                    // The assignment drops the callable that is running, so the call itself must
                    // keep it alive for the next line to read the captured string.
                    callback = nullptr;
                    seen = captured;
                }};
    callback();
    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_FALSE(callback);
}

}  // namespace event_test
