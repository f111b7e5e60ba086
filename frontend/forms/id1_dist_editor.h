#pragma once
// The distributed-load row editor `TID_form`: a load's location, direction, number (shown only), its start
// and end positions and values.
#include "frontend/forms/load_row_editor.h"

class TID_form : public LoadRowEditor<model::DistTable> {
public:
    TID_form();
};

extern TID_form* ID_form;
