#pragma once
// Small bridges for the drawing tests, with round numbers so that their pixels can be worked by hand.
#include <string>
#include <vector>

#include "bridge/structure.h"
#include "platform/canvas/canvas.h"

// Three continuous spans (NSPAN -3): cable points x 200 400 1000 1200 0 1400, z 60 150 150 60 0 0,
// mid-span 80; girder through (200,60) (700,70) (1200,60); towers at 400 and 1000 with bases at 0,
// piles 30 and 0; bars at 200 and 1200; girder segments 100 100 | 200 200 200 | 100 100.
void build_model_a(bridge::Structure& p);

// Model A as three simply supported spans (NSPAN 3) with six bars 250 200 410 1200 990 990: span 2
// restarts at 410, span 3 at 990, and the first bar is not the leftmost.
void build_model_b(bridge::Structure& p);

// Model A as a single span (NSPAN 1) between bars at 400 and 1000, two 300 segments, pile 0 under
// both towers: its middle node lies at x 700, which maps to exactly 300.5 pixels in a load sketch.
void build_model_c(bridge::Structure& p);

// The recorded calls of a canvas as "line 1,2 3,4" texts.
std::vector<std::string> shapes(const canvas::Canvas& c);
