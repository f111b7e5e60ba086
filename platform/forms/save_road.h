#pragma once
// The road a save by the user takes, the same in every program that saves a file it holds:
//
//   if (!forms::ask_to_save())                        // " 是 否 存 贮 ?": No leaves without saving
//       return leave();
//   forms::SaveAs how{"kcf", ""};                     // extension, the name the query offers
//   if (forms::save_as(how, [&](const std::filesystem::path& file) { write_state(state, file); }))
//       leave();                                      // written; otherwise the user stays
//
// save_as first runs the program's own check of what it would write, which may refuse the save with
// its warning before anything is asked; then it asks " 提 示 框 " / "存 贮 到 文 件(.EXT):"; a
// cancelled query stops; an empty name gets the warning "未 输 入 文 件 名 !"; a name without any "."
// gets ".EXT"; the program's own check of the name may refuse it with its warning; a name that is
// there already, in any letter case and as a symbolic link too (even one that names nothing), asks
// "NAME 已 存 在,是 否 覆 盖 ?" and only Yes goes on. Then `write` gets the file to write: the existing
// one when there is one, so that a name in another case replaces it instead of making a twin. Writers
// write with text::write_file_safely, which keeps the old file whole when the write fails and writes
// through a symbolic link.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

class Form;

// " 是 否 存 贮 ?" with Yes and No: false only for No (a box closed by its frame goes on to the name).
bool ask_to_save();

struct SaveAs {
    std::string extension; // without the dot: "kuv"
    std::string offered;   // the text the name query starts with
    // The program's own check of the name (extension added): the warning that refuses it, or nothing.
    std::function<std::optional<std::string>(const std::string& name)> refuse = {};
    // The program's own check of what it would write, before the name is asked: the warning that
    // refuses the save, or nothing.
    std::function<std::optional<std::string>()> refuse_content = {};
};

// Shows `warning`, when there is one, in a warning box with an OK button: true when it did, the
// thing warned about being refused.
bool refused(const std::optional<std::string>& warning);

// The name query, its checks and the overwrite question, then `write`; true when it was written.
bool save_as(const SaveAs& how, const std::function<void(const std::filesystem::path& file)>& write);

// Closing `form` by its window frame while `changed` says something is not saved goes the way of the
// form's exit button, `leave` (the save question, then the save road): `leave` closes the form or keeps
// it open. With nothing changed the frame closes the form as always, without a question.
void leave_on_frame_close(Form& form, std::function<bool()> changed, std::function<void()> leave);

} // namespace forms
