#pragma once
// The picture of the splash and the structure menu: a suspension bridge in outline.
namespace canvas {
class Canvas;
}

void draw_bridge_picture(canvas::Canvas& c);
