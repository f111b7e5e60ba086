#pragma once
// The initial-state file (.kcf): fixed-width CR LF text of the initial state, one reader and one
// writer side by side.
#include <filesystem>
#include <string>

#include "initial_state.h"
#include "platform/text/token_reader.h"

namespace kuvor {

// Reads the values in file order as blank-separated tokens across line ends; the rest of the line is
// skipped after NCYC, ZK2, NE and NSTEP. Missing values at the end of the file read as 0. A token that
// is not a number raises "Invalid numeric input", leaving the values read before it stored.
void read_state(InitialState& s, text::TokenReader& in);

// The file's bytes for the state.
std::string state_file_text(const InitialState& s);

// Writes the file through a temporary file renamed over any old one (kuvo::InOutError on failure).
void write_state(const InitialState& s, const std::filesystem::path& file);

} // namespace kuvor
