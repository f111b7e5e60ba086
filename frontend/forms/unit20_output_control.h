#pragma once
// The output control form `TForm20`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm20 : public forms::Form {
public:
    TForm20();
};

extern TForm20* Form20;
