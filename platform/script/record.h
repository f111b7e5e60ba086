#pragma once
// The log of a scripted or recorded run (DIR/log.txt) and the folder its pictures go to.
#include <filesystem>
#include <fstream>
#include <string>

namespace script {

class Record {
public:
    // Without a folder nothing is written and pictures go to the working directory.
    explicit Record(std::filesystem::path dir);
    bool active() const { return !dir_.empty(); }
    const std::filesystem::path& dir() const { return dir_; }
    // One line, written through at once so that it survives an abrupt end.
    void line(const std::string& text);
    // Where a picture named by the script is saved.
    std::filesystem::path picture_path(const std::string& name) const;

private:
    std::filesystem::path dir_;
    std::ofstream log_;
};

} // namespace script
