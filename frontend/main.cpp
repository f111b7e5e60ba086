// The front end's main block: the application's title and help file, the 22 forms, the message loop.
#include "frontend/forms/create_forms.h"
#include "platform/forms/application.h"
#include "platform/script/script.h"

int main(int argc, char** argv)
{
    script::prepare();
    forms::Application app(argc, argv);
    app.set_title("KUVO");
    app.set_help_file("kuv.hlp");
    script::attach(app);
    create_forms(app);
    return script::finish(app.run());
}
