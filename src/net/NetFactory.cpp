#include "net/NetFactory.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "BaseFunction/PubFunction.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PrivateFolder.h"

namespace fs = std::filesystem;

namespace {
// The caches folder: files the game may lose and fetch again.
fs::path downFolder() { return platform::Paths::dataDir() / "Caches" / "DownFiles"; }
}  // namespace

bool NetFactory::isFileExist(const std::string& path) const
{
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

std::string NetFactory::getdownDir(const std::string& text, const std::string& saveFormat)
{
    const fs::path folder = downFolder();
    std::error_code error;
    for (const fs::path& made : {folder.parent_path(), folder})
        if (fs::create_directory(made, error))
            fs::permissions(made, platform::PrivateFolder::kFolder, error);
    // The extension may come from outside: only letters and digits keep the name one plain file.
    std::string extension;
    for (char c : saveFormat)
        if (std::isalnum(static_cast<unsigned char>(c)))
            extension += c;
    return (folder / (PubFunction::md5String(text) + "." + extension)).string();
}

void NetFactory::deleteDir()
{
    std::error_code error;
    fs::remove_all(downFolder(), error);
}
