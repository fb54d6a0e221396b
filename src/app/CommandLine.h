#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The program's options, read once at the start from the whole command line. An option's value is
// the next argument or follows "=" ("--data-dir DIR", "--data-dir=DIR").
class CommandLine {
public:
    // What the arguments ask for; `error` says what was wrong when they could not all be read.
    static CommandLine parse(int argc, const char* const* argv);
    // Every option the game takes, one line each.
    static std::string usage();

    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> gallery;
    bool help = false;
    std::string error;  // empty when every argument was understood
};
