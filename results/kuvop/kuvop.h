#pragma once
// kuvop: the element discretisation and the displacement and coordinate diagrams, stage by stage,
// from the drawing file.
#include "platform/gwin/window.h"

namespace kuvop {

void KUVOP_MAIN(gwin::Window& w);

} // namespace kuvop
