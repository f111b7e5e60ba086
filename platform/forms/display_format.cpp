/*
 * Turns a real into its shown text through the shared number formatting; a real given a plain
 * format throws logic_error, as no plain real form exists.
 */
#include "platform/forms/display_format.h"

#include <stdexcept>

#include "platform/text/numbers.h"

namespace forms {

std::string Format::show(double v) const
{
    switch (kind) {
    case Kind::General: return text::format_general(v, digits);
    case Kind::Exponent: return text::format_exponent(v, digits, exp_digits);
    case Kind::Plain: break;
    }
    throw std::logic_error("a real field needs a general or an exponent format");
}

} // namespace forms
