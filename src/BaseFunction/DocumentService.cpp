/*
 * Keeps the paths of the documents folder and its sub-folders, and builds file paths inside them.
 * Names handed in are accepted only as one plain path component. initPath must run before
 * getGameDbPath or the Share paths are used, because sharePath and dbPath stay empty until then.
 * Folder operations use error_code overloads, so failures are silent.
 */
#include "BaseFunction/DocumentService.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string joined(const std::string& folder, const std::string& name)
{
    return (fs::path(folder) / name).string();
}

bool isPlainComponent(const std::string& name)
{
    // Rejecting separators, NUL, "." and ".." keeps a joined path inside its folder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

DocumentService::DocumentService()
    : docPath(platform::Paths::documentsDir().string())
{
}

void DocumentService::initPath()
{
    // Sets both sub-folder paths before initDocFiles creates the data folder.
    sharePath = joined(docPath, "Share");
    dbPath = joined(docPath, "GD");
    initDocFiles();
}

void DocumentService::initDocFiles()
{
    createDirectory(dbPath);
}

std::string DocumentService::getGameDbPath() const
{
    return joined(dbPath, "game.db");
}

void DocumentService::createDirectory(const std::string& path)
{
    std::error_code error;
    // Existence is checked first; failures are swallowed through error.
    if (path.empty() || fs::exists(path, error))
        return;
    fs::create_directories(path, error);
}

void DocumentService::copyDirectory(const std::string& sourcePath, const std::string& destPath)
{
    if (sourcePath.empty() || destPath.empty())
        return;
    std::error_code error;
    fs::create_directories(destPath, error);
    // skip_existing leaves files already at the destination untouched.
    fs::copy(sourcePath, destPath, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
}

std::optional<std::string> DocumentService::fileInFolder(const std::string& folder, const std::string& name)
{
    // An empty folder or an unacceptable name yields nothing, so the file is neither read nor
    // written.
    if (folder.empty() || !isPlainComponent(name))
        return std::nullopt;
    return joined(folder, name);
}

bool DocumentService::saveStringFile(const std::string& fileName, const std::string& content) const
{
    const auto path = fileInFolder(docPath, fileName);
    // A refused name returns false without touching the disk.
    return path && platform::Files::writeAtomically(*path, content);
}

std::optional<std::string> DocumentService::getStringFile(const std::string& fileName) const
{
    const auto path = fileInFolder(docPath, fileName);
    return path ? platform::Files::read(*path) : std::nullopt;
}

std::string DocumentService::getHtmlPath() const
{
    return joined(sharePath, "AppData/DocHtml");
}

std::string DocumentService::getHtmlImagePath() const
{
    return joined(getHtmlPath(), "HttpImages");
}

std::optional<std::string> DocumentService::httpImageFile(const std::string& name) const
{
    return fileInFolder(getHtmlImagePath(), name);
}

bool DocumentService::checkHttpImage(const std::string& name) const
{
    const auto path = httpImageFile(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

void DocumentService::prepareHttpImageFolder() const
{
    createDirectory(getHtmlImagePath());
}

bool DocumentService::isJpegPath(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The comparison is case-insensitive: ".JPG" counts but ".jpeg" does not.
    return extension == ".jpg";
}

