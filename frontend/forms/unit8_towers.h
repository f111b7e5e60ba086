#pragma once
// The tower and pier form `TForm8`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm8 : public forms::Form {
public:
    TForm8();
};

extern TForm8* Form8;
