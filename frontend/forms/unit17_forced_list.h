#pragma once
// The forced-displacement list `TForm17`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm17 : public forms::Form {
public:
    TForm17();
};

extern TForm17* Form17;
