#pragma once
// Files of the working directory: looked up without regard to letter case, read whole, and written
// through a temporary file beside the target that is renamed over it, so a failed write leaves the
// old file whole. Failures raise kuvo::InOutError ("File access denied", "Disk full", "I/O error n").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The path of the file in `dir` whose name equals `name` without regard to ASCII letter case; an
// exact match wins. Nothing when there is none. `name` must be a bare file name.
std::optional<std::filesystem::path> find_file_nocase(const std::filesystem::path& dir, std::string_view name);

// The whole content of a regular file, as bytes. Anything else (a FIFO, a device, a directory) is not
// opened for reading and is reported as a missing file (I/O error 2), as every reader treats it.
std::string read_file(const std::filesystem::path& path);

// Writes `content` to `path` safely (temporary file, flush, rename).
void write_file_safely(const std::filesystem::path& path, std::string_view content);

// Makes a write beyond the process's file-size limit fail as an I/O error (EFBIG) instead of ending the
// program by its signal, so a safe write removes its temporary file and keeps the old one. Called at
// the start of each program that saves files.
void report_file_size_limit_as_error();

} // namespace text
