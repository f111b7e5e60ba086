#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/base/errors.h"

namespace text {

namespace fs = std::filesystem;

namespace {
bool same_nocase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The entries of `dir` whose names equal `name` without regard to case, best first: the regular files
// (a link to one included), then the others, each in name order so that the choice is stable.
std::optional<fs::path> best_nocase(const fs::path& dir, std::string_view name, bool regular_only)
{
    std::optional<fs::path> found;
    bool found_regular = false;
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (!same_nocase(candidate, name))
            continue;
        std::error_code type_ec;
        const bool regular = it->is_regular_file(type_ec);
        if (regular_only && !regular)
            continue;
        fs::path p = dir / candidate;
        if (!found || (regular && !found_regular) ||
            (regular == found_regular && p.filename().string() < found->filename().string())) {
            found = p;
            found_regular = regular;
        }
    }
    return found;
}

bool entry_exists(const fs::path& p)
{
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// The file a chain of symbolic links from `given` ends at (that file may be missing); `given` itself
// when it is not a link. A chain that cannot be followed refuses the write of `given`.
fs::path link_end(const fs::path& given)
{
    fs::path path = given;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::error_code ec;
        fs::path to = fs::read_symlink(path, ec);
        if (ec)
            throw CannotWrite(given.string(), ec.value());
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    throw CannotWrite(given.string(), ELOOP);
}

// A new file beside `target` with a name no other file has, created with the usual permissions for a
// new file (the kernel applies the umask); its name goes to `tmp`.
int create_beside(const fs::path& target, std::string& tmp)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = (dir / ("." + target.filename().string() + ".")).string();
        for (int i = 0; i < 6; ++i)
            tmp += letters[random() % (sizeof letters - 1)];
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}
} // namespace

std::optional<fs::path> find_file_nocase(const fs::path& dir, std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    fs::path exact = dir / std::string(name);
    if (fs::is_regular_file(exact, ec))
        return exact;
    return best_nocase(dir, name, true);
}

FoundName find_name(std::string_view name)
{
    fs::path as_given{std::string(name)};
    if (name.empty())
        return {as_given, false};
    if (name.find('/') != std::string_view::npos || entry_exists(as_given))
        return {as_given, entry_exists(as_given)};
    if (std::optional<fs::path> found = best_nocase(".", name, false))
        return {found->filename(), true};
    return {as_given, false};
}

std::string with_extension(std::string_view typed, std::string_view extension)
{
    std::string name(typed);
    if (name.find('.') == std::string::npos)
        name += "." + std::string(extension);
    return name;
}

int open_regular_file(const fs::path& path)
{
    // Opening does not wait for a FIFO's writer nor make a terminal ours; what is opened is then
    // checked to be a regular file.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw kuvo::InOutError(errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw kuvo::InOutError(ENOENT);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string read_file(const fs::path& path)
{
    const int fd = open_regular_file(path);
    struct stat st {};
    ::fstat(fd, &st);
    std::string data;
    if (st.st_size > 0)
        data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int e = errno;
            ::close(fd);
            throw kuvo::InOutError(e);
        }
        if (n == 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

namespace {

// The first steps of a safe write: the file that `given` names once links are followed, refused when
// it is there and is not a regular file or may not be written, and a new temporary file beside it.
int open_temporary_for(const fs::path& given, fs::path& path, std::string& tmp)
{
    path = link_end(given);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw NotRegularFile(given.string());
    // Renaming would replace a file that may not be written; refuse it as opening it would.
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT)
        throw CannotWrite(given.string(), errno);
    int fd = create_beside(path, tmp);
    if (fd < 0)
        throw CannotWrite(given.string(), errno);
    return fd;
}

// The replaced file's owner and group given to the new one, as far as the system lets the writer: root
// may give any, another user only a group he is in and no other owner than himself. What is not
// allowed is left as a new file has it, and the write goes on.
void keep_owner(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        return; // neither is allowed: the new file stays the writer's
}

// Flushes the folder's entries, so that the rename outlasts a crash. A folder that cannot be opened
// for reading cannot be flushed; the file is in place all the same. A flush that fails is reported: the
// new file is in place but may not outlast a crash.
void sync_folder(const fs::path& path)
{
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const int synced = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    if (synced != 0 && e != EINVAL)
        throw kuvo::InOutError(e);
}

} // namespace

NotRegularFile::NotRegularFile(const std::string& name) : RunError(name + " 不是普通文件，不能写入") {}

CannotWrite::CannotWrite(const std::string& name, int error_number)
    : InOutError(error_number, "不能写入文件 " + name + "：" + text_of(error_number))
{
}

std::string unnamed_reason(const kuvo::RunError& e)
{
    if (dynamic_cast<const NotRegularFile*>(&e))
        return "不是普通文件";
    if (const auto* refused = dynamic_cast<const CannotWrite*>(&e))
        return kuvo::InOutError::text_of(refused->code());
    return e.what();
}

void check_writable(const fs::path& given)
{
    fs::path path;
    std::string tmp;
    ::close(open_temporary_for(given, path, tmp));
    ::unlink(tmp.c_str());
}

void write_file_safely(const fs::path& given, std::string_view content)
{
    fs::path path;
    std::string tmp;
    int fd = open_temporary_for(given, path, tmp);
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw kuvo::InOutError(e);
    };
    // A replaced file keeps its owner and group where it may, and its permissions. The owner comes
    // first: giving a file away may clear its set-user-ID and set-group-ID bits.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        keep_owner(fd, st);
        if (fchmod(fd, st.st_mode & 07777) != 0)
            fail(errno);
    }
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0 && errno != EINVAL)
        fail(errno);
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        throw kuvo::InOutError(e);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        throw kuvo::InOutError(e);
    }
    sync_folder(path);
}

void report_file_size_limit_as_error() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace text
