#pragma once
// What kuvor reads at its start, from the working directory: the project file name in the hand-off
// file "kuvow.dat", the structure part of that project file (read through the bridge library only to
// make sure it reads), and the initial-state file named after the project.
#include <string>

#include "initial_state.h"

namespace kuvor {

// Reads the three files in that order and checks the state against its tables; returns the
// initial-state file's name (GBK bytes, as the hand-off file holds it). A missing file raises
// "找不到文件 NAME", a hand-off file naming no file "文件 kuvow.dat 中没有项目文件名" (as the result
// programs say both); a file that cannot be opened otherwise or does not read raises its error
// (kuvo::InOutError, "Invalid numeric input", "Range check error"); the files after it are not read.
std::string read_startup_files(InitialState& s);

} // namespace kuvor
