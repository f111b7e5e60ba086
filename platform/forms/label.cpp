#include "platform/forms/label.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace forms {

namespace {

// The first `max` characters of a UTF-8 text, converting no more of it than they need.
QString leading_characters(const std::string& utf8, int max)
{
    std::size_t bytes = std::min(utf8.size(), static_cast<std::size_t>(max) * 4);
    while (bytes < utf8.size() && bytes > 0 && (static_cast<unsigned char>(utf8[bytes]) & 0xC0) == 0x80)
        --bytes; // not inside a character
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(bytes));
    if (s.size() > max)
        s.truncate(s.at(max - 1).isHighSurrogate() ? max - 1 : max);
    return s;
}

} // namespace

Label::Label(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QLabel), label_(static_cast<QLabel*>(widget()))
{
    // Captions are shown as they are: a title that looks like markup is not rendered as such.
    label_->setTextFormat(Qt::PlainText);
    set_caption(caption);
    label_->adjustSize();
}

void Label::set_caption(const std::string& caption) { label_->setText(leading_characters(caption, max_shown_characters)); }

std::string Label::caption() const { return label_->text().toStdString(); }

void Label::set_font(const Font& font) { apply_font(label_, font); }

void Label::set_centred(bool on) { label_->setAlignment(on ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter); }

std::vector<std::pair<std::string, std::string>> Label::dump() const { return {{"", caption()}}; }

void apply_font(QWidget* widget, const Font& font)
{
    QFont f = widget->font();
    if (!font.name.empty())
        f.setFamily(QString::fromStdString(font.name));
    if (font.pixel_height > 0)
        f.setPixelSize(font.pixel_height);
    f.setBold(font.bold);
    widget->setFont(f);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(font.color));
    palette.setColor(QPalette::Text, QColor::fromRgb(font.color));
    widget->setPalette(palette);
}

} // namespace forms
