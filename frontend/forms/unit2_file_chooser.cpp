/*
 * Lets the user choose and open a project file. The drive box, directory list and file list are
 * linked, so a change of drive or directory refreshes the list of `*.kuv` files. A single click
 * runs `pick_file`, which reads the file into the shared project and shows its preview, title and
 * user. A double click or Enter runs `open_file`, which picks the file again and then shows the
 * main control form modally. The exit button closes help, this form and the splash.
 */
#include "frontend/forms/unit2_file_chooser.h"

#include "frontend/forms/unit1_splash.h"
#include "frontend/forms/unit3_main_control.h"
#include "bridge/sketch/elevation_drawing.h"
#include "frontend/model/project.h"
#include "frontend/model/project_file.h"
#include "platform/base/errors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/text/encoding.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : Form("TForm2")
{
    set_size(757, 531);
    set_help_context(2);
    Panel1.set_bounds(0, 0, 757, 41);
    Label1.set_bounds(16, 10, 200, 22);
    Label1.set_font({"宋体", 16, true, forms::color::Navy});
    DriveComboBox1.set_bounds(16, 56, 193, 24);
    DirectoryListBox1.set_bounds(16, 88, 193, 200);
    FileListBox1.set_bounds(16, 296, 193, 185);
    FileListBox1.set_mask("*.kuv");
    // The drive box, directory list and file list are linked both ways. The two calls below then
    // start the drive box and the file list on the directory list's current directory.
    DriveComboBox1.set_dir_list(&DirectoryListBox1);
    DirectoryListBox1.set_drive_box(&DriveComboBox1);
    DirectoryListBox1.set_file_list(&FileListBox1);
    DriveComboBox1.show_drive_of(DirectoryListBox1.directory());
    FileListBox1.set_directory(DirectoryListBox1.directory());
    Label3.set_bounds(224, 56, 200, 20);
    Panel2.set_bounds(220, 80, 533, 241);
    Panel2.set_enabled(false);
    Image1.set_bounds(2, 2, 529, 237);
    Label4.set_bounds(224, 336, 520, 22);
    Label5.set_bounds(224, 364, 520, 22);
    Button1.set_bounds(420, 470, 110, 33);
    Button3.set_bounds(580, 470, 110, 33);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    FileListBox1.OnDblClick = [this] { FileListBox1DblClick(); };
    FileListBox1.OnKeyDown = [this](int& key) { FileListBox1KeyDown(key); };
    Button1.OnClick = [this] { Button1Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

void TForm2::FormCreate()
{
    Label4.set_caption("");
    Label5.set_caption("");
    // The flag starts cleared, so nothing counts as unsaved until a form changes the data.
    model::state().data_changed = false;
    set_caption("Zelvaro KUVO");
}

void TForm2::FormActivate() { FileListBox1.set_focus(); }

void TForm2::FileListBox1Click() { pick_file(); }

void TForm2::FileListBox1DblClick() { open_file(); }

void TForm2::FileListBox1KeyDown(int& key)
{
    if (key == forms::key::Enter)
        open_file();
}

void TForm2::Button1Click() { open_help(); }

void TForm2::Button3Click()
{
    // Help is closed before the forms, and closing the splash ends the program.
    forms::help_close();
    close();
    Form1->close();
}

bool TForm2::pick_file()
{
    // With no item selected, nothing is read and the preview stays as it was.
    const int index = FileListBox1.item_index();
    if (index < 0)
        return false;
    model::CrossFormState& state = model::state();
    const std::string listed = FileListBox1.item(index);
    // The length check below counts GBK bytes, so a Chinese character counts two against
    // `kProjectNameLength`.
    const std::string item = text::utf8_to_gbk(listed);
    // A name GBK cannot hold is kept as it is listed: turned into GBK it would name no file.
    state.project_name =
        text::gbk_holds(listed) ? text::gbk_to_utf8(text::gbk_cut(item, model::kProjectNameLength)) : listed;
    // A longer name is reported missing without opening anything: its first 24 characters could name
    // another file.
    if (item.size() > std::size_t(model::kProjectNameLength)) {
        forms::message_dlg(" 该 文 件 不 存 在 !", forms::Icon::Warning, forms::Ok);
        return false;
    }
    try {
        // A file that cannot be read is reported as missing. The preview and labels are then left
        // as they were.
        model::read_project(model::project(), state.project_name);
    } catch (const kuvo::InOutError&) {
        forms::message_dlg(" 该 文 件 不 存 在 !", forms::Icon::Warning, forms::Ok);
        return false;
    }
    // The preview and the two labels change only after the file was read successfully.
    bridge::draw_preview(Image1.canvas(), model::project());
    Label4.set_caption(model::project().title);
    Label5.set_caption(model::project().user_name);
    return true;
}

void TForm2::open_file()
{
    if (!pick_file())
        return;
    // The file was just read again, so the main control form starts with nothing to save.
    model::state().data_changed = false;
    Form3->set_caption(model::state().project_name);
    // When the main control form closes, the chooser shows again with its list as it was left.
    Form3->show_modal();
}
