#include "platform/launch/launch.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/text/files.h"

extern char** environ;

namespace fs = std::filesystem;

namespace launch {

namespace {

Starter installed_starter;

bool ends_with_exe(std::string_view name)
{
    if (name.size() < 4)
        return false;
    std::string_view tail = name.substr(name.size() - 4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'e' && (tail[2] | 0x20) == 'x' && (tail[3] | 0x20) == 'e';
}

bool is_executable_file(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

std::optional<fs::path> find_in(const fs::path& dir, const std::string& name)
{
    if (dir.empty() || !dir.is_absolute())
        return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return std::nullopt;
    std::optional<fs::path> found = text::find_file_nocase(dir, name);
    if (found && is_executable_file(*found))
        return found;
    return std::nullopt;
}

std::string path_variable()
{
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

} // namespace

std::optional<fs::path> find_program(std::string_view bare_name, const fs::path& own_dir, std::string_view path_list)
{
    std::string name(bare_name);
    if (ends_with_exe(name))
        name.resize(name.size() - 4);
    if (name.empty() || name.find('/') != std::string::npos)
        return std::nullopt;
    if (auto found = find_in(own_dir, name))
        return found;
    std::size_t begin = 0;
    while (begin <= path_list.size()) {
        std::size_t end = path_list.find(':', begin);
        if (end == std::string_view::npos)
            end = path_list.size();
        // An empty or relative entry would mean the working directory: skipped.
        if (auto found = find_in(fs::path(std::string(path_list.substr(begin, end - begin))), name))
            return found;
        begin = end + 1;
    }
    return std::nullopt;
}

fs::path own_directory()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::vector<std::string> resolve(std::string_view command)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < command.size()) {
        while (i < command.size() && command[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < command.size() && command[j] != ' ')
            ++j;
        if (j > i)
            words.emplace_back(command.substr(i, j - i));
        i = j;
    }
    if (words.empty())
        return {};
    if (words[0] == "write") {
        // "write FILE" opens the file in the text viewer: KUVO_TEXT_VIEWER, or xdg-open when it is unset.
        const char* viewer = std::getenv("KUVO_TEXT_VIEWER");
        std::string name = viewer && *viewer ? viewer : "xdg-open";
        std::optional<fs::path> program;
        if (fs::path(name).is_absolute())
            program = is_executable_file(name) ? std::optional<fs::path>(name) : std::nullopt;
        else
            program = find_program(name, fs::path(), path_variable());
        if (!program)
            return {};
        words[0] = program->string();
        return words;
    }
    std::optional<fs::path> program = find_program(words[0], own_directory(), path_variable());
    if (!program)
        return {};
    words[0] = program->string();
    return words;
}

std::vector<std::string> current_environment()
{
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e)
        env.emplace_back(*e);
    return env;
}

bool spawn_detached(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    if (argv.empty())
        return false;
    // Everything the child needs is made before fork: after it only exec and _exit are called.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const pid_t middle = ::fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        // The middle process starts the program and ends at once, so the program is adopted by
        // init and never becomes our zombie.
        const pid_t program = ::fork();
        if (program == 0) {
            ::setsid();
            ::execve(args[0], args.data(), envp.data());
            ::_exit(127);
        }
        ::_exit(program < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void start_program(const std::string& command, int /*show_state*/, const std::vector<std::string>& env)
{
    const std::vector<std::string> argv = resolve(command);
    if (!argv.empty())
        spawn_detached(argv, env);
}

void set_starter(Starter starter) { installed_starter = std::move(starter); }

void start(const std::string& command, int show_state)
{
    if (installed_starter) {
        installed_starter(command, show_state);
        return;
    }
    start_program(command, show_state, current_environment());
}

} // namespace launch
