/*
 * Holds the app's shared services in one shared instance. Each static getter reads its field
 * through shareInstance. The image service comes from a named hook that start-up fills through
 * setImageServiceMaker before init runs. init then creates the document and database services and
 * takes the network service's own shared instance.
 */
#include "BaseFunction/ServiceManager.h"

#include "BaseFunction/DataBaseService.h"
#include "BaseFunction/DocumentService.h"
#include "net/NetService.h"
#include "platform/foundation/Hook.h"
#include "platform/foundation/SharedInstance.h"

namespace {

platform::Hook<std::shared_ptr<ImageService>()>& imageServiceMaker()
{
    // A function-local static, so the hook exists whenever setImageServiceMaker is called, even
    // before any other use.
    static platform::Hook<std::shared_ptr<ImageService>()> maker{"ServiceManager.imageServiceMaker"};
    return maker;
}

} // namespace

std::shared_ptr<ServiceManager> ServiceManager::shareInstance()
{
    return platform::SharedInstance<ServiceManager>::get();
}

void ServiceManager::setImageServiceMaker(ImageServiceMaker maker)
{
    imageServiceMaker() = std::move(maker);
}

void ServiceManager::init()
{
    imageService_ = imageServiceMaker()();
    docService_ = std::make_shared<DocumentService>();
    dbService_ = std::make_shared<DataBaseService>();
    netService_ = NetService::shareInstance();
}

void ServiceManager::startServerManager()
{
    // docService_ is set only by init, so this must follow it.
    docService_->initPath();
}

std::shared_ptr<ImageService> ServiceManager::getImageService() { return shareInstance()->imageService_; }
std::shared_ptr<DocumentService> ServiceManager::getDocumentService() { return shareInstance()->docService_; }
std::shared_ptr<DataBaseService> ServiceManager::getDataBaseService() { return shareInstance()->dbService_; }
std::shared_ptr<NetService> ServiceManager::getNetService() { return shareInstance()->netService_; }
