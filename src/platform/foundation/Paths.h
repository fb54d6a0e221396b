#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Where the player's data lives: $XDG_DATA_HOME/brinhold (~/.local/share/brinhold), or the folder
// given by --data-dir. The folders are created on first use.
class Paths {
public:
    static std::filesystem::path dataDir();
    static std::filesystem::path documentsDir();
    static void setDataDir(const std::filesystem::path& dir);

    // The DIR of "--data-dir DIR" or "--data-dir=DIR" among the program's arguments.
    static std::optional<std::filesystem::path> dataDirArgument(int argc, const char* const* argv);

private:
    static std::filesystem::path ensured(const std::filesystem::path& dir);
};

}  // namespace platform
