#include "errors.h"

#include <cerrno>

namespace kuvo {

namespace {
std::string io_text(int e)
{
    switch (e) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(e);
    }
}
} // namespace

InOutError::InOutError(int error_number) : RunError(io_text(error_number)), code_(error_number) {}

int checked_add(int a, int b)
{
    int r;
    if (__builtin_add_overflow(a, b, &r))
        throw IntegerOverflow();
    return r;
}

} // namespace kuvo
