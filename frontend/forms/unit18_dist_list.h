#pragma once
// The distributed-load list `TForm18`: created at start with its size and help topic;
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm18 : public forms::Form {
public:
    TForm18();
};

extern TForm18* Form18;
