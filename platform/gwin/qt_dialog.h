#pragma once
// A dialog of the dialog module shown with Qt widgets, placed from its template (a dialog unit is two
// pixels each way). The widgets live on the window's thread, the Dialog on the main routine's thread:
// what the user does is handed as an action to `send`, which runs it on the routine's thread (there the
// Dialog runs the callbacks), and what the Dialog then holds comes back through show(). Esc is the
// Cancel command; the close box is not: it calls `closed`, and the dialog stays until its owner ends it.
#include <functional>
#include <map>
#include <string>

#include <QDialog>

#include "platform/gwin/dialog.h"

class QWidget;

namespace gwin {

// The state of one control as the widgets show it.
struct ControlState {
    std::string text; // GBK (edit boxes)
    bool checked = false; // radio buttons
};

class QtDialog : public QDialog {
public:
    using UserAction = std::function<void(Dialog&)>;

    // Built while the routine's thread waits, so the dialog's state is read here once.
    QtDialog(const Dialog& dialog, QWidget* parent, std::function<void(UserAction)> send,
             std::function<void()> closed);

    // The widget of a control, for tests that act on it.
    QWidget* control_widget(int id) const;

    // Shows the given states without running any callback.
    void show(const std::map<int, ControlState>& states);
    using QDialog::show;

    void reject() override; // Esc: the Cancel command

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void show_state(int id, const ControlState& state);
    std::function<void(UserAction)> send_;
    std::function<void()> closed_;
    std::map<int, QWidget*> widgets_;
};

} // namespace gwin
