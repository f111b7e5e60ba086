#pragma once
// The forced-displacement row editor `TIF_form`: created at start with its size (it has no help);
// its controls come with its own work.
#include "platform/forms/form.h"

class TIF_form : public forms::Form {
public:
    TIF_form();
};

extern TIF_form* IF_form;
