#pragma once
// The concentrated-load row editor `TIC_form`: created at start with its size (it has no help);
// its controls come with its own work.
#include "platform/forms/form.h"

class TIC_form : public forms::Form {
public:
    TIC_form();
};

extern TIC_form* IC_form;
