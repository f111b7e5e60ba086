#pragma once
// The temperature-load list `TForm19`: the stage's temperature loads (count IT; -1 is one uniform
// temperature difference for the whole stage, shown as one line).
#include "frontend/forms/load_list.h"

class TForm19 : public LoadListForm<model::TempTable> {
public:
    TForm19();
};

extern TForm19* Form19;
