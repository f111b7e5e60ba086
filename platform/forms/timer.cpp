/*
 * Owns a QTimer whose timeout runs OnTimer through Application::guarded, only when a handler is
 * set; the other methods pass straight through to the QTimer.
 */
#include "platform/forms/timer.h"

#include <QTimer>

#include "platform/forms/application.h"

namespace forms {

Timer::Timer(int interval_ms, bool enabled) : timer_(std::make_unique<QTimer>())
{
    timer_->setInterval(interval_ms);
    // The QTimer is the connection's context, so the connection ends with it and the lambda never
    // runs after the Timer is destroyed.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        if (OnTimer)
            Application::guarded(OnTimer);
    });
    if (enabled)
        timer_->start();
}

Timer::~Timer() = default;

void Timer::set_interval(int ms)
{
    timer_->setInterval(ms);
    // Restarting an active timer makes the new interval count from now; a stopped timer stays
    // stopped.
    if (timer_->isActive())
        timer_->start();
}

int Timer::interval() const { return timer_->interval(); }

void Timer::set_enabled(bool on)
{
    if (on)
        timer_->start();
    else
        timer_->stop();
}

bool Timer::enabled() const { return timer_->isActive(); }

} // namespace forms
