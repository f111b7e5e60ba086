// Any bytes as the hand-off file: its line, the project file name in it, the initial-state name kuvor
// makes of it and the data-file names of the result programs keep their forms, and a name written in
// the file's form reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "initstate/state_name.h"
#include "platform/text/encoding.h"
#include "platform/text/handoff.h"
#include "platform/text/token_reader.h"
#include "results/common/data_name.h"
#include "results/common/program.h"

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool ends_in_blank(std::string_view s) { return !s.empty() && (s.back() == ' ' || s.back() == '\r'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string line = text::TokenReader(content).read_line();
    check(line.find_first_of("\r\n") == std::string::npos && content.compare(0, line.size(), line) == 0);

    const std::string name = text::handoff_file_name(line);
    check(line.compare(0, name.size(), name) == 0 && !ends_in_blank(name));
    check(text::TokenReader(name + "\r\n").read_line() == name); // the writer's form reads back

    const std::string state = kuvor::state_name(text::gbk_cut(line, kuvor::kHandoffLineLength));
    check(state.size() <= kuvor::kHandoffLineLength && !ends_in_blank(state));

    for (const results::ResultProgram* p : {&results::KUVON, &results::KUVOP, &results::KUVOH}) {
        const auto project = results::project_name_from(content, p->name_length);
        check(project.has_value() == !content.empty());
        if (!project)
            continue;
        check(project->size() == p->name_length && project->find_first_of("\r\n") == std::string::npos);
        const auto data_name = results::MAKE_DATA_NAME(*project, p->data_letter, p->name_length);
        if (data_name)
            check(data_name->size() <= p->name_length && !ends_in_blank(*data_name) &&
                  data_name->ends_with(std::string(".K") + p->data_letter + "F"));
    }
    return 0;
}
