/*
 * Runs a program's main routine on its own thread against a Qt window on the GUI thread. Each wait
 * of the routine sets `waiting_` and blocks on `wake_` under `mutex_`, and the View's key and
 * mouse handlers fill in the awaited value and wake it. Message boxes and dialog widgets are made
 * on the GUI thread through blocking queued calls. User actions in a dialog come back as closures
 * that are queued and then run on the routine's thread. A window close sets `closed_` and wakes
 * every wait, which then ends the routine through end_by_close.
 */
#include "qt_window.h"

#include <cmath>

#include <chrono>
#include <map>
#include <set>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "platform/base/errors.h"
#include "platform/gwin/message_style.h"
#include "platform/text/encoding.h"

namespace gwin {

// The window that shows the picture and passes on what the user types and clicks.
class WindowRun::View : public QWidget {
public:
    explicit View(WindowRun& run) : run_(run)
    {
        // StrongFocus lets the view take keys both by Tab and by click.
        setFocusPolicy(Qt::StrongFocus);
        // Every paint covers the whole rectangle with white first, so Qt need not clear the
        // widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        {
            // The lock is held only while the image is drawn, and is released before the typed
            // line is painted.
            auto lock = run_.window().lock_picture();
            p.drawImage(0, 0, run_.window().picture().image());
        }
        // What is typed for an awaited line shows at the bottom-left corner until Enter.
        if (run_.waiting() == Waiting::line) {
            QString typed = run_.typed_text() + QChar('_');
            QFontMetrics fm(font());
            // The box starts 2 px from the left, and its bottom lies 2 px above the widget's
            // bottom: top is height minus the font height minus 6, and its height is the font
            // height plus 4.
            QRect box(2, height() - fm.height() - 6, fm.horizontalAdvance(typed) + 8, fm.height() + 4);
            p.fillRect(box, Qt::white);
            p.setPen(Qt::black);
            p.drawRect(box);
            p.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignVCenter, typed);
        }
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        bool backspace = e->key() == Qt::Key_Backspace;
        QString t = e->text();
        // Enter, Backspace and printable text go to key_typed, which drops them when no line is
        // awaited. Arrows, function keys and the like get Qt's default handling.
        if (enter || backspace || (!t.isEmpty() && t.at(0).isPrint()))
            run_.key_typed(t, enter, backspace);
        else
            QWidget::keyPressEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        // Text committed by an input method is appended like typed keys.
        if (!e->commitString().isEmpty())
            run_.key_typed(e->commitString(), false, false);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
            return;
        // What is held, as a bitmask: 1 the left button, 2 the right one, 4 Shift, 8 Ctrl; so "left
        // alone" is 1 and a press with a key held is another state.
        Qt::MouseButtons held = e->buttons() | e->button();
        // For example, a right-button press with Ctrl held gives 2 | 8 = 10, and a plain left
        // press gives 1.
        int state = (held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0) |
                    (e->modifiers() & Qt::ShiftModifier ? 4 : 0) | (e->modifiers() & Qt::ControlModifier ? 8 : 0);
        QPoint at = e->position().toPoint();
        run_.mouse_pressed(at.x(), at.y(), state);
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The close is accepted, and the view hides. Since the application does not quit on its
        // last window, window_closed decides when it quits.
        run_.window_closed();
        e->accept();
    }

private:
    WindowRun& run_;
};

WindowRun::WindowRun(ProgramTexts texts, std::function<void(Window&)> main_routine, int width, int height)
    : texts_(std::move(texts)), main_routine_(std::move(main_routine)),
      window_(std::make_unique<Window>(*this, width, height))
{
}

WindowRun::~WindowRun()
{
    // This runs on the GUI thread. The routine may be blocked in a blocking queued call to that
    // thread, so events are processed while waits are ended. Joining at once could hang.
    if (thread_.joinable()) {
        // The routine's wait is ended, a message box's included, so that the routine stops.
        while (!finished_.load()) {
            end_waits();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        thread_.join();
    }
}

QWidget* WindowRun::widget() const { return view_.get(); }

void WindowRun::start(bool maximized)
{
    // The view exists before the thread starts, so the routine's first calls find `view_`.
    view_ = std::make_unique<View>(*this);
    view_->setWindowTitle(QString::fromStdString(texts_.title));
    view_->resize(window_->width(), window_->height());
    if (maximized)
        view_->showMaximized();
    else
        view_->show();
    view_->activateWindow();
    thread_ = std::thread([this] { main_thread_body(); });
}

void WindowRun::main_thread_body()
{
    std::string failure;
    // A Stopped gives its exit code with no stop box. A Failed gives its GBK text as UTF-8. Any
    // other std::exception gives EXIT_FAILED with its what() text.
    int code = EXIT_NORMAL;
    try {
        main_routine_(*window_);
    } catch (const Stopped& s) {
        code = s.exit_code;
    } catch (const Failed& f) {
        failure = text::gbk_to_utf8(f.text);
        code = f.exit_code;
    } catch (const std::exception& e) {
        failure = e.what();
        code = EXIT_FAILED;
    }
    // The exit code is stored before `finished_`, so whoever sees the routine finished also reads
    // its code.
    exit_code_ = code;
    finished_ = true;
    // The rest runs on the GUI thread; the failure text is copied into the queued call.
    QMetaObject::invokeMethod(view_.get(), [this, failure] { after_main_routine(failure); }, Qt::QueuedConnection);
}

void WindowRun::after_main_routine(const std::string& failure)
{
    // `settled_` is set on every way out of this function. After a failure, that happens only once
    // the modal stop box has been closed.
    struct Settled {
        std::atomic<bool>& flag;
        ~Settled() { flag = true; }
    } settled{settled_};
    view_->update();
    bool closed;
    {
        std::lock_guard lock(mutex_);
        closed = closed_;
    }
    // The window is already closed, so nothing is left to show and the application quits now.
    if (closed) {
        QCoreApplication::quit();
        return;
    }
    if (!failure.empty()) {
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(texts_.failure_caption),
                        QString::fromStdString(failure), QMessageBox::Ok, view_.get());
        // After the box the window stays open. A later close reaches window_closed, which quits,
        // since the routine has finished.
        box.exec();
    }
}

void WindowRun::throw_if_closed()
{
    if (closed())
        end_by_close();
}

std::string WindowRun::read_line()
{
    std::unique_lock lock(mutex_);
    if (closed_)
        end_by_close();
    // The old line and typed text are cleared and the wait is marked under the lock. Keys that
    // arrived before this call are therefore never taken.
    line_.reset();
    typed_.clear();
    waiting_ = Waiting::line;
    // The lock is released while the repaint is queued, so the typed-line box appears.
    lock.unlock();
    repaint_later();
    lock.lock();
    wake_.wait(lock, [this] { return line_.has_value() || closed_; });
    waiting_ = Waiting::nothing;
    if (closed_)
        end_by_close();
    // The line is converted to GBK while still under the lock. The repaint afterwards removes the
    // box.
    std::string line = text::utf8_to_gbk(*line_);
    lock.unlock();
    repaint_later();
    return line;
}

MouseEvent WindowRun::wait_mouse()
{
    std::unique_lock lock(mutex_);
    if (closed_)
        end_by_close();
    // This follows the same pattern as read_line, but nothing is repainted.
    mouse_.reset();
    waiting_ = Waiting::mouse;
    wake_.wait(lock, [this] { return mouse_.has_value() || closed_; });
    waiting_ = Waiting::nothing;
    if (closed_)
        end_by_close();
    return *mouse_;
}

namespace {

// The box is not modal, so that the window can still be closed; a close ends it through `open`.
int show_message_box(const MessageBoxRequest& r, QWidget* parent, QMessageBox*& open)
{
    // This runs on the GUI thread, inside the routine's blocking queued call, which returns only
    // when the box is finished.
    const MessageBoxLook look = decode_message_style(r.style);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (look.icon) {
    case MessageBoxLook::Icon::none: break;
    case MessageBoxLook::Icon::stop: icon = QMessageBox::Critical; break;
    case MessageBoxLook::Icon::question: icon = QMessageBox::Question; break;
    case MessageBoxLook::Icon::exclamation: icon = QMessageBox::Warning; break;
    case MessageBoxLook::Icon::information: icon = QMessageBox::Information; break;
    }
    QMessageBox box(icon, QString::fromStdString(text::gbk_to_utf8(r.caption)),
                    QString::fromStdString(text::gbk_to_utf8(r.text)),
                    look.has_cancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
    box.setModal(false);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    open = &box;
    box.show();
    // A local event loop runs until the box finishes, either by a button or by end_waits calling
    // done(0).
    loop.exec();
    open = nullptr;
    // done(0) from a close gives result 0, which maps to ANSWER_OK. The caller then ends the
    // routine instead of using it.
    return box.result() == QMessageBox::Cancel ? ANSWER_CANCEL : ANSWER_OK;
}

} // namespace

int WindowRun::message_box(const MessageBoxRequest& box)
{
    throw_if_closed();
    waiting_ = Waiting::message;
    int answer = ANSWER_OK;
    QMetaObject::invokeMethod(
        view_.get(),
        [&] {
            // The window may have been closed between the check above and this call running on the
            // GUI thread.
            if (!closed())
                answer = show_message_box(box, view_.get(), open_box_);
        },
        Qt::BlockingQueuedConnection);
    waiting_ = Waiting::nothing;
    throw_if_closed();
    return answer;
}

int WindowRun::run_dialog(Dialog& dialog)
{
    throw_if_closed();
    waiting_ = Waiting::dialog;
    {
        std::lock_guard lock(mutex_);
        // Actions left from an earlier dialog are dropped but counted as handled, so the sent and
        // handled counts still agree when the queue is empty.
        dialog_actions_handled_ += static_cast<long>(dialog_actions_.size()); // dropped, not waited for
        dialog_actions_.clear();
    }
    // The widgets are made while this thread waits, so they read the dialog's state safely.
    QMetaObject::invokeMethod(
        view_.get(),
        [&] {
            // Not modal, so that the window can still be closed.
            open_dialog_ = std::make_unique<QtDialog>(
                dialog, view_.get(), [this](QtDialog::UserAction a) { send_dialog_action(std::move(a)); },
                [this] { window_closed(); });
            open_dialog_->show();
        },
        Qt::BlockingQueuedConnection);
    // The controls the program or a radio group changes, to be shown after each action.
    std::set<int> changed;
    // Ids that the program's callbacks change are collected, so their states can be sent back
    // after the action.
    dialog.OnProgramChange = [&changed](int id) { changed.insert(id); };
    // The destructor runs on return and on any exception. It removes the hook, destroys the
    // widgets and clears the wait.
    struct Closer {
        WindowRun& run;
        Dialog& dialog;
        ~Closer()
        {
            dialog.OnProgramChange = nullptr;
            run.close_dialog();
            run.waiting_ = Waiting::nothing;
        }
    } closer{*this, dialog};

    while (!dialog.ended()) {
        QtDialog::UserAction action;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !dialog_actions_.empty() || closed_; });
            if (closed_)
                end_by_close();
            // The action is taken under the lock but run outside it, so the GUI thread can queue
            // more meanwhile.
            action = std::move(dialog_actions_.front());
            dialog_actions_.pop_front();
        }
        {
            // Counted as handled even when a callback fails, so nobody waits for it in vain.
            struct Handled {
                WindowRun& run;
                Dialog& dialog;
                ~Handled()
                {
                    if (dialog.ended())
                        run.waiting_ = Waiting::nothing;
                    ++run.dialog_actions_handled_;
                }
            } handled{*this, dialog};
            action(dialog); // the callbacks run here; an error ends the run through Closer
        }
        std::map<int, ControlState> states;
        for (const DialogControl& c : dialog.layout().controls)
            if (c.id >= 0 && changed.count(c.id))
                states[c.id] = ControlState{dialog.text(c.id), dialog.checked(c.id)};
        // A click on a radio button that the dialog did not check is put right too.
        for (const DialogControl& c : dialog.layout().controls)
            if (c.id >= 0 && c.kind == DialogControl::Kind::radio)
                states[c.id] = ControlState{dialog.text(c.id), dialog.checked(c.id)};
        changed.clear();
        // The call is queued, not blocking, so the routine goes on to the next action. It does
        // nothing once no dialog is open.
        QMetaObject::invokeMethod(
            view_.get(),
            [this, states = std::move(states)] {
                if (open_dialog_)
                    open_dialog_->show(states);
            },
            Qt::QueuedConnection);
    }
    return dialog.result();
}

void WindowRun::send_dialog_action(QtDialog::UserAction action)
{
    {
        std::lock_guard lock(mutex_);
        // The push and the count happen under the lock, and the routine is woken after the lock is
        // released.
        dialog_actions_.push_back(std::move(action));
        ++dialog_actions_sent_;
    }
    wake_.notify_all();
}

void WindowRun::close_dialog()
{
    // The widgets are destroyed on the GUI thread, and this call waits until that is done.
    QMetaObject::invokeMethod(view_.get(), [this] { open_dialog_.reset(); }, Qt::BlockingQueuedConnection);
}

double WindowRun::clock()
{
    throw_if_closed();
    using namespace std::chrono;
    // The result is seconds since the steady clock's own epoch, so only differences between
    // readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WindowRun::sleep(double seconds)
{
    // Closing the window ends the wait at once.
    std::unique_lock lock(mutex_);
    // Zero, negative, NaN and infinite durations skip the wait. Any longer wait is capped, so
    // sleep(300) waits at most 60 seconds, or less if the window closes.
    if (seconds > 0 && std::isfinite(seconds))
        wake_.wait_for(lock, std::chrono::duration<double>(std::min(seconds, 60.0)), [this] { return closed_; });
    if (closed_)
        end_by_close();
}

void WindowRun::picture_changed() { repaint_later(); }

void WindowRun::repaint_later()
{
    // The exchange keeps at most one repaint queued, so many picture changes before it runs give a
    // single update.
    if (!view_ || repaint_pending_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        view_.get(),
        [this] {
            // The flag is cleared before update, so a change made during that paint queues another
            // one.
            repaint_pending_ = false;
            view_->update();
        },
        Qt::QueuedConnection);
}

void WindowRun::key_typed(const QString& t, bool enter, bool backspace)
{
    {
        std::lock_guard lock(mutex_);
        if (waiting_ != Waiting::line)
            return;
        if (enter) {
            // The line is taken: keys typed from now on belong to the next wait.
            line_ = typed_;
            waiting_ = Waiting::nothing;
        } else if (backspace) {
            // The text is trimmed through QString, so Backspace removes a whole character rather
            // than one UTF-8 byte. For example, "é" goes at once.
            QString s = QString::fromStdString(typed_);
            s.chop(1);
            typed_ = s.toStdString();
        } else {
            typed_ += t.toStdString();
        }
    }
    if (enter)
        wake_.notify_all();
    // The view repaints after every accepted key, so the typed box follows the input.
    view_->update();
}

QString WindowRun::typed_text() const
{
    std::lock_guard lock(mutex_);
    return QString::fromStdString(typed_);
}

void WindowRun::mouse_pressed(int x, int y, int key_state)
{
    {
        std::lock_guard lock(mutex_);
        // Presses made while no mouse press is awaited are dropped.
        if (waiting_ != Waiting::mouse)
            return;
        mouse_ = MouseEvent{x, y, key_state};
        waiting_ = Waiting::nothing;
    }
    wake_.notify_all();
}

void WindowRun::window_closed()
{
    // If the routine is still running, it wakes, ends at its wait, and after_main_routine quits on
    // seeing `closed_`.
    end_waits();
    if (finished_.load())
        QCoreApplication::quit();
}

void WindowRun::end_waits()
{
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    wake_.notify_all();
    // The open message box's loop is ended, so a routine blocked in message_box returns.
    if (open_box_)
        open_box_->done(0);
}

bool WindowRun::closed() const
{
    std::lock_guard lock(mutex_);
    return closed_;
}

int run_in_window(int argc, char** argv, const ProgramTexts& texts, std::function<void(Window&)> main_routine)
{
    QApplication app(argc, argv);
    // The application quits only through an explicit quit(), so closing the view cannot end exec
    // while the routine still runs.
    app.setQuitOnLastWindowClosed(false);
    WindowRun run(texts, std::move(main_routine));
    run.start();
    app.exec();
    return run.exit_code();
}

} // namespace gwin
