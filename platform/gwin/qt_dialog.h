#pragma once
// A dialog of the dialog module shown with Qt widgets, placed from its template (a dialog unit is two
// pixels each way). What the user does goes to the Dialog, which runs the callbacks; what the program
// changes comes back through Dialog::OnProgramChange.
#include <exception>
#include <functional>
#include <map>

#include <QDialog>

#include "platform/gwin/dialog.h"

class QWidget;

namespace gwin {

class QtDialog : public QDialog {
public:
    QtDialog(Dialog& dialog, QWidget* parent);
    ~QtDialog() override;

    // The widget of a control, for tests that act on it.
    QWidget* control_widget(int id) const;

    void reject() override; // Esc and the close box: the Cancel command

    // An error raised by a callback: it ends the dialog and is raised again on the program's thread.
    std::exception_ptr callback_error() const { return error_; }

private:
    void user_action(const std::function<void()>& action);
    void show_state(int id);
    Dialog& dialog_;
    std::map<int, QWidget*> widgets_;
    std::exception_ptr error_;
};

} // namespace gwin
