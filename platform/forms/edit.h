#pragma once
// A one-line edit box. The key-press handler sees each key that types a character (Backspace and
// Enter included, not arrows, Delete or Tab); any other edit the user makes (Delete, paste, cut,
// undo) raises it too with the key 0, so that no edit goes unnoticed. Line breaks never enter the box.
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class EditWidget;

class Edit : public Control {
public:
    Edit(Container& parent, std::string name);
    void set_text(const std::string& text);
    std::string text() const;
    void set_read_only(bool on);
    void set_font(const struct Font& font);

    std::function<void(char32_t key)> OnKeyPress;
    std::function<void(int& key)> OnKeyDown;
    // The text changed, by the user or by set_text.
    std::function<void()> OnChange;

    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    friend class EditWidget;
    EditWidget* edit_;
};

} // namespace forms
