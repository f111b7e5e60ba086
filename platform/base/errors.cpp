#include "errors.h"

#include <cerrno>
#include <cstring>

namespace kuvo {

std::string InOutError::text_of(int e)
{
    switch (e) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default: {
        // The description in the system's own words, the same whatever the locale, so that a message
        // reads the same in every program and every run.
        const char* why = ::strerrordesc_np(e);
        return "I/O error " + std::to_string(e) + (why ? std::string(" (") + why + ")" : std::string());
    }
    }
}

InOutError::InOutError(int error_number) : RunError(text_of(error_number)), code_(error_number) {}

InOutError::InOutError(int error_number, const std::string& text) : RunError(text), code_(error_number) {}

int checked_add(int a, int b)
{
    int r;
    if (__builtin_add_overflow(a, b, &r))
        throw IntegerOverflow();
    return r;
}

} // namespace kuvo
