/*
 * Draws a suspension bridge outline scaled to the canvas's current width and height: a light fill,
 * the deck, two towers at a quarter and three quarters of the width, a parabolic main cable,
 * straight backstays to the deck ends, and thin hangers.
 */
#include "frontend/forms/bridge_picture.h"

#include <cmath>

#include "platform/canvas/canvas.h"

void draw_bridge_picture(canvas::Canvas& c)
{
    const int w = c.width(), h = c.height();
    c.brush = {canvas::Color{224, 236, 248}, canvas::BrushStyle::Solid};
    c.fill_rect(0, 0, w, h);
    c.pen = {canvas::colors::navy, 2, canvas::PenMode::Copy};
    const int deck = h * 2 / 3, top = h / 5;
    const int t1 = w / 4, t2 = w * 3 / 4;
    // Deck and towers.
    c.move_to(w / 20, deck);
    c.line_to(w - w / 20, deck);
    for (int t : {t1, t2}) {
        c.move_to(t, h - h / 10);
        c.line_to(t, top);
    }
    // Main cable between the towers and the backstays to the anchorages.
    std::vector<canvas::Point> cable;
    for (int i = 0; i <= 40; ++i) {
        const double s = i / 40.0;
        const double x = t1 + (t2 - t1) * s;
        // The sag 4s(1-s) is 0 at each tower and peaks at midspan, leaving the cable's low point
        // 12 px above the deck: with h = 300, deck = 200, top = 60, so midspan y = 60 + 128 = 188.
        const double sag = (deck - 12 - top) * 4 * s * (1 - s);
        cable.push_back({int(std::lround(x)), int(std::lround(top + sag))});
    }
    c.polyline(cable);
    c.move_to(w / 20, deck);
    c.line_to(t1, top);
    c.move_to(w - w / 20, deck);
    c.line_to(t2, top);
    // Hangers.
    c.pen.width = 1;
    // Every fourth cable point gets a hanger, skipping four points at each end so none stands on a
    // tower: of the 41 points, i = 4, 8, …, 36 gives nine hangers.
    for (std::size_t i = 4; i + 4 < cable.size(); i += 4) {
        c.move_to(cable[i].x, cable[i].y);
        c.line_to(cable[i].x, deck);
    }
}
