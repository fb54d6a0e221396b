#include "platform/foundation/Paths.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/PrivateFolder.h"

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace platform {

namespace {
std::mutex& pathsMutex()
{
    static std::mutex lock;
    return lock;
}

std::optional<std::filesystem::path>& chosenDataDir()
{
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::filesystem::path defaultDataDir()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "brinhold";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "brinhold";
}
}  // namespace

std::filesystem::path Paths::dataDir()
{
    std::filesystem::path dir;
    {
        std::lock_guard lock(pathsMutex());
        dir = chosenDataDir().value_or(defaultDataDir());
    }
    return ensured(dir);
}

std::filesystem::path Paths::documentsDir() { return ensured(dataDir() / "Documents"); }

void Paths::setDataDir(const std::filesystem::path& dir)
{
    std::lock_guard lock(pathsMutex());
    chosenDataDir() = dir;
}

std::filesystem::path Paths::ensured(const std::filesystem::path& dir)
{
    std::error_code error;
    // Only a folder made here is tightened: the folders above the data folder are not the game's.
    if (std::filesystem::create_directories(dir, error))
        std::filesystem::permissions(dir, PrivateFolder::kFolder, error);
    if (error)
        Log::error("cannot create folder " + dir.string() + ": " + error.message());
    return dir;
}

std::optional<std::filesystem::path> Paths::dataDirArgument(int argc, const char* const* argv)
{
    constexpr std::string_view option = "--data-dir";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == option && i + 1 < argc && *argv[i + 1])
            return std::filesystem::path(argv[i + 1]);
        if (argument.starts_with(option) && argument.size() > option.size() + 1 && argument[option.size()] == '=')
            return std::filesystem::path(argument.substr(option.size() + 1));
    }
    return std::nullopt;
}

}  // namespace platform
