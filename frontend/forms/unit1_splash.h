#pragma once
// The splash `TForm1`, the application's main form: five seconds after it shows, or at a click or
// Enter, it gives way to the file chooser, shown modally; when the chooser closes, the program ends.
#include "platform/forms/containers.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

class TForm1 : public forms::Form {
public:
    TForm1();

    forms::Label Label1{*this, "Label1", "Zelvaro"};
    forms::Label Label2{*this, "Label2", "KUVO 3.0"};
    forms::Label Label4{*this, "Label4", "2024 年 12 月"};
    forms::Panel Panel1{*this, "Panel1", forms::Bevel::Lowered};
    forms::Image Image1{Panel1, "Image1"};
    forms::Timer Timer1{5000, false}; // started as the splash shows

    void FormCreate();
    void FormActivate();
    void Timer1Timer();
    void FormClick();
    void FormKeyDown(int& key);

private:
    void give_way();
};

extern TForm1* Form1;
