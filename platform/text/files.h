#pragma once
// Files of the working directory: looked up without regard to letter case, read whole, and written
// through a temporary file beside the target that is renamed over it, so a failed write leaves the
// old file whole. Failures raise kuvo::InOutError ("File access denied", "Disk full", "I/O error n
// (why)"), a write refused before anything is written NotRegularFile or CannotWrite, naming the file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/errors.h"

namespace text {

// The path of the file in `dir` whose name equals `name` without regard to ASCII letter case; an
// exact match wins. Nothing when there is none. `name` must be a bare file name.
std::optional<std::filesystem::path> find_file_nocase(const std::filesystem::path& dir, std::string_view name);

// What a name the user typed or a file holds means: a bare name is looked up in the working directory
// without regard to ASCII letter case (the exact name wins, then a regular file, then the first in
// name order), so a name in another case is the same file; a name with "/" is a path taken as it is.
// `exists` is true when something of that name is there, a symbolic link included even when the file
// it names is missing; otherwise `path` is the name itself.
struct FoundName {
    std::filesystem::path path;
    bool exists = false;
};
FoundName find_name(std::string_view name);

// A typed file name with ".EXT" appended when it holds no "." anywhere.
std::string with_extension(std::string_view typed, std::string_view extension);

// A regular file opened for reading (the descriptor is the caller's to close). Anything else (a FIFO,
// a device, a directory) is not read from and is reported as a missing file (I/O error 2), as every
// reader treats it; opening waits for no FIFO's writer.
int open_regular_file(const std::filesystem::path& path);

// The whole content of a regular file, as bytes (see open_regular_file).
std::string read_file(const std::filesystem::path& path);

// A file to be written that is there but is not a regular file once links are followed (a folder, a
// FIFO, a device): refused by its name and left as it is, as the readers refuse it.
class NotRegularFile : public kuvo::RunError {
public:
    explicit NotRegularFile(const std::string& name);
};

// A file to be written that may not be written, or whose folder no file may be made in (or that links
// lead nowhere from): refused by its name before anything is written, "不能写入文件 NAME：" and the I/O
// error's text, such as "File access denied".
class CannotWrite : public kuvo::InOutError {
public:
    CannotWrite(const std::string& name, int error_number);
};

// Why a write failed, without the file's name where the refusal names it: for a message that names the
// file itself. NotRegularFile gives "不是普通文件", CannotWrite the I/O error's text, the others what().
std::string unnamed_reason(const kuvo::RunError& e);

// Writes `content` to `path` safely (temporary file, flush, rename, then the folder flushed, so that a
// crash after the save cannot bring the old file back). A symbolic link is written through: the file
// it names (missing or not) is replaced and the link stays. A replaced file keeps its permissions, and
// its owner and group where the system lets the writer give them (root may give both, another user
// only a group he is in); a new one gets the usual ones for the process's umask, which is left
// untouched. The rename splits a hard link: other names of the old file keep the old content. A target
// that is not a regular file raises NotRegularFile; one that may not be written, or a folder where no
// file may be made, raises CannotWrite before anything is written.
void write_file_safely(const std::filesystem::path& path, std::string_view content);

// Finds out whether write_file_safely could write `path`, changing nothing: raises what it would raise
// before writing. Its temporary file is made and removed again.
void check_writable(const std::filesystem::path& path);

// Makes a write beyond the process's file-size limit fail as an I/O error (EFBIG) instead of ending the
// program by its signal, so a safe write removes its temporary file and keeps the old one. Called at
// the start of every program, by the form library's application and by the result programs' run time.
void report_file_size_limit_as_error();

} // namespace text
