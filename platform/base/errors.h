#pragma once
// The run-time errors the programs show in their error box, with the texts users know them by.
#include <stdexcept>
#include <string>

namespace kuvo {

// Base of every error the programs raise on purpose; what() is the text of the error box.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside a table's bounds.
class RangeError : public RunError {
public:
    RangeError() : RunError("Range check error") {}
};

// An integer result that does not fit 32 bits.
class IntegerOverflow : public RunError {
public:
    IntegerOverflow() : RunError("Integer overflow") {}
};

// A token read as a number that is not one.
class InvalidNumericInput : public RunError {
public:
    InvalidNumericInput() : RunError("Invalid numeric input") {}
};

// A failed file operation: "File access denied", "Disk full" or "I/O error <errno> (<why>)", the
// system's description of the error number in brackets.
class InOutError : public RunError {
public:
    explicit InOutError(int error_number);
    int code() const { return code_; }
    // The text of an error number, as what() of InOutError(error_number) has it.
    static std::string text_of(int error_number);

protected:
    // An error whose text says more than text_of(error_number), such as the name of the file.
    InOutError(int error_number, const std::string& text);

private:
    int code_;
};

// Adds two 32-bit integers, raising IntegerOverflow when the sum does not fit.
int checked_add(int a, int b);

} // namespace kuvo
