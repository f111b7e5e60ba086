#include "fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <QFontMetrics>
#include <QStringList>

namespace canvas {

namespace {

std::string lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The Chinese font is last in every list, so Chinese text in a Latin font still finds its glyphs.
const char* const kChinese = "WenQuanYi Micro Hei";

} // namespace

int Font::points_to_pixels(int points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

std::vector<std::string> font_families(const std::string& name)
{
    const std::string key = lower(name);
    if (key == "arial")
        return {"Liberation Sans", "Arimo", "DejaVu Sans", kChinese};
    if (key == "courier new")
        return {"Liberation Mono", "Cousine", "DejaVu Sans Mono", "WenQuanYi Micro Hei Mono"};
    if (name == "宋体" || name == "楷体_GB2312")
        return {kChinese, "DejaVu Sans"};
    return {name, "DejaVu Sans", kChinese};
}

QFont make_qfont(const Font& font, bool antialias)
{
    QFont f;
    QStringList families;
    for (const std::string& family : font_families(font.name))
        families << QString::fromStdString(family);
    f.setFamilies(families);
    f.setPixelSize(std::max(1, font.height));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    if (font.width > 0) {
        // Stretch the font so that its average character is as wide as asked.
        const int natural = QFontMetrics(f).averageCharWidth();
        if (natural > 0)
            f.setStretch(std::clamp(font.width * 100 / natural, 1, 4000));
    }
    return f;
}

} // namespace canvas
