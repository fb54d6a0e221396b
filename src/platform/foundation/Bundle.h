#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The read-only resources shipped with the game (static data, images, sounds, fonts, string
// tables): the folder "bundle" next to the executable unless set otherwise.
class Bundle {
public:
    static Bundle& main();

    Bundle();

    std::filesystem::path root() const;
    void setRoot(const std::filesystem::path& root);

    // Names are relative paths inside the bundle ("GC", "strings/en.json"); absolute names and
    // names that climb out with ".." are refused.
    std::optional<std::filesystem::path> pathForResource(std::string_view name) const;
    std::optional<std::string> readText(std::string_view name) const;

private:
    mutable std::mutex mutex_;
    std::filesystem::path root_;
};

}  // namespace platform
