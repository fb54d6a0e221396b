#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Plain-text logging to stderr, or to a sink a test installs. Never log secrets.
class Log {
public:
    enum class Level { info, warn, error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void info(std::string_view message);
    static void warn(std::string_view message);
    static void error(std::string_view message);
    static void write(Level level, std::string_view message);

    // An empty sink restores the standard error output.
    static void setSink(Sink sink);
};

}  // namespace platform
