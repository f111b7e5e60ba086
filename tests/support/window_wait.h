#pragma once
// Waiting in tests that drive a real window: serving its events until something holds, and acting on a
// dialog or a message box from inside its own event loop.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>

#include "support/bounded_poll.h"

// The message box on screen, modal or not.
inline QMessageBox* shown_message_box()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// Serves the window's events until `done` holds; false after kTestWaitMs, so a test fails, not hangs.
inline bool wait_until(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kTestWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs `action` from the event loop as soon as `ready` holds, also inside a dialog's or a message box's
// own loop; after kTestWaitMs fails the test and ends the modal dialog or the message box that holds it.
inline void act_when(std::function<bool()> ready, std::function<void()> action)
{
    poll_events("the awaited window", std::move(ready), std::move(action), [] {
        ADD_FAILURE() << "the awaited window did not come within " << kTestWaitMs / 1000 << " s";
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->done(0);
        else if (QMessageBox* box = shown_message_box())
            box->done(0);
    });
}
