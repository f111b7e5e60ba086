#pragma once
// The stage table `TForm12`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm12 : public forms::Form {
public:
    TForm12();
};

extern TForm12* Form12;
