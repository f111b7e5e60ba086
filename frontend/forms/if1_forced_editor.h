#pragma once
// The forced-displacement row editor `TIF_form`: a displacement's location, direction, number (typed,
// 1..200), position and magnitude.
#include "frontend/forms/load_row_editor.h"

class TIF_form : public LoadRowEditor<model::ForcedTable> {
public:
    TIF_form();
};

extern TIF_form* IF_form;
