#pragma once
// Where the initial-state fixtures lie in the source tree.
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path initstate_fixture(const std::string& name)
{
    const char* root = std::getenv("KUVO_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests" / "fixtures" / "initstate" / name;
}
