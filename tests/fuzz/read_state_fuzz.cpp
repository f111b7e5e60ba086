// Any bytes given to the initial-state reader either read or raise one of the programs' errors; and a
// state that reads is written to a file that reads back to the same file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "initstate/state_file.h"
#include "platform/base/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto* s = new kuvor::InitialState();
    static auto* t = new kuvor::InitialState();
    try {
        text::TokenReader in(std::string(reinterpret_cast<const char*>(data), size));
        kuvor::read_state(*s, in);
        kuvor::check_state(*s);
    } catch (const kuvo::RunError&) {
        return 0;
    }
    const std::string first = kuvor::state_file_text(*s);
    text::TokenReader again(first);
    kuvor::read_state(*t, again);
    if (kuvor::state_file_text(*t) != first)
        std::abort();
    return 0;
}
