/*
 * Shows and edits the project's title, organization, user and span type, and starts the other
 * parts of the program. The three text boxes are bound to the model. The radio buttons stand for
 * `NSPAN` values 1, 3 and -3, and `check_form3` writes both back. The structure and stage buttons
 * write back first and then open their forms modally. The launch buttons write the project name to
 * the handoff file and start external programs. Buttons 10 and 11, and the frame when a change is
 * unsaved, go through `befor_save` and close only when it returns 0.
 */
#include "frontend/forms/unit3_main_control.h"

#include <filesystem>
#include <optional>

#include "frontend/forms/unit1_splash.h"
#include "frontend/forms/unit12_stages.h"
#include "frontend/forms/unit2_file_chooser.h"
#include "frontend/forms/unit4_structure_menu.h"
#include "frontend/model/project.h"
#include "frontend/model/project_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/input_check.h"
#include "platform/forms/save_road.h"
#include "platform/launch/launch.h"
#include "platform/text/encoding.h"
#include "platform/text/handoff.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : Form("TForm3")
{
    set_size(742, 546);
    set_help_context(3);
    fields_.box(Edit1, [] { return &model::project().title; })
        .box(Edit2, [] { return &model::project().user_org; })
        .box(Edit3, [] { return &model::project().user_name; });
    Panel1.set_bounds(0, 0, 742, 45);
    Label1.set_bounds(290, 10, 200, 24);
    Label1.set_font({"宋体", 19, true, forms::color::Navy});
    Label2.set_bounds(40, 70, 80, 22);
    Edit1.set_bounds(130, 66, 570, 26);
    Label3.set_bounds(40, 106, 80, 22);
    Edit2.set_bounds(130, 102, 570, 26);
    Label4.set_bounds(40, 142, 80, 22);
    Edit3.set_bounds(130, 138, 260, 26);
    RadioGroup1.set_bounds(40, 180, 660, 64);
    RadioButton1.set_bounds(30, 28, 160, 24);
    RadioButton2.set_bounds(250, 28, 160, 24);
    RadioButton3.set_bounds(470, 28, 160, 24);
    Panel2.set_bounds(40, 256, 660, 180);
    forms::Button* launch_row[] = {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7, &Button8};
    // The eight launch buttons sit in two rows of four, at x = 20 + (i % 4) * 160 and y = 30 or
    // 106. For example, Button6 (i = 5) sits at (180, 106).
    for (int i = 0; i < 8; ++i)
        launch_row[i]->set_bounds(20 + (i % 4) * 160, 30 + (i / 4) * 76, 140, 44);
    Button9.set_bounds(100, 470, 140, 36);
    Button10.set_bounds(300, 470, 140, 36);
    Button11.set_bounds(500, 470, 140, 36);

    OnActivate = [this] { FormActivate(); };
    // Any edit in the three boxes sets `data_changed`.
    forms::watch_changes(model::state().data_changed, {&Edit1, &Edit2, &Edit3});
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    Button8.OnClick = [this] { Button8Click(); };
    Button9.OnClick = [this] { Button9Click(); };
    Button10.OnClick = [this] { Button10Click(); };
    Button11.OnClick = [this] { Button11Click(); };
    // A change not yet saved is not lost by the frame: it goes the way of "退回文件检索".
    forms::leave_on_frame_close(
        *this,
        [this] {
            // A checked type that differs from `NSPAN` counts as unsaved even before `check_form3`
            // has stored it. With no button checked (0), this part does not count.
            const int type = checked_type();
            return model::state().data_changed || (type != 0 && type != model::project().NSPAN);
        },
        [this] { Button10Click(); });
}

void TForm3::FormActivate() { init_form3(); }

void TForm3::init_form3()
{
    const model::Project& p = model::project();
    fields_.fill();
    // An `NSPAN` other than 1, 3 or -3 leaves the buttons as they were.
    if (p.NSPAN == 1)
        RadioButton1.set_checked(true);
    else if (p.NSPAN == 3)
        RadioButton2.set_checked(true);
    else if (p.NSPAN == -3)
        RadioButton3.set_checked(true);
}

int TForm3::checked_type() const
{
    if (RadioButton1.checked())
        return 1;
    if (RadioButton2.checked())
        return 3;
    if (RadioButton3.checked())
        return -3;
    return 0;
}

void TForm3::check_form3()
{
    model::Project& p = model::project();
    model::CrossFormState& state = model::state();
    fields_.read(); // texts always read
    // With no button checked, `last_type_` keeps its earlier value, and that value is what `NSPAN`
    // receives below.
    if (const int type = checked_type())
        last_type_ = type;
    // A change of span type alone is enough to make the project count as changed.
    if (!state.data_changed && last_type_ != p.NSPAN)
        state.data_changed = true;
    p.NSPAN = last_type_;
}

// Returns 0 when the caller may go on: when nothing changed, when `ask_to_save` returns false, or
// when the save succeeds. It returns 1 only when `save_as` returns false.
int TForm3::befor_save()
{
    check_form3();
    if (!model::state().data_changed || !forms::ask_to_save())
        return 0;
    forms::SaveAs how{"kuv", model::state().project_name};
    // A text the file cannot hold is refused before the name is asked.
    how.refuse_content = [] { return model::gbk_refusal(model::project()); };
    // The file chooser opens names of at most 24 characters: a longer one could never be opened again.
    how.refuse = [](const std::string& name) -> std::optional<std::string> {
        // The limit is counted in GBK bytes, the same measure the file chooser uses when it opens
        // a name.
        if (text::utf8_to_gbk(name).size() > std::size_t(model::kProjectNameLength))
            return "文 件 名 不 能 超 过 24 个 字 符 !";
        return std::nullopt;
    };
    // `save_as` is given the writer, and its success is mapped to 0 and its failure to 1.
    return forms::save_as(how, [](const std::filesystem::path& file) { model::write_project(model::project(), file); })
               ? 0
               : 1;
}

bool TForm3::write_handoff()
{
    const std::string& name = model::state().project_name;
    // A name turned into "?" would hand on a file that is not there: the start is refused instead.
    if (!text::gbk_holds(name)) {
        forms::message_dlg("文 件 名 " + name + " 含 有 GBK 以 外 的 字 符 ,不 能 写 入 " +
                               std::string(text::kHandoffFile) + " !",
                           forms::Icon::Warning, forms::Ok);
        return false;
    }
    // The handoff holds the name in GBK bytes.
    text::write_handoff(text::utf8_to_gbk(name));
    return true;
}

void TForm3::start(const std::string& command, int show_state)
{
    // A failure carries a message that is shown as a warning, and a successful start shows
    // nothing.
    if (const launch::Failure failure = launch::start(command, show_state))
        forms::message_dlg(*failure, forms::Icon::Warning, forms::Ok);
}

void TForm3::start_on_project(const char* program, int show_state)
{
    // The handoff is written before the start, so the program started finds the current name. If
    // it is refused, nothing starts.
    if (write_handoff())
        start(program, show_state);
}

void TForm3::Button1Click()
{
    // The form's texts and span type are stored in the model before the structure menu reads it.
    check_form3();
    Form4->set_caption(model::state().project_name);
    Form4->show_modal();
}

void TForm3::Button2Click()
{
    // As for Button1, the form is written back before the stage form opens.
    check_form3();
    Form12->set_caption(model::state().project_name);
    Form12->show_modal();
}

void TForm3::Button3Click()
{
    // Saves what the model holds: the boxes are not read back first. A text the file cannot hold is
    // refused with the same warning as on leaving, and nothing is started.
    if (forms::refused(model::gbk_refusal(model::project())))
        return;
    // The project is written under its current name without asking, and only then is the program
    // started.
    model::write_project(model::project(), model::state().project_name);
    start_on_project("kuvoq.exe", launch::kMaximized);
}

// Unlike Button3, these buttons write only the handoff file and not the project. KUVOR starts in a
// normal window, and the others start maximized.
void TForm3::Button6Click() { start_on_project("kuvon.exe", launch::kMaximized); }
void TForm3::Button4Click() { start_on_project("kuvop.exe", launch::kMaximized); }
void TForm3::Button7Click() { start_on_project("kuvoh.exe", launch::kMaximized); }
void TForm3::Button8Click() { start_on_project("KUVOR.exe", launch::kNormal); }

// This command takes no handoff file, so it runs even for a name that GBK cannot hold.
void TForm3::Button5Click() { start("write kuvow.out", launch::kMaximized); }

void TForm3::Button9Click() { open_help(); }

void TForm3::Button10Click()
{
    // The file list is refreshed even when the form stays open, so a file just saved under a new
    // name shows in the chooser.
    if (befor_save() == 0)
        close();
    Form2->FileListBox1.update();
}

void TForm3::Button11Click()
{
    // If saving failed, all three forms stay open. Otherwise the main form, the chooser and the
    // splash close, which ends the program.
    if (befor_save() != 0)
        return;
    close();
    Form2->close();
    Form1->close();
}
