/*
 * Checks how the manager fans each notification out to its registered listeners. Delivery follows
 * the order of registration, and a listener registered twice is called once for each entry. One
 * removal takes out a single entry. A throwing listener ends the delivery for plain events, but
 * for the selector and memory-diagnostic events it is only logged. A change of the list during a
 * delivery ends it in both kinds. Each test adds listeners through tavrionManager(), sets a
 * `during` hook to act inside a callback, fires one notify call and checks the recorded events or
 * the log.
 */
#include "device_bench.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct FanOut : DeviceBench {
    RecordingListener a{QStringLiteral("A")};
    RecordingListener b{QStringLiteral("B")};
    RecordingListener c{QStringLiteral("C")};
    // Joins the three event lists grouped by listener (all of A's, then B's, then C's), not in the
    // order the events arrived.
    QStringList all() const { return a.events + b.events + c.events; }
    // Takes the bench's own listener out of the manager's list, so only the listeners each test
    // adds receive events.
    FanOut() { tavrionManager().removeListener(&listener); }
};
}  // namespace

TEST(ListenerFanOut, DeliveryFollowsRegistrationOrderAndDuplicates) {
    FanOut bench;
    QStringList order;
    // A is added twice, so the list holds A, B, A and the first notification calls each of the
    // three entries in that order.
    for (RecordingListener* l : {&bench.a, &bench.b, &bench.a}) tavrionManager().addListener(l);
    bench.a.during = [&](const QString&) { order << "A"; };
    bench.b.during = [&](const QString&) { order << "B"; };
    tavrionManager().notifyConnected(ZebDeviceType::transmitter, QStringLiteral("U1"));
    EXPECT_EQ(order, (QStringList{"A", "B", "A"}));

    tavrionManager().removeListener(&bench.a);  // the first occurrence only
    tavrionManager().removeListener(&bench.c);  // never added: nothing changes
    order.clear();
    tavrionManager().notifyDisconnected(ZebDeviceType::neckspeaker, QStringLiteral("U1"));
    // After one A is removed and the removal of C is ignored, the list is B, A, so the second
    // notification gives B then A.
    EXPECT_EQ(order, (QStringList{"B", "A"}));
}

TEST(ListenerFanOut, AFailureEndsTheDeliveryExceptForTheGuardedEvents) {
    struct Case {
        const char* name;
        std::function<void()> deliver;
        bool reachesC;
        QString logged;
    };
    // Connect is delivered without a guard, so B's throw stops it before C and the log names
    // onConnected. The selector and memory-diagnostic deliveries catch the throw for each
    // listener, so C still gets the event and a callback error line is logged.
    const Case cases[] = {
        {"connect", [] { tavrionManager().notifyConnected(ZebDeviceType::transmitter, QStringLiteral("U")); },
         false, QStringLiteral("onConnected: a listener failed: boom")},
        {"selector", [] { tavrionManager().notifySelectorReceived(QStringLiteral("U"), Selector::hdmi); },
         true, QStringLiteral("onNotifySelectorReceived callback error: boom")},
        {"device log",
         [] {
             tavrionManager().notifyMemoryDiagnosticFinished(
                 QStringLiteral("U"), MemoryDiagnosticEndReason::success, QByteArray(3, 'x'));
         },
         true, QStringLiteral("onMemoryDiagnosticFinished callback error: boom")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FanOut bench;
        for (RecordingListener* l : {&bench.a, &bench.b, &bench.c}) tavrionManager().addListener(l);
        // B's event is still counted below, so the recording takes place even though the hook
        // throws.
        bench.b.during = [](const QString&) { throw std::runtime_error("boom"); };
        c.deliver();
        EXPECT_EQ(bench.a.events.size(), 1);
        EXPECT_EQ(bench.b.events.size(), 1);
        EXPECT_EQ(bench.c.events.size(), c.reachesC ? 1 : 0);
        EXPECT_TRUE(bench.log.lines().contains(c.logged))
            << bench.log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ListenerFanOut, AChangeOfTheListDuringADeliveryEndsIt) {
    struct Case {
        const char* name;
        bool guarded;
    };
    for (const Case& c : {Case{"plain", false}, Case{"guarded", true}}) {
        SCOPED_TRACE(c.name);
        FanOut bench;
        for (RecordingListener* l : {&bench.a, &bench.b, &bench.c}) tavrionManager().addListener(l);
        // A removes B from inside its own callback, so in both kinds neither B nor C is reached
        // and the change is logged.
        bench.a.during = [&](const QString&) { tavrionManager().removeListener(&bench.b); };
        if (c.guarded)
            tavrionManager().notifySelectorReceived(QStringLiteral("U"), Selector::tv);
        else
            tavrionManager().notifyConnected(ZebDeviceType::transmitter, QStringLiteral("U"));
        EXPECT_EQ(bench.a.events.size(), 1);
        EXPECT_TRUE(bench.b.events.isEmpty());
        EXPECT_TRUE(bench.c.events.isEmpty());
        EXPECT_TRUE(bench.log.contains(QStringLiteral("the listener list changed during the delivery")));
    }
}

TEST(ListenerFanOut, AListenerThatImplementsNothingReceivesEverythingWithoutEffect) {
    FanOut bench;
    // A plain base listener placed before A. A still receives both events in order, so its default
    // handlers neither throw nor change the list.
    TavrionProtocolListener silent;
    tavrionManager().addListener(&silent);
    tavrionManager().addListener(&bench.a);
    tavrionManager().notifyConnected(ZebDeviceType::transmitter, QStringLiteral("U"));
    tavrionManager().notifySelectorReceived(QStringLiteral("U"), Selector::usb);
    EXPECT_EQ(bench.a.events,
              (QStringList{"A:onConnected transmitter U", "A:onNotifySelectorReceived U usb"}));
}
