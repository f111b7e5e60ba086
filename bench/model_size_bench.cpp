// How large a project model is and how fast a project file goes through the model as the fuzz target
// takes it (read, check, write, read the written text again, write again). Prints the bytes the
// demo's model holds next to the bytes of every load table at capacity (what each model held when
// the tables were full-sized, and cleared on every read), and inputs a second on one core for the
// demo (the largest of the fuzz seeds) and for a project of its structure alone.
// Build it optimised: cmake -DCMAKE_BUILD_TYPE=Release.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "frontend/model/project_file.h"
#include "platform/text/files.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

std::filesystem::path demo_file()
{
    const char* root = std::getenv("KUVO_SOURCE_DIR");
    return std::filesystem::path(root ? root : KUVO_SOURCE_DIR) / "examples/demo/demo.kuv";
}

// The bytes of every stage's every load table at its full size.
std::size_t capacity_bytes()
{
    return std::size_t(model::kStages) * (model::kConcRows * sizeof(model::ConcLoad) +
                                          model::kLoadRows * (sizeof(model::DistLoad) + sizeof(model::ForcedDisp) +
                                                              sizeof(model::TempLoad)));
}

// The fuzz target's work for one input, with two models kept between inputs as it keeps them.
bool round_trip(model::Project& p, model::Project& q, const std::string& data)
{
    model::read_project_text(p, data);
    model::check_project_writable(p);
    std::string first = model::project_file_text(p);
    model::read_project_text(q, first);
    return model::project_file_text(q) == first;
}

} // namespace

int main()
{
    const std::string demo = text::read_file(demo_file());
    auto p = std::make_unique<model::Project>();
    auto q = std::make_unique<model::Project>();
    model::read_project_text(*p, demo);
    std::printf("demo project model:                       %9.1f kB (limit 1024 kB)\n", p->bytes() / 1e3);
    std::printf("load tables at capacity (every model before): %5.1f MB\n", capacity_bytes() / 1e6);

    // A fresh model for each file, as opening a project in the front end makes one.
    int opened = 0;
    Clock::time_point t = Clock::now();
    while (seconds_since(t) < 1.0) {
        auto fresh = std::make_unique<model::Project>();
        model::read_project_text(*fresh, demo);
        ++opened;
    }
    std::printf("demo opened into a new model:             %9.0f per second\n", opened / seconds_since(t));

    // What each read cost before in clearing the load tables at their full size.
    std::vector<unsigned char> capacity(capacity_bytes());
    t = Clock::now();
    int clears = 0;
    while (seconds_since(t) < 1.0) {
        std::fill(capacity.begin(), capacity.end(), static_cast<unsigned char>(clears));
        ++clears;
    }
    std::printf("clearing the tables at capacity:          %9.0f per second (two per input before)\n",
                clears / seconds_since(t));

    const std::string structure_only = demo.substr(0, demo.find("STEPS LOAD DATA"));
    bool same = true;
    for (const auto& [name, data] : {std::pair{"the demo", &demo}, std::pair{"its structure alone", &structure_only}}) {
        int inputs = 0;
        t = Clock::now();
        while (seconds_since(t) < 1.0) {
            same = round_trip(*p, *q, *data) && same;
            ++inputs;
        }
        std::printf("fuzz target's round trip, %-20s %5.1f kB: %6.0f inputs per second on one core\n", name,
                    data->size() / 1e3, inputs / seconds_since(t));
    }
    return same ? 0 : 1;
}
