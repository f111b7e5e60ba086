/*
 * Builds Qt widgets for a Dialog from its template, in two passes so that group boxes lie
 * underneath the other controls. Each widget's signal is turned into a closure that is handed to
 * `send`. The closure acts on the Dialog by control id later, on the routine's thread. `widgets_`
 * maps ids to widgets, so show() can repaint states that come back without raising signals.
 */
#include "qt_dialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/text/encoding.h"

namespace gwin {

namespace {

// For example, a template 150 units wide gives a dialog 300 pixels wide.
constexpr int unit = 2; // pixels per dialog unit

QString from_gbk(const std::string& gbk) { return QString::fromStdString(text::gbk_to_utf8(gbk)); }
QString from_utf8(const std::string& s) { return QString::fromStdString(s); }

} // namespace

QtDialog::QtDialog(const Dialog& dialog, QWidget* parent, std::function<void(UserAction)> send,
                   std::function<void()> closed)
    : QDialog(parent), send_(std::move(send)), closed_(std::move(closed))
{
    using Kind = DialogControl::Kind;
    const DialogTemplate& t = dialog.layout();
    setWindowTitle(from_utf8(t.caption));
    setFixedSize(t.width * unit, t.height * unit);
    // Group boxes first, so that the controls inside them stay on top. The widgets are owned by the
    // dialog, their Qt parent.
    for (int pass = 0; pass < 2; ++pass) {
        for (const DialogControl& c : t.controls) {
            // Pass 0 takes only group boxes and pass 1 takes everything else, so every control is
            // made exactly once.
            if ((c.kind == Kind::group_box) != (pass == 0))
                continue;
            QWidget* w = nullptr;
            int id = c.id;
            switch (c.kind) {
            case Kind::group_box:
                w = new QGroupBox(from_utf8(c.text), this);
                break;
            case Kind::static_text:
                w = new QLabel(from_utf8(c.text), this);
                break;
            case Kind::edit: {
                auto* e = new QLineEdit(from_gbk(dialog.text(id)), this);
                e->setCursorPosition(0); // a text longer than the box shows its start, not its last blanks
                // textEdited fires only on user edits, not on setText, so show_state never loops
                // back here. The text is converted to GBK on the widget thread before it is
                // queued.
                connect(e, &QLineEdit::textEdited, this, [this, id](const QString& s) {
                    send_([id, gbk = text::utf8_to_gbk(s.toStdString())](Dialog& d) { d.user_edit(id, gbk); });
                });
                w = e;
                break;
            }
            case Kind::radio: {
                auto* r = new QRadioButton(from_utf8(c.text), this);
                r->setAutoExclusive(false); // the dialog keeps the group's checks
                r->setChecked(dialog.checked(id));
                connect(r, &QRadioButton::clicked, this, [this, id] {
                    send_([id](Dialog& d) { d.user_click(id); });
                });
                w = r;
                break;
            }
            case Kind::button:
            case Kind::default_button: {
                auto* b = new QPushButton(from_utf8(c.text), this);
                b->setDefault(c.kind == Kind::default_button);
                // Only the default_button answers Enter; plain buttons do not become default when
                // they have focus.
                b->setAutoDefault(false);
                connect(b, &QPushButton::clicked, this, [this, id] {
                    send_([id](Dialog& d) { d.user_click(id); });
                });
                w = b;
                break;
            }
            }
            // A control with zero width or height still gets a 1-pixel widget.
            w->setGeometry(c.x * unit, c.y * unit, std::max(c.width * unit, 1), std::max(c.height * unit, 1));
            // Controls with a negative id are not mapped, so control_widget returns null for them.
            if (id >= 0)
                widgets_[id] = w;
        }
    }
}

QWidget* QtDialog::control_widget(int id) const
{
    auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

void QtDialog::show(const std::map<int, ControlState>& states)
{
    for (const auto& [id, state] : states)
        show_state(id, state);
}

void QtDialog::show_state(int id, const ControlState& state)
{
    QWidget* w = control_widget(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QSignalBlocker block(e);
        // The text is replaced only when it differs, so the cursor of a box the user is editing
        // does not jump to the start.
        if (e->text() != from_gbk(state.text)) {
            e->setText(from_gbk(state.text));
            e->setCursorPosition(0);
        }
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        QSignalBlocker block(r);
        r->setChecked(state.checked);
    }
}

void QtDialog::reject()
{
    // Esc does not close the widget; the Cancel click is queued, and the Dialog decides whether it
    // ends.
    send_([](Dialog& d) { d.user_click(ID_CANCEL); });
}

void QtDialog::closeEvent(QCloseEvent* e)
{
    // The close box never closes the widget itself; only the owner destroying the QtDialog removes
    // it.
    e->ignore();
    if (closed_)
        closed_();
}

} // namespace gwin
