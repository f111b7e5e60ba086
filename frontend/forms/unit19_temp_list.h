#pragma once
// The temperature-load list `TForm19`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm19 : public forms::Form {
public:
    TForm19();
};

extern TForm19* Form19;
