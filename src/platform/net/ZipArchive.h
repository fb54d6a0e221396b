#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

// Unpacks downloaded zip archives. An archive comes from outside, so every entry must be a
// relative path of plain components that stays inside the target folder; absolute names, "..",
// links and special files are refused, and the unpacked size is bounded. Unpacking is all or
// nothing: entries go to a staging folder first and are moved into place only when all are good.
class ZipArchive {
public:
    struct Limits {
        int64_t maxTotalBytes = 256LL * 1024 * 1024;
        int64_t maxEntries = 20000;
    };

    // Existing files of the same name are replaced. False when the archive cannot be read or
    // breaks a rule; the target folder is then left as it was.
    static bool unpack(const std::filesystem::path& archive, const std::filesystem::path& folder);
    static bool unpack(const std::filesystem::path& archive, const std::filesystem::path& folder, Limits limits);

    static bool isSafeEntryName(std::string_view name);
};

}  // namespace platform
