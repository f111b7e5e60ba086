#include "frontend/forms/unit3_main_control.h"

#include <filesystem>

#include "frontend/forms/unit1_splash.h"
#include "frontend/forms/unit12_stages.h"
#include "frontend/forms/unit2_file_chooser.h"
#include "frontend/forms/unit4_structure_menu.h"
#include "frontend/model/project.h"
#include "frontend/model/project_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/input_check.h"
#include "platform/launch/launch.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"

TForm3* Form3 = nullptr;

namespace {

// A name in the working directory as it is there, when a file of that name exists whatever the case
// of its letters; otherwise the name itself.
std::filesystem::path existing_or_new(const std::string& name)
{
    if (name.find('/') == std::string::npos)
        if (auto found = text::find_file_nocase(".", name))
            return *found;
    return name;
}

bool file_exists(const std::string& name)
{
    if (name.find('/') == std::string::npos)
        return text::find_file_nocase(".", name).has_value();
    std::error_code ec;
    return std::filesystem::exists(name, ec);
}

} // namespace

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
    for (int i = 0; i < 8; ++i)
        launch_row[i]->set_bounds(20 + (i % 4) * 160, 30 + (i / 4) * 76, 140, 44);
    Button9.set_bounds(100, 470, 140, 36);
    Button10.set_bounds(300, 470, 140, 36);
    Button11.set_bounds(500, 470, 140, 36);

    OnActivate = [this] { FormActivate(); };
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
}

void TForm3::FormActivate() { init_form3(); }

void TForm3::init_form3()
{
    const model::Project& p = model::project();
    fields_.fill();
    if (p.NSPAN == 1)
        RadioButton1.set_checked(true);
    else if (p.NSPAN == 3)
        RadioButton2.set_checked(true);
    else if (p.NSPAN == -3)
        RadioButton3.set_checked(true);
}

void TForm3::check_form3()
{
    model::Project& p = model::project();
    model::CrossFormState& state = model::state();
    fields_.read(); // texts always read
    if (RadioButton1.checked())
        last_type_ = 1;
    else if (RadioButton2.checked())
        last_type_ = 3;
    else if (RadioButton3.checked())
        last_type_ = -3;
    if (!state.data_changed && last_type_ != p.NSPAN)
        state.data_changed = true;
    p.NSPAN = last_type_;
}

int TForm3::befor_save()
{
    check_form3();
    if (!model::state().data_changed)
        return 0;
    if (forms::message_dlg(" 是 否 存 贮 ?", forms::Icon::Information, forms::YesNo) == forms::ModalResult::No)
        return 0;
    std::string name = model::state().project_name;
    if (!forms::input_query(" 提 示 框 ", "存 贮 到 文 件(.kuv):", name))
        return 1;
    if (name.empty()) {
        forms::message_dlg("未 输 入 文 件 名 !", forms::Icon::Warning, forms::Ok);
        return 1;
    }
    if (name.find('.') == std::string::npos)
        name += ".kuv";
    // The file chooser opens names of at most 24 characters: a longer one could never be opened again.
    if (text::utf8_to_gbk(name).size() > std::size_t(model::kProjectNameLength)) {
        forms::message_dlg("文 件 名 不 能 超 过 24 个 字 符 !", forms::Icon::Warning, forms::Ok);
        return 1;
    }
    // Only an explicit Yes overwrites: a box closed by its frame writes nothing.
    if (file_exists(name) &&
        forms::message_dlg(name + " 已 存 在,是 否 覆 盖 ?", forms::Icon::Information, forms::YesNo) !=
            forms::ModalResult::Yes)
        return 1;
    model::write_project(model::project(), existing_or_new(name));
    return 0;
}

void TForm3::write_handoff()
{
    text::write_file_safely(existing_or_new("kuvow.dat"), text::utf8_to_gbk(model::state().project_name) + "\r\n");
}

void TForm3::Button1Click()
{
    check_form3();
    Form4->set_caption(model::state().project_name);
    Form4->show_modal();
}

void TForm3::Button2Click()
{
    check_form3();
    Form12->set_caption(model::state().project_name);
    Form12->show_modal();
}

void TForm3::Button3Click()
{
    // Saves what the model holds: the boxes are not read back first.
    model::write_project(model::project(), model::state().project_name);
    write_handoff();
    launch::start("kuvoq.exe", launch::kMaximized);
}

void TForm3::Button6Click()
{
    write_handoff();
    launch::start("kuvon.exe", launch::kMaximized);
}

void TForm3::Button4Click()
{
    write_handoff();
    launch::start("kuvop.exe", launch::kMaximized);
}

void TForm3::Button7Click()
{
    write_handoff();
    launch::start("kuvoh.exe", launch::kMaximized);
}

void TForm3::Button8Click()
{
    write_handoff();
    launch::start("KUVOR.exe", launch::kNormal);
}

void TForm3::Button5Click() { launch::start("write kuvow.out", launch::kMaximized); }

void TForm3::Button9Click() { open_help(); }

void TForm3::Button10Click()
{
    if (befor_save() == 0)
        close();
    Form2->FileListBox1.update();
}

void TForm3::Button11Click()
{
    if (befor_save() != 0)
        return;
    close();
    Form2->close();
    Form1->close();
}
