#pragma once
// The project file (.kuv): the whole project as CR LF text in GBK, which is at the same time the input
// deck of the static analysis. One writer and one reader; the structure part (everything up to the
// girder support bars) is read and written by bridge/structure_file.h, the stages' load tables as
// load_kinds.h describes them.
#include <filesystem>
#include <optional>
#include <string>

#include "project.h"

namespace model {

// Raises kuvo::RunError, naming the place (a stage and load kind, a cable span), when the model would
// be written in a way that does not read back as it is (for example a concentrated-load row before
// the last that carries the count as its number, or a cable element type below 2); nothing is
// written then.
void check_project_writable(const Project& p);

// The refusal of a save whose title, organisation, user name or stage description holds a character
// GBK lacks (the file would hold "?" in its place), naming the field and that character; nothing when
// every text can be saved as it shows. A text still standing for the bytes it was read from is written
// as those bytes and never refused. check_project_writable refuses the same; this lets a save be
// refused before anything is asked.
std::optional<std::string> gbk_refusal(const Project& p);

// The whole file's bytes for the model. The model is not changed: the cable element types are
// written as the type minus 2 (types above 1) without lowering them in the model.
std::string project_file_text(const Project& p);

// Checks the model, then writes the file safely (a temporary file renamed over the old one), so a
// refused or failed save leaves the earlier file as it was. Raises kuvo::RunError / kuvo::InOutError.
void write_project(const Project& p, const std::filesystem::path& file);

// Fills the model from a project file. Raises kuvo::InOutError when the file cannot be read, and
// "Invalid numeric input" or "Range check error" on a bad file, leaving the model as far as it got.
void read_project(Project& p, const std::filesystem::path& file);
void read_project_text(Project& p, std::string data);

} // namespace model
