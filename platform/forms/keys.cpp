/*
 * Maps Qt key events to the forms' numeric key codes and to the characters they type, and builds
 * the press and release events that type one character.
 */
#include "platform/forms/keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

int key_code(const QKeyEvent& event)
{
    const int k = event.key();
    // Letters give capitals whatever the Shift state, counting on Qt's contiguous letter, digit
    // and function-key codes.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    // F1..F12 give 112..123.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return key::Backspace;
    case Qt::Key_Tab: return key::Tab;
    // Shift+Tab arrives as Backtab and is reported as plain Tab.
    case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Enter;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Delete: return key::Delete;
    default: return 0;
    }
}

char32_t typed_char(const QKeyEvent& event)
{
    const int k = event.key();
    // Backspace and Enter are answered before the Control check, so Ctrl+Enter still types 13.
    if (k == Qt::Key_Backspace)
        return 8;
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return 13;
    // Control combinations (Ctrl+V) type nothing, whatever text the platform attaches to them.
    if (event.modifiers() & Qt::ControlModifier)
        return 0;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    // Only the first code point of the event's text is used.
    const char32_t c = text.toUcs4().value(0);
    // Tab, Escape, Delete and control combinations (Ctrl+V gives 0x16) type nothing.
    if (c < 0x20 || c == 0x7f)
        return 0;
    return c;
}

void send_char(QWidget* target, char32_t ch)
{
    const QString text = QString::fromUcs4(&ch, 1);
    int key = 0;
    // Lowercase letters get the capital key code as a keyboard would report them, and other
    // printable ASCII its own code; any other character, Chinese included, is sent with key 0 and
    // carried by the text alone.
    if (ch >= 'a' && ch <= 'z')
        key = int(ch - 'a' + 'A');
    else if (ch >= 0x20 && ch < 0x7f)
        key = int(ch);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace forms
