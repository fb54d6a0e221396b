#pragma once

#include "platform/foundation/FormatArg.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// printf-style formatting for the system's format strings ("%@", "%d", "%i", "%ld", "%lld", "%u",
// "%f", "%.2f", "%05d", "%02x", "%s", "%%", positional "%1$@"), safe for any format text: the
// arguments are checked against each conversion, and a conversion without a fitting argument (or
// one not understood) is written as it stands and logged. Nothing outside this code ever reaches
// printf as a format.
//   "%@" takes any argument (numbers as their shortest text); "%s" takes text; "%d %i %u %x %X %o"
//   take whole numbers; "%f %e %g" take either kind of number.
std::string format(std::string_view fmt, std::initializer_list<FormatArg> args);
std::string format(std::string_view fmt, std::span<const FormatArg> args);

}  // namespace platform
