#pragma once
// A one-line Qt edit that reports typing as the forms see it: key-down with key codes, key-press for
// each typed character (Backspace and Enter included), key-press with 0 for any other edit the user
// makes (Delete, paste, cut), and each user edit's new text. Line breaks never enter it.
#include <QLineEdit>

namespace forms {

class TypingLineEdit : public QLineEdit {
public:
    explicit TypingLineEdit(QWidget* parent = nullptr);

protected:
    virtual void key_down(int& key) = 0;
    virtual void key_press(char32_t key) = 0;
    // The user changed the text (after its key-press).
    virtual void edited(const QString& text) = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool reported_ = false;
};

} // namespace forms
