#pragma once
// kuvoh: the influence lines and their live-load effects, from the influence-line file; writes the
// live-load listing.
#include "platform/gwin/window.h"

namespace kuvoh {

void KUVOH_MAIN(gwin::Window& w);

} // namespace kuvoh
