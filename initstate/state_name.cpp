/*
 * Turns the hand-off line's project name into the initial-state file name by changing its
 * extension to kcf.
 */
#include "state_name.h"

#include "platform/text/handoff.h"

namespace kuvor {

std::string state_name(std::string_view handoff_line)
{
    std::string name(handoff_line.substr(0, kHandoffLineLength));
    std::size_t dot = name.substr(0, kDotSearchLength).find('.');
    if (dot != std::string::npos) {
        static constexpr char ext[] = "kcf";
        // For "abc.kuv", dot is 3 and bytes 4 to 6 become "kcf"; a shorter name stops at its own
        // end.
        for (std::size_t q = dot + 1; q < name.size() && q <= dot + 3; ++q)
            name[q] = ext[q - dot - 1];
        for (std::size_t q = dot + 4; q < name.size() && q < kDotSearchLength; ++q)
            name[q] = ' ';
    }
    return text::handoff_file_name(name);
}

} // namespace kuvor
