#pragma once
// The distributed-load row editor `TID_form`: created at start with its size (it has no help);
// its controls come with its own work.
#include "platform/forms/form.h"

class TID_form : public forms::Form {
public:
    TID_form();
};

extern TID_form* ID_form;
