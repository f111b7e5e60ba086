#pragma once
// The temperature-load row editor `TIT_form`: created at start with its size (it has no help);
// its controls come with its own work.
#include "platform/forms/form.h"

class TIT_form : public forms::Form {
public:
    TIT_form();
};

extern TIT_form* IT_form;
