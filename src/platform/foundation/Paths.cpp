/*
 * Finds the player's data folder: a folder given to setDataDir wins, then XDG_DATA_HOME, then
 * HOME's .local/share, then the temp directory. Each getter passes its path through ensured(),
 * which creates any missing folders on every call and tightens only the folder it just made.
 */
#include "platform/foundation/Paths.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/PrivateFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>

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
    // An unset or empty HOME falls back to the system temp directory.
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "brinhold";
}
}  // namespace

std::filesystem::path Paths::dataDir()
{
    std::filesystem::path dir;
    {
        std::lock_guard lock(pathsMutex());
        // value_or evaluates its argument, so the default is worked out even when a folder was
        // chosen; creation happens after the lock is released.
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

}  // namespace platform
