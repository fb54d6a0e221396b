#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files {
public:
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target, so a crash leaves either the old or the new content, never a torn file.
    static bool writeAtomically(const std::filesystem::path& path, std::string_view content);
};

}  // namespace platform
