#pragma once
// The main saddle form `TForm5`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm5 : public forms::Form {
public:
    TForm5();
};

extern TForm5* Form5;
