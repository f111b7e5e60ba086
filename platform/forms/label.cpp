#include "platform/forms/label.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace forms {

Label::Label(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QLabel), label_(static_cast<QLabel*>(widget()))
{
    // Captions are shown as they are: a title that looks like markup is not rendered as such.
    label_->setTextFormat(Qt::PlainText);
    label_->setText(QString::fromStdString(caption));
    label_->adjustSize();
}

void Label::set_caption(const std::string& caption) { label_->setText(QString::fromStdString(caption)); }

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
