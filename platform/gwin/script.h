#pragma once
// The scripted driver's actions for the result programs, one a line of the file named by KUVO_SCRIPT:
//   line TEXT            a line typed into the window ("line" alone is Enter)
//   dialog ID TEXT       the text of a dialog's edit box, as the user types it
//   dialog-click ID      a click on a dialog's button or radio button
//   dialog-ok            a click on OK
//   mouse left|right X Y a button pressed at a pixel
//   answer OK|Cancel     the answer to the next message box
//   close                the window closed by its frame: while the program waits for any of the above
//                        it ends the program as an early end does; after the program has ended, it
//                        closes the window that stays with the last picture
//   dialog-close         the open dialog closed by its close box: ends the program as close does
// Blank lines and lines starting with '#' are passed over. Texts are UTF-8 in the file.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gwin {

struct ScriptAction {
    enum class Kind { line, dialog_text, dialog_click, dialog_ok, mouse, answer, close, dialog_close };
    Kind kind = Kind::line;
    std::string text; // line, dialog text (UTF-8); the answer "OK" or "Cancel"
    int id = 0;       // dialog control
    int x = 0, y = 0; // mouse pixel
    int key_state = 0; // mouse: 1 left, 2 right
    int source_line = 0;
};

// A fault in the script or an action that cannot be carried out; ends the program with exit code 3.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; a line that is not an action raises ScriptError naming its line number.
std::vector<ScriptAction> parse_script(std::string_view content);

// "line \"S\"", "dialog 1019 \"2 4 0\"", "answer OK": an action as the log and error texts show it.
std::string describe(const ScriptAction& a);

// The actions of one run, taken in order as the program waits for them.
class ScriptQueue {
public:
    explicit ScriptQueue(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    const ScriptAction* next() const { return next_ < actions_.size() ? &actions_[next_] : nullptr; }
    // The next action when it is one of `kinds`; otherwise ScriptError naming what the program waits for
    // ("a typed line") and, when given, what it shows (the text of a message box).
    const ScriptAction& take(std::string_view waiting_for, std::initializer_list<ScriptAction::Kind> kinds,
                             std::string_view shown = {});
    // The next action when it is of `kind`, taken; otherwise nothing.
    const ScriptAction* take_if(ScriptAction::Kind kind);
    // ScriptError naming the first action left, when the program has ended before its script.
    void check_used_up() const;

private:
    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
};

} // namespace gwin
