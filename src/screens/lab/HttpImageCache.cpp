#include "screens/lab/HttpImageCache.h"

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"

bool HttpImageCache::checkHttpImage(const std::string& name)
{
    auto documents = ServiceManager::getDocumentService();
    return documents && documents->checkHttpImage(name);
}

platform::ImagePtr HttpImageCache::getHttpImage(const std::string& name)
{
    if (!checkHttpImage(name)) return nullptr;
    return platform::Image::fromFile(*ServiceManager::getDocumentService()->httpImageFile(name));
}

bool HttpImageCache::SaveHttpImage(const platform::ImagePtr& image, const std::string& imageName)
{
    auto documents = ServiceManager::getDocumentService();
    if (!image || !documents) return false;
    auto path = documents->httpImageFile(imageName);
    if (!path) return false;
    documents->prepareHttpImageFolder();
    return image->writePng(*path);
}
