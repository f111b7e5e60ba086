#pragma once
// Starting the suite's programs as the front end names them: "kuvoq.exe", "kuvon.exe", "KUVOR.exe" ...
// become the installed program of that name without ".exe", found without regard to letter case in
// the front end's own directory first and then in the absolute directories of PATH, never in the
// working directory. "write kuvow.out" opens the result listing in the text viewer (the program
// named by KUVO_TEXT_VIEWER, xdg-open by default). A program starts with an argument vector, never
// through a shell, in the working directory and with the environment of the front end; nothing
// waits for it and no zombie is left. A start that fails gives the message to show: which program or
// viewer could not be started and where it was looked for.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launch {

// Show states the front end asks for: 3 maximised, 5 in the program's own size and place. The
// programs place their windows themselves; the state is passed on for the record.
constexpr int kMaximized = 3;
constexpr int kNormal = 5;

// What a start gives: nothing when the program started, else the message saying why it did not.
using Failure = std::optional<std::string>;

// Starts a command as the front end gives it.
Failure start(const std::string& command, int show_state);

// The argument vector that a command maps to; empty when no such program is installed.
std::vector<std::string> resolve(std::string_view command);

// The executable for a bare name ("kuvoq.exe" -> .../kuvoq), looked up in `own_dir` and then in the
// absolute entries of `path_list` (a PATH value); relative entries are skipped.
std::optional<std::filesystem::path> find_program(std::string_view bare_name, const std::filesystem::path& own_dir,
                                                  std::string_view path_list);

// The directory of the running program.
std::filesystem::path own_directory();

// Starts argv[0] (a path) with the given environment ("NAME=value"), detached: the caller does not
// wait and the program is not left as a zombie. 0 when it started, else the error number of the
// failure (the process could not be made, or argv[0] could not be executed).
int spawn_detached(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// The current environment as "NAME=value" strings.
std::vector<std::string> current_environment();

// What start() does can be replaced (tests record the starts; the scripted driver records them and
// adjusts the environment); nullptr puts the real start back.
using Starter = std::function<Failure(const std::string& command, int show_state)>;
void set_starter(Starter starter);
// The real start, for a starter that wraps it.
Failure start_program(const std::string& command, int show_state, const std::vector<std::string>& env);

} // namespace launch
