#pragma once
// The live-load form `TForm14`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm14 : public forms::Form {
public:
    TForm14();
};

extern TForm14* Form14;
