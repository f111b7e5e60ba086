#pragma once
// The Qt font for a canvas font.
#include <QFont>

#include "platform/canvas/canvas.h"

namespace canvas {

// antialias is off where the text goes through the XOR layer, which needs whole pixels.
QFont make_qfont(const Font& font, bool antialias);

} // namespace canvas
