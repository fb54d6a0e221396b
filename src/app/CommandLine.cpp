/*
 * Parses the command line against a table of options that take a value. Each entry points straight
 * at the CommandLine member it fills, and it also feeds the usage text. Parsing stops at the first
 * error, and help only sets a flag without ending the scan.
 */
#include "app/CommandLine.h"

#include <string_view>

namespace {

struct CommandLineOption {
    std::string_view name;
    std::string_view value;  // what the value stands for in the usage text
    std::string_view help;
    // A pointer to the CommandLine member that receives the value.
    std::optional<std::filesystem::path> CommandLine::*target;
};

const CommandLineOption kCommandLineOptions[] = {
    {"--data-dir", "DIR", "keep the player's data in DIR (default $XDG_DATA_HOME/brinhold)", &CommandLine::dataDir},
    {"--screenshot", "FILE", "start headless, let the start-up finish and write a PNG of the window to FILE",
     &CommandLine::screenshot},
    {"--gallery", "FOLDER", "write a PNG of every screen and popup at both phone sizes into FOLDER, headless",
     &CommandLine::gallery},
};
constexpr std::string_view kHelpLine = "-h, --help";
constexpr std::string_view kHelpText = "print this text and exit";

}  // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    CommandLine options;
    // Index 0 is the program's name; the loop ends early once an error has been set.
    for (int index = 1; index < argc && options.error.empty(); ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        const CommandLineOption* option = nullptr;
        std::optional<std::string_view> value;
        for (const auto& candidate : kCommandLineOptions) {
            if (argument == candidate.name) {
                option = &candidate;
                // The next argument is taken as the value only if it does not start with "--". So
                // "--data-dir --gallery" gives "--data-dir needs DIR", while "--data-dir -x" takes
                // "-x".
                if (index + 1 < argc && !std::string_view(argv[index + 1]).starts_with("--")) value = argv[++index];
            } else if (argument.starts_with(candidate.name) && argument.substr(candidate.name.size()).starts_with("=")) {
                option = &candidate;
                value = argument.substr(candidate.name.size() + 1);
            }
            if (option) break;
        }
        if (!option) {
            // Arguments starting with "-" are unknown options; anything else is an unexpected
            // argument.
            options.error = (argument.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string(argument);
        } else if (!value || value->empty()) {
            // Also catches an empty value, such as "--screenshot=", which gives "--screenshot
            // needs FILE".
            options.error = std::string(option->name) + " needs " + std::string(option->value);
        } else if (options.*(option->target)) {
            options.error = std::string(option->name) + " is given twice";
        } else {
            options.*(option->target) = std::filesystem::path(*value);
        }
    }
    // Checked only after all arguments, and only if no earlier error was found.
    if (options.error.empty() && options.screenshot && options.gallery)
        options.error = "--screenshot and --gallery cannot be given together";
    return options;
}

std::string CommandLine::usage()
{
    std::string text = "Usage: brinhold [--data-dir DIR] [--screenshot FILE | --gallery FOLDER]\n"
                       "Opens the game's window; with --screenshot or --gallery it draws headless and ends.\n\n";
    const auto line = [&text](std::string_view left, std::string_view help) {
        constexpr size_t kColumn = 22;
        text += "  " + std::string(left);
        // Pads the option names to column 22: "--data-dir DIR" (14 characters) gets 8 spaces. A
        // name of 22 characters or more gets a single space.
        text += std::string(left.size() < kColumn ? kColumn - left.size() : 1, ' ');
        text += std::string(help) + "\n";
    };
    for (const auto& option : kCommandLineOptions) line(std::string(option.name) + " " + std::string(option.value), option.help);
    line(kHelpLine, kHelpText);
    return text;
}
