#pragma once
// The concentrated-load row editor `TIC_form`: a load's location, force type, number (typed, 1..500),
// position and magnitude.
#include "frontend/forms/load_row_editor.h"

class TIC_form : public LoadRowEditor<model::ConcTable> {
public:
    TIC_form();
};

extern TIC_form* IC_form;
