#include "startup.h"

#include <cerrno>
#include <memory>

#include "bridge/structure_file.h"
#include "platform/base/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "platform/text/handoff.h"
#include "state_file.h"
#include "state_name.h"

namespace kuvor {

namespace {

// What `read` gives; a file it does not find is reported by its name (UTF-8), as the result programs do.
template <typename Read>
std::string naming_missing(const std::string& name, Read read)
{
    try {
        return read();
    } catch (const kuvo::InOutError& e) {
        if (e.code() == ENOENT)
            throw kuvo::RunError("找不到文件 " + name);
        throw;
    }
}

// A file of the working directory, found without regard to letter case; the name is in GBK.
std::string read_named(const std::string& gbk_name)
{
    const std::string name = text::gbk_to_utf8(gbk_name);
    return naming_missing(name, [&] { return text::read_file(text::find_name(name).path); });
}

} // namespace

std::string read_startup_files(InitialState& s)
{
    std::string line = naming_missing(std::string(text::kHandoffFile), [] { return text::read_handoff_line(); });
    line = text::gbk_cut(line, kHandoffLineLength);

    {
        // Only the structure part is read, and nothing of it is kept: the values the initial state
        // also carries come from the state file.
        const std::string project = text::handoff_file_name(line);
        if (project.empty())
            throw kuvo::RunError(text::handoff_without_name());
        auto structure = std::make_unique<bridge::Structure>();
        text::TokenReader in(read_named(project));
        bridge::read_structure(*structure, in);
    }

    std::string name = state_name(line);
    text::TokenReader in(read_named(name));
    read_state(s, in);
    check_state(s);
    return name;
}

} // namespace kuvor
