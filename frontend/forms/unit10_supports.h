#pragma once
// The girder support form `TForm10`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm10 : public forms::Form {
public:
    TForm10();
};

extern TForm10* Form10;
