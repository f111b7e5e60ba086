#pragma once
// A timer of a form: fires its handler every interval while enabled; once disabled it fires no more.
#include <functional>
#include <memory>

class QTimer;

namespace forms {

class Timer {
public:
    explicit Timer(int interval_ms = 1000, bool enabled = true);
    ~Timer();
    void set_interval(int ms);
    int interval() const;
    void set_enabled(bool on);
    bool enabled() const;

    std::function<void()> OnTimer;

private:
    std::unique_ptr<QTimer> timer_;
};

} // namespace forms
