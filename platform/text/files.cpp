#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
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

mode_t current_umask()
{
    mode_t m = umask(0);
    umask(m);
    return m;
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
    std::optional<fs::path> found;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (same_nocase(candidate, name) && it->is_regular_file(ec)) {
            // Several names that differ only in case: take the first in name order, so the choice is stable.
            fs::path p = dir / candidate;
            if (!found || p.filename().string() < found->filename().string())
                found = p;
        }
    }
    return found;
}

std::string read_file(const fs::path& path)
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

void write_file_safely(const fs::path& path, std::string_view content)
{
    // Renaming would replace a file that may not be written; refuse it as opening it would.
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT)
        throw kuvo::InOutError(errno);
    fs::path dir = path.parent_path();
    std::string tmpl = (dir.empty() ? fs::path(".") : dir).string() + "/." + path.filename().string() + ".XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0)
        throw kuvo::InOutError(errno);
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw kuvo::InOutError(e);
    };
    // The new file gets the old one's permissions, or the usual ones for a new file.
    struct stat st {};
    mode_t mode = (::stat(path.c_str(), &st) == 0) ? (st.st_mode & 07777) : (0666 & ~current_umask());
    if (fchmod(fd, mode) != 0)
        fail(errno);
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
        ::unlink(tmpl.c_str());
        throw kuvo::InOutError(e);
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmpl.c_str());
        throw kuvo::InOutError(e);
    }
}

void report_file_size_limit_as_error() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace text
