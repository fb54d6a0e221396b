/*
 * Lets tests run command-line tools: runCommand runs a line through the shell and gathers standard
 * output and exit status, quoted turns a path into one shell word, and dataTool builds a data tool
 * line with stderr merged.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "support/BuildPaths.h"

// Runs a shell command line and keeps its standard output and exit status.
struct CommandResult {
    // Stays -1 when popen fails or the child does not exit normally, for example when a signal
    // ends it.
    int status = -1;
    std::string output;
};

inline CommandResult runCommand(const std::string& commandLine)
{
    CommandResult result;
    FILE* pipe = ::popen(commandLine.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t count;
    // Reads until fread returns 0 at end of file or on error; appending by count keeps any zero
    // bytes.
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, count);
    int raw = ::pclose(pipe);
    // Decodes the raw wait status into the exit code.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// A path as one shell word.
inline std::string quoted(const std::filesystem::path& path)
{
    std::string text = "'";
    // Single quotes stop all shell expansion; an embedded quote closes the word, adds an escaped
    // quote and reopens it, so a'b becomes 'a'\''b'.
    for (char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

inline std::string dataTool(const std::string& arguments)
{
    return quoted(brinholdDataTool()) + " " + arguments + " 2>&1";
}
