#pragma once

#include <filesystem>

namespace platform {

// The player's data folder is private to the player: the folder and every folder in it 700, every
// file 600 (the saves and the key that opens them are in there), whatever the umask.
class PrivateFolder {
public:
    static constexpr std::filesystem::perms kFolder = std::filesystem::perms::owner_all;
    static constexpr std::filesystem::perms kFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

    // Tightens the folder and everything below it (links are left alone, never followed).
    static void tighten(const std::filesystem::path& dir);
    // Creates the file when it is missing, private from its first byte; tightens it otherwise (nothing
    // happens where it cannot be opened: its user reports that).
    static void createFile(const std::filesystem::path& file);
};

}  // namespace platform
