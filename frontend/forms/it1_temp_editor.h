#pragma once
// The temperature-load row editor `TIT_form`: a band's location, number (shown only), start and end
// positions and its four edge temperatures; for a stage with one uniform temperature difference, that value
// alone.
#include "frontend/forms/load_row_editor.h"

class TIT_form : public LoadRowEditor<model::TempTable> {
public:
    TIT_form();
};

extern TIT_form* IT_form;
