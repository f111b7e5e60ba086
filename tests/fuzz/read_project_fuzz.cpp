// Any bytes given to the project file reader either read or raise one of the programs' errors; and a
// model that the writer accepts reads back to the same file and the same cable element types.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/model/project_file.h"
#include "platform/base/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static model::Project* p = new model::Project();
    static model::Project* q = new model::Project();
    try {
        model::read_project_text(*p, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const kuvo::RunError&) {
        return 0;
    }
    std::string first;
    try {
        model::check_project_writable(*p);
        first = model::project_file_text(*p);
    } catch (const kuvo::RunError&) {
        return 0;
    }
    model::read_project_text(*q, first);
    if (model::project_file_text(*q) != first)
        std::abort();
    // The file holds types 1 and 3 alike (3 as 3 - 2), so the text alone would not show a changed type.
    for (int k = 1; k <= 5; ++k)
        if (q->M(k) != p->M(k))
            std::abort();
    return 0;
}
