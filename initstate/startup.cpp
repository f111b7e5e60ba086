#include "startup.h"

#include <memory>

#include "bridge/structure_file.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "state_file.h"
#include "state_name.h"

namespace kuvor {

namespace {

// A file of the working directory, found without regard to letter case; the name is in GBK.
std::string read_named(const std::string& gbk_name)
{
    std::string name = text::gbk_to_utf8(gbk_name);
    if (std::optional<std::filesystem::path> found = text::find_file_nocase(".", name))
        return text::read_file(*found);
    return text::read_file(name);
}

} // namespace

std::string read_startup_files(InitialState& s)
{
    std::string line = text::TokenReader(read_named(kHandoffFile)).read_line();
    line = text::gbk_cut(line, kHandoffLineLength);

    {
        // Only the structure part is read, and nothing of it is kept: the values the initial state
        // also carries come from the state file.
        auto structure = std::make_unique<bridge::Structure>();
        text::TokenReader in(read_named(line));
        bridge::read_structure(*structure, in);
    }

    std::string name = state_name(line);
    text::TokenReader in(read_named(name));
    read_state(s, in);
    check_state(s);
    return name;
}

} // namespace kuvor
