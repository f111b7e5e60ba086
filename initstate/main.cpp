// kuvor: the initial-state program, started by the front end with the project named in kuvow.dat.
#include "initstate/unit_r.h"
#include "platform/forms/application.h"
#include "platform/script/script.h"

int main(int argc, char** argv)
{
    script::prepare();
    forms::Application app(argc, argv);
    script::attach(app);
    app.set_title("kuvor");
    app.set_help_file("kuv.hlp");
    FormR = app.create_form<TFormR>();
    if (!FormR->started())
        return 1;
    return script::finish(app.run());
}
