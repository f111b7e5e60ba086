#pragma once
// The distributed-load list `TForm18`: the stage's distributed loads (count ID).
#include "frontend/forms/load_list.h"

class TForm18 : public LoadListForm<model::DistTable> {
public:
    TForm18();
};

extern TForm18* Form18;
