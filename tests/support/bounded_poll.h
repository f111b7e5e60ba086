#pragma once
// Waiting from the event loop with a bound, for tests that act on windows: a poll asks every few
// milliseconds, also inside the modal loops that windows run, whether to act, and acts once; past its
// bound it gives up instead (the caller fails the test there and ends what holds it). A poll still
// waiting when its test ends fails that test and stops, so that it never acts in a later test.
#include <functional>
#include <list>
#include <string>

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

// Long enough for a sanitizer build on a busy machine of two cores; what has not come by then will not.
inline constexpr int kTestWaitMs = 30000;

namespace bounded_poll {

struct Waiting {
    QTimer* timer;
    std::string what;
};

inline std::list<Waiting>& waiting()
{
    static std::list<Waiting> polls;
    return polls;
}

// Fails the test that ends with polls still waiting, and stops them.
class AtTestEnd : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const Waiting& w : waiting()) {
            ADD_FAILURE() << w.what << " was still awaited when the test ended";
            delete w.timer;
        }
        waiting().clear();
    }
};

} // namespace bounded_poll

// Runs `act` from the event loop once `ready` holds, or `give_up` once `bound_ms` have passed without;
// `what` names what is awaited, for a test that ends first.
inline void poll_events(std::string what, std::function<bool()> ready, std::function<void()> act,
                        std::function<void()> give_up, int bound_ms = kTestWaitMs)
{
    static const bool listening = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new bounded_poll::AtTestEnd);
        return true;
    }();
    (void)listening;
    auto* timer = new QTimer;
    const auto entry = bounded_poll::waiting().insert(bounded_poll::waiting().end(), {timer, std::move(what)});
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        const bool now = ready();
        if (!now && clock.elapsed() <= bound_ms)
            return;
        // Stopped before acting: the action may run a modal loop, in which this timer would fire again.
        timer->stop();
        bounded_poll::waiting().erase(entry);
        timer->deleteLater();
        if (now)
            act();
        else
            give_up();
    });
    timer->start(2);
}
