#pragma once
// kuvon: the internal-force and stress diagrams, stage by stage, from the drawing file and the result
// listing kuvow.out.
#include "platform/gwin/window.h"

namespace kuvon {

void KUVON_MAIN(gwin::Window& w);

} // namespace kuvon
