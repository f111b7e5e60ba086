#pragma once
// Creates the front end's 22 forms in their fixed order; the splash, made first, is the main form.
namespace forms {
class Application;
}

void create_forms(forms::Application& app);
