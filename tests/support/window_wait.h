#pragma once
// Waiting in tests that drive a real window: serving its events until something holds, and acting on a
// dialog or a message box from inside its own event loop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

// The message box on screen, modal or not.
inline QMessageBox* shown_message_box()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// Serves the window's events until `done` holds; false after ten seconds, so a test fails, not hangs.
inline bool wait_until(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs `action` from the event loop as soon as `ready` holds, also inside a dialog's or a message box's
// own loop; after ten seconds fails the test and ends the modal dialog or the message box that holds it.
inline void act_when(std::function<bool()> ready, std::function<void()> action)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (ready()) {
            timer->stop();
            timer->deleteLater();
            action();
        } else if (clock->elapsed() > 10000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the awaited window did not come";
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->done(0);
            else if (QMessageBox* box = shown_message_box())
                box->done(0);
        }
    });
    timer->start(5);
}

