#pragma once
// Runs a built result program headless in a scratch working directory, with a script, and gives back
// its exit code, standard error and record (log and pictures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_program.h"

namespace fs = std::filesystem;

inline void write_file(const fs::path& p, const std::string& content)
{
    std::ofstream out(p, std::ios::binary);
    out << content;
}

inline std::string read_text(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// How often `part` occurs in `s`.
inline std::size_t count(const std::string& s, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1))
        ++n;
    return n;
}

struct ProgramRun {
    int exit_code = -1;
    std::string err; // UTF-8
    std::string log; // UTF-8
    fs::path record;
};

// A scratch working directory per case, holding the files the program finds there.
class ResultPrograms : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::current_path() / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "work");
    }
    void put(const std::string& name, const std::string& content) { write_file(dir / "work" / name, content); }

    // Runs `program` in dir/work. Unprivileged (see ChildLimits) as root, the scratch directory becomes
    // nobody's first, so that only permission bits stop the program.
    ProgramRun run(const std::string& program, const std::string& script = "", ChildLimits limits = {})
    {
        ProgramRun r;
        r.record = dir / "record";
        fs::remove_all(r.record);
        write_file(dir / "script.txt", script);
        if (limits.unprivileged && geteuid() == 0) {
            EXPECT_EQ(lchown(dir.c_str(), NOBODY, NOBODY), 0);
            for (const auto& e : fs::recursive_directory_iterator(dir))
                EXPECT_EQ(lchown(e.path().c_str(), NOBODY, NOBODY), 0) << e.path();
        }
        const char* bin = std::getenv("KUVO_BINARY_DIR");
        std::string path = fs::absolute(std::string(bin ? bin : ".") + "/results/" + program + "/" + program);
        r.exit_code = run_program(path, (dir / "work").string(),
                                  {"KUVO_SCRIPT=" + (dir / "script.txt").string(), "KUVO_RECORD=" + r.record.string()},
                                  kProgramLimitSeconds, (dir / "err.txt").string(), limits);
        EXPECT_NE(r.exit_code, -1) << program << " did not end";
        r.err = read_text(dir / "err.txt");
        r.log = read_text(r.record / "log.txt");
        return r;
    }
    fs::path dir;
};
