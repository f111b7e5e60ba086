/*
 * Backs Edit with a TypingLineEdit subclass that passes text changes and typed keys on to the
 * owner's handlers, each run through Application::guarded. Edit keeps a typed pointer to that
 * widget, so its setters and text() go straight to the QLineEdit.
 */
#include "platform/forms/edit.h"

#include "platform/forms/application.h"
#include "platform/forms/label.h"
#include "platform/forms/typing_line_edit.h"

namespace forms {

class EditWidget : public TypingLineEdit {
public:
    explicit EditWidget(Edit& owner) : owner_(owner)
    {
        // textChanged fires for set_text as well as for the user's edits, so OnChange runs in both
        // cases.
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (owner_.OnChange)
                Application::guarded(owner_.OnChange);
        });
    }

protected:
    // The handler gets the key by reference, so a change it makes reaches whoever called key_down.
    void key_down(int& key) override
    {
        if (owner_.OnKeyDown)
            Application::guarded([&] { owner_.OnKeyDown(key); });
    }
    void key_press(char32_t key) override
    {
        if (owner_.OnKeyPress)
            Application::guarded([&] { owner_.OnKeyPress(key); });
    }
    // Nothing is done here; text changes reach OnChange through textChanged instead.
    void edited(const QString&) override {}

private:
    Edit& owner_;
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
