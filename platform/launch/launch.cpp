#include "platform/launch/launch.h"

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/errors.h"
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

// The name without ".exe", as it is installed.
std::string bare(std::string_view name)
{
    if (ends_with_exe(name))
        name.remove_suffix(4);
    return std::string(name);
}

bool is_executable_file(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

std::optional<fs::path> find_in(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return std::nullopt;
    std::optional<fs::path> found = text::find_file_nocase(dir, name);
    if (found && is_executable_file(*found))
        return found;
    return std::nullopt;
}

// Where a bare name is looked for: `own_dir`, then the absolute entries of `path_list`. An empty or
// relative entry would mean the working directory: left out.
std::vector<fs::path> search_dirs(const fs::path& own_dir, std::string_view path_list)
{
    std::vector<fs::path> dirs;
    if (own_dir.is_absolute())
        dirs.push_back(own_dir);
    std::size_t begin = 0;
    while (begin <= path_list.size()) {
        std::size_t end = path_list.find(':', begin);
        if (end == std::string_view::npos)
            end = path_list.size();
        fs::path dir(std::string(path_list.substr(begin, end - begin)));
        // A folder named twice is looked in (and listed in a message) once.
        if (dir.is_absolute() && std::find(dirs.begin(), dirs.end(), dir) == dirs.end())
            dirs.push_back(std::move(dir));
        begin = end + 1;
    }
    return dirs;
}

std::optional<fs::path> find_in_dirs(const std::string& name, const std::vector<fs::path>& dirs)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return std::nullopt;
    for (const fs::path& dir : dirs)
        if (auto found = find_in(dir, name))
            return found;
    return std::nullopt;
}

std::string path_variable()
{
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

std::vector<std::string> words_of(std::string_view command)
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
    return words;
}

// A command looked up: its argument vector when the program was found; the name looked for and
// where, for the message when it was not.
struct Lookup {
    std::vector<std::string> words;
    bool viewer = false;
    std::string name;
    std::vector<fs::path> looked_in;
    std::optional<fs::path> program;
};

Lookup look_up(std::string_view command)
{
    Lookup l;
    l.words = words_of(command);
    if (l.words.empty())
        return l;
    if (l.words[0] == "write") {
        // "write FILE" shows FILE in the text viewer.
        l.viewer = true;
        const char* viewer = std::getenv("KUVO_TEXT_VIEWER");
        l.name = viewer && *viewer ? viewer : "xdg-open";
        if (fs::path(l.name).is_absolute()) {
            l.looked_in = {fs::path(l.name)};
            if (is_executable_file(l.name))
                l.program = fs::path(l.name);
            return l;
        }
        l.name = bare(l.name);
        l.looked_in = search_dirs(fs::path(), path_variable());
    } else {
        l.name = bare(l.words[0]);
        l.looked_in = search_dirs(own_directory(), path_variable());
    }
    l.program = find_in_dirs(l.name, l.looked_in);
    return l;
}

std::string listed(const std::vector<fs::path>& dirs)
{
    if (dirs.empty())
        return "无";
    std::string list;
    for (const fs::path& d : dirs)
        list += (list.empty() ? "" : ", ") + d.string();
    return list;
}

std::string not_found(const Lookup& l)
{
    if (!l.viewer)
        return "找 不 到 程 序 " + l.name + " ,无 法 启 动 ! 查 找 范 围 : " + listed(l.looked_in);
    std::string files;
    for (std::size_t i = 1; i < l.words.size(); ++i)
        files += " " + l.words[i];
    return "找 不 到 文 本 查 看 程 序 " + l.name + " ,无 法 打 开" + files + " ! 查 找 范 围 : " + listed(l.looked_in) +
           " (查 看 程 序 由 KUVO_TEXT_VIEWER 指 定)";
}

std::string not_started(const Lookup& l, int error)
{
    return std::string(l.viewer ? "文 本 查 看 程 序 " : "程 序 ") + l.program->string() + " 无 法 启 动 : " +
           kuvo::InOutError(error).what();
}

// Writes errno into `fd`; called between fork and _exit, so only what is safe there.
void tell_error(int fd)
{
    const int e = errno;
    [[maybe_unused]] const ssize_t n = ::write(fd, &e, sizeof e);
}

} // namespace

std::optional<fs::path> find_program(std::string_view bare_name, const fs::path& own_dir, std::string_view path_list)
{
    return find_in_dirs(bare(bare_name), search_dirs(own_dir, path_list));
}

fs::path own_directory()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::vector<std::string> resolve(std::string_view command)
{
    Lookup l = look_up(command);
    if (!l.program)
        return {};
    l.words[0] = l.program->string();
    return l.words;
}

std::vector<std::string> current_environment()
{
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e)
        env.emplace_back(*e);
    return env;
}

int spawn_detached(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    if (argv.empty())
        return ENOENT;
    // Everything the child needs is made before fork: after it only exec, write and _exit are called.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    // A failed exec writes its error number into the pipe; a successful one closes it (close on exec),
    // so the read below ends with nothing read.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t middle = ::fork();
    if (middle < 0) {
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return e;
    }
    if (middle == 0) {
        // The middle process starts the program and ends at once, so the program is adopted by
        // init and never becomes our zombie.
        ::close(report[0]);
        const pid_t program = ::fork();
        if (program == 0) {
            ::setsid();
            ::execve(args[0], args.data(), envp.data());
            tell_error(report[1]);
            ::_exit(127);
        }
        if (program < 0) {
            tell_error(report[1]);
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (n == static_cast<ssize_t>(sizeof error))
        return error;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : ECHILD;
}

Failure start_program(const std::string& command, int /*show_state*/, const std::vector<std::string>& env)
{
    Lookup l = look_up(command);
    if (!l.program)
        return not_found(l);
    l.words[0] = l.program->string();
    if (const int error = spawn_detached(l.words, env))
        return not_started(l, error);
    return std::nullopt;
}

void set_starter(Starter starter) { installed_starter = std::move(starter); }

Failure start(const std::string& command, int show_state)
{
    if (installed_starter)
        return installed_starter(command, show_state);
    return start_program(command, show_state, current_environment());
}

} // namespace launch
