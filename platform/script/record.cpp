/*
 * Keeps the run log open for the whole run and works out where pictures are saved. Without a
 * folder every line is dropped and pictures go to the working directory.
 */
#include "platform/script/record.h"

#include <system_error>

namespace script {

Record::Record(std::filesystem::path dir) : dir_(std::move(dir))
{
    if (dir_.empty())
        return;
    std::error_code ec;
    // A folder that cannot be created is ignored; the open below then fails and every line is
    // dropped.
    std::filesystem::create_directories(dir_, ec);
    log_.open(dir_ / "log.txt", std::ios::binary | std::ios::trunc);
}

void Record::line(const std::string& text)
{
    if (!log_.is_open())
        return;
    log_ << text << '\n';
    log_.flush();
}

std::filesystem::path Record::picture_path(const std::string& name) const
{
    return dir_.empty() ? std::filesystem::path(name) : dir_ / name;
}

} // namespace script
