#pragma once
// The concentrated-load list `TForm16`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm16 : public forms::Form {
public:
    TForm16();
};

extern TForm16* Form16;
