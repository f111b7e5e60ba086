/*
 * Turns Qt key, input-method and edit events into a subclass's key_down, key_press and edited
 * calls. While the base handler runs, reported_ records that a key-press has already been sent.
 * The textEdited handler then sends key-press 0 only for edits that no key reported, such as
 * Delete or a paste.
 */
#include "platform/forms/typing_line_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/forms/keys.h"

namespace forms {

TypingLineEdit::TypingLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString flat = text;
        if (flat.contains('\n') || flat.contains('\r')) {
            // "\r\n" is replaced first, so the pair becomes a single space; for example "a\r\nb"
            // gives "a b".
            flat.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
            setText(flat);
        }
        if (!reported_)
            key_press(0);
        edited(flat);
    });
}

void TypingLineEdit::keyPressEvent(QKeyEvent* event)
{
    int code = key_code(*event);
    if (code)
        key_down(code);
    const char32_t c = typed_char(*event);
    if (c)
        key_press(c);
    // Set before the base handler because textEdited fires inside it, then cleared so that later
    // edits are judged on their own.
    reported_ = c != 0;
    QLineEdit::keyPressEvent(event);
    reported_ = false;
}

void TypingLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    // Every committed character is reported, so input-method text counts as typing.
    for (char32_t c : commit.toUcs4())
        key_press(c);
    reported_ = !commit.isEmpty();
    QLineEdit::inputMethodEvent(event);
    reported_ = false;
}

} // namespace forms
