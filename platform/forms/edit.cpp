#include "platform/forms/edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/forms/application.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"

namespace forms {

class EditWidget : public QLineEdit {
public:
    explicit EditWidget(Edit& owner) : owner_(owner)
    {
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (text.contains('\n') || text.contains('\r')) {
                QString flat = text;
                flat.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
                setText(flat);
            }
            if (!reported_)
                press(0);
        });
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (owner_.OnChange)
                Application::guarded(owner_.OnChange);
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        int code = key_code(*event);
        if (code && owner_.OnKeyDown)
            Application::guarded([&] { owner_.OnKeyDown(code); });
        const char32_t c = typed_char(*event);
        if (c)
            press(c);
        reported_ = c != 0;
        QLineEdit::keyPressEvent(event);
        reported_ = false;
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        const QString commit = event->commitString();
        for (char32_t c : commit.toUcs4())
            press(c);
        reported_ = !commit.isEmpty();
        QLineEdit::inputMethodEvent(event);
        reported_ = false;
    }

private:
    void press(char32_t c)
    {
        if (owner_.OnKeyPress)
            Application::guarded([&] { owner_.OnKeyPress(c); });
    }

    Edit& owner_;
    bool reported_ = false;
};

Edit::Edit(Container& parent, std::string name)
    : Control(parent, std::move(name), new EditWidget(*this)), edit_(static_cast<EditWidget*>(widget()))
{
}

void Edit::set_text(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

std::string Edit::text() const { return edit_->text().toStdString(); }

void Edit::set_read_only(bool on) { edit_->setReadOnly(on); }

void Edit::set_font(const Font& font) { apply_font(edit_, font); }

std::vector<std::pair<std::string, std::string>> Edit::dump() const { return {{"", text()}}; }

} // namespace forms
