#pragma once
// A fresh directory made the working directory for one test, left again at its end.
#include <filesystem>
#include <string>

#include "fixture_path.h"
#include "platform/text/files.h"

class ScratchDir {
public:
    explicit ScratchDir(const std::string& name) : old_(std::filesystem::current_path())
    {
        std::filesystem::path dir = old_ / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~ScratchDir() { std::filesystem::current_path(old_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Puts a fixture here under another name.
    static void copy_fixture(const std::string& fixture, const std::string& as)
    {
        text::write_file_safely(as, text::read_file(initstate_fixture(fixture)));
    }
    static void write(const std::string& name, const std::string& content) { text::write_file_safely(name, content); }

private:
    std::filesystem::path old_;
};
