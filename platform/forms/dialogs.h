#pragma once
// Message boxes, the one-line input query, help and beep. They go through one handler: by default the
// real Qt dialogs; the scripted driver and tests put their own in place to answer and record them.
#include <string>

namespace forms {

// What a modal form or a message box gives back.
enum class ModalResult { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// The buttons of a message box, combined with |.
enum Buttons : unsigned { Ok = 1, Cancel = 2, Yes = 4, No = 8, YesNo = Yes | No, OkCancel = Ok | Cancel };

enum class Icon { None, Warning, Error, Information, Question };

struct MessageRequest {
    std::string caption;
    std::string text;
    Icon icon = Icon::None;
    unsigned buttons = Ok;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string offered; // the text the box starts with
};

class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    // Shows the box and gives the button chosen; a box closed by its frame or Escape gives Cancel.
    virtual ModalResult message(const MessageRequest& request) = 0;
    // Shows the input query; true and the text on OK, false on Cancel.
    virtual bool input(const InputRequest& request, std::string& text) = 0;
    // Opens the help file at a topic, or closes the help window when topic is 0.
    virtual void help(const std::string& file, int topic) = 0;
    virtual void beep() = 0;
};

// Puts a handler in place (nullptr: the real dialogs again). The handler is not owned.
void set_dialog_handler(DialogHandler* handler);
DialogHandler& dialog_handler();

// A message box with the caption given.
ModalResult message_box(const std::string& text, const std::string& caption, unsigned buttons, Icon icon);

// A message box captioned by its kind, as the platform's dialogs are ("Warning", "Error",
// "Information", "Confirmation").
ModalResult message_dlg(const std::string& text, Icon icon, unsigned buttons);

// The one-line input query: true and `value` changed on OK; `value` left as it was on Cancel.
bool input_query(const std::string& caption, const std::string& prompt, std::string& value);

// Opens help file `file` at `topic`; help_close() closes the help window.
void show_help(const std::string& file, int topic);
void help_close();

void beep();

// Closes the real help window for good (the application does this at its end).
void release_help_window();

// Keeps the real help window open to the user above the modal form on top; the application calls it
// whenever a modal form comes or goes.
void help_window_follow_modal_forms();

} // namespace forms
