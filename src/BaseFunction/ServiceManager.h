#pragma once

#include <functional>
#include <memory>

class CommunicationService;
class DataBaseService;
class DocumentService;
class ImageService;
class NetService;

// The service locator: creates the game's long-lived services once and hands them out. The image
// service belongs to the UI framework, a layer above this one: the start-up plugs in its maker
// before the locator is first used; without one the field stays empty (a logged wiring fault).
class ServiceManager {
public:
    using ImageServiceMaker = std::function<std::shared_ptr<ImageService>()>;

    static std::shared_ptr<ServiceManager> shareInstance();

    static void setImageServiceMaker(ImageServiceMaker maker);

    // Creates, in this order, the image, document, database and network services.
    void init();
    // Prepares the document folders (once, at launch).
    void startServerManager();

    static std::shared_ptr<ImageService> getImageService();
    static std::shared_ptr<DocumentService> getDocumentService();
    static std::shared_ptr<DataBaseService> getDataBaseService();
    static std::shared_ptr<NetService> getNetService();
    // The older request layer's service is never made here: the game's traffic goes through the
    // network service.
    static std::shared_ptr<CommunicationService> getComService() { return nullptr; }

    // Runs init once the shared instance is registered, so a service may already reach the locator.
    void didCreate() { init(); }

private:

    std::shared_ptr<ImageService> imageService_;
    std::shared_ptr<DocumentService> docService_;
    std::shared_ptr<DataBaseService> dbService_;
    std::shared_ptr<NetService> netService_;
};
