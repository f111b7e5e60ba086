#pragma once
// The forced-displacement list `TForm17`: the stage's forced displacements (count IF).
#include "frontend/forms/load_list.h"

class TForm17 : public LoadListForm<model::ForcedTable> {
public:
    TForm17();
};

extern TForm17* Form17;
