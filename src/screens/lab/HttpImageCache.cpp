#include "screens/lab/HttpImageCache.h"

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {
// The cache file of a name; nothing before the document service knows its folder, so that nothing
// is read from or written to wherever the program happens to run.
std::optional<std::string> cacheFile(const std::string& name)
{
    auto documents = ServiceManager::getDocumentService();
    auto path = documents ? documents->httpImageFile(name) : std::nullopt;
    if (!path || !std::filesystem::path(*path).is_absolute()) return std::nullopt;
    return path;
}
}  // namespace

bool HttpImageCache::checkHttpImage(const std::string& name)
{
    auto path = cacheFile(name);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

platform::ImagePtr HttpImageCache::getHttpImage(const std::string& name)
{
    if (!checkHttpImage(name)) return nullptr;
    return platform::Image::fromFile(*cacheFile(name));
}

bool HttpImageCache::SaveHttpImage(const platform::ImagePtr& image, const std::string& imageName)
{
    auto path = cacheFile(imageName);
    if (!image || !path) return false;
    ServiceManager::getDocumentService()->prepareHttpImageFolder();
    return image->writePng(*path);
}
