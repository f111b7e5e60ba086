#pragma once
// The concentrated-load list `TForm16`: the stage's concentrated loads with two counts, the loads
// (IC, the No of the last row) and the rows (NCLO: several rows may share a load number).
#include "frontend/forms/load_list.h"

class TForm16 : public LoadListForm<model::ConcTable> {
public:
    TForm16();
};

extern TForm16* Form16;
