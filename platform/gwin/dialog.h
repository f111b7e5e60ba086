#pragma once
// The dialog module of the graphics-window run time: a dialog built from a description in code (its
// template), controls found by id, texts set and read, radio buttons, a callback per control, and a
// modal run that ends on OK. The dialog's state and its rules live here; the window back end shows it
// with widgets and the scripted driver acts on it directly, so both take the same path.
//
// Rules the programs rely on:
// - an edit box's callback runs when the user changes its text; setting a text from the program runs
//   no callback;
// - clicking a radio button checks it, unchecks the others of its group, then runs its callback;
// - clicking a button runs its callback; a button without one ends the run when it is OK (id 1) or
//   Cancel (id 2, also sent by Esc);
// - the close box is not Cancel: closing the dialog ends the program as closing its window does (the
//   back ends see to that);
// - a callback may end the run with end();
// - callbacks run on the main routine's thread, inside run_dialog, in the window as headless: never at
//   the same time as the routine's own code, and a callback may use the window as the routine does.
// Control texts handed to and from the program are GBK bytes; the template's texts are UTF-8.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gwin {

inline constexpr int ID_OK = 1;
inline constexpr int ID_CANCEL = 2;

struct DialogControl {
    enum class Kind { default_button, button, static_text, group_box, edit, radio };
    Kind kind = Kind::static_text;
    int id = -1; // -1 for controls that are never addressed
    // Place and size in dialog units.
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;          // UTF-8
    bool group_start = false;  // the first radio button of a group
};

struct DialogTemplate {
    int id = 0;
    std::string caption; // UTF-8
    int width = 0, height = 0; // dialog units
    std::vector<DialogControl> controls;
};

class Dialog {
public:
    // kind is the callback kind; the programs do not use it (text changed or clicked).
    using Callback = std::function<void(Dialog&, int id, int kind)>;
    static constexpr int changed = 1;
    static constexpr int clicked = 2;

    explicit Dialog(DialogTemplate layout);

    const DialogTemplate& layout() const { return layout_; }
    bool has_control(int id) const;
    const DialogControl* control(int id) const;

    // The program's side. Each returns false for an id that is not a control of the right kind.
    bool set_text(int id, std::string_view gbk);
    std::string text(int id) const;
    bool set_checked(int id);
    bool checked(int id) const;
    bool set_callback(int id, Callback callback);
    void end(int result);

    // The user's side: a text typed into an edit box, a click on a button or a radio button.
    bool user_edit(int id, std::string_view gbk);
    bool user_click(int id);

    bool ended() const { return ended_; }
    int result() const { return result_; }
    // Starts a new modal run (a dialog may be run again).
    void restart() { ended_ = false; }

    // Called when the program changes a text or a check, so a shown dialog follows.
    std::function<void(int id)> OnProgramChange;

private:
    struct State {
        std::string text; // GBK
        bool checked = false;
    };
    void check_in_group(int id);
    DialogTemplate layout_;
    std::map<int, State> state_;
    std::map<int, Callback> callbacks_;
    bool ended_ = false;
    int result_ = 0;
};

} // namespace gwin
