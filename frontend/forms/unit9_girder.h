#pragma once
// The stiffening girder form `TForm9`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm9 : public forms::Form {
public:
    TForm9();
};

extern TForm9* Form9;
