#pragma once
// The hanger form `TForm11`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm11 : public forms::Form {
public:
    TForm11();
};

extern TForm11* Form11;
