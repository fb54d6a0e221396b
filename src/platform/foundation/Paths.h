#pragma once

#include <filesystem>

namespace platform {

// Where the player's data lives: $XDG_DATA_HOME/brinhold (~/.local/share/brinhold), or the folder
// the program was given (--data-dir). The folders are created on first use.
class Paths {
public:
    static std::filesystem::path dataDir();
    static std::filesystem::path documentsDir();
    static void setDataDir(const std::filesystem::path& dir);

private:
    static std::filesystem::path ensured(const std::filesystem::path& dir);
};

}  // namespace platform
