#pragma once
// A label: a text in a font and colour of its own.
#include <string>

#include "platform/forms/control.h"

class QLabel;

namespace forms {

struct Font {
    std::string name;  // as the forms name it ("宋体", "Courier New"); the installed font stands in
    int pixel_height = 0; // 0: the default size
    bool bold = false;
    unsigned color = 0x000000; // 0xRRGGBB
};

namespace color {
constexpr unsigned Black = 0x000000;
constexpr unsigned Red = 0xFF0000;
constexpr unsigned Olive = 0x808000;
constexpr unsigned Navy = 0x000080;
constexpr unsigned Blue = 0x0000FF;
constexpr unsigned Maroon = 0x800000;
constexpr unsigned Teal = 0x008080;
constexpr unsigned White = 0xFFFFFF;
} // namespace color

class Label : public Control {
public:
    // No more characters of a caption are kept and laid out than a screen has pixels across (a
    // character is at least a pixel wide), so a huge caption costs no more than one that fills the label.
    static constexpr int max_shown_characters = 8192;

    Label(Container& parent, std::string name, const std::string& caption = "");
    void set_caption(const std::string& caption);
    std::string caption() const; // as shown
    void set_font(const Font& font);
    // Text centred in the label's box instead of starting at its left.
    void set_centred(bool on);
    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    QLabel* label_;
};

// Applies a form font to any widget.
void apply_font(QWidget* widget, const Font& font);

} // namespace forms
