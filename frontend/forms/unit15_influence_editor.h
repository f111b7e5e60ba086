#pragma once
// The influence-quantity editor `TForm15`: created at start with its size (it has no help);
// its controls come with its own work.
#include "platform/forms/form.h"

class TForm15 : public forms::Form {
public:
    TForm15();
};

extern TForm15* Form15;
