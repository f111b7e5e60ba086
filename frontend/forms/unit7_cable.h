#pragma once
// The main cable form `TForm7`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm7 : public forms::Form {
public:
    TForm7();
};

extern TForm7* Form7;
