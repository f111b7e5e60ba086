#pragma once
// Reads the form programs' text files: lines, and numbers as tokens separated by blanks and control
// characters across line ends. At the end of the file a number reads 0 and a line reads empty.
// Lines may end in CR LF, LF or CR; the line end is never part of a line.
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

class TokenReader {
public:
    explicit TokenReader(std::string data) : data_(std::move(data)) {}

    // The bytes up to the line end (GBK, as in the file); passes the line end.
    std::string read_line();
    // Passes the rest of the current line and its line end.
    void skip_line();
    // Same as skip_line: used after the last value taken from a line.
    void end_line() { skip_line(); }
    // A token read as a number; InvalidNumericInput when it is not one.
    std::int32_t read_int();
    double read_real();

    bool at_end() const { return pos_ >= data_.size(); }
    std::size_t position() const { return pos_; }

private:
    std::string_view next_token();
    std::string data_;
    std::size_t pos_ = 0;
};

} // namespace text
