/*
 * Checks that ServiceManager hands out one instance of each service for the whole process. The
 * document and database services are built once and returned again on later calls. The network
 * service is NetService's shared instance. The image service comes from a maker that can be
 * swapped in, and that maker runs only once after the shared instances are reset.
 */
#include "BaseFunction/DataBaseService.h"
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "net/NetService.h"
#include "platform/foundation/SharedInstance.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

namespace {

class ServiceManagerTest : public BrinholdTest {};

TEST_F(ServiceManagerTest, CreatesEachServiceOnceForTheProcess)
{
    const auto documents = ServiceManager::getDocumentService();
    const auto db = ServiceManager::getDataBaseService();
    ASSERT_NE(documents, nullptr);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(ServiceManager::getDocumentService(), documents);
    EXPECT_EQ(ServiceManager::getDataBaseService(), db);
    EXPECT_EQ(ServiceManager::shareInstance(), ServiceManager::shareInstance());
}

TEST_F(ServiceManagerTest, NetworkServiceIsTheProcessTransportAndTheImageServiceComesFromItsMaker)
{
    EXPECT_EQ(ServiceManager::getNetService(), NetService::shareInstance());
    EXPECT_EQ(ServiceManager::getImageService(), nullptr);
    int made = 0;
    ServiceManager::setImageServiceMaker([&made] {
        ++made;
        return std::shared_ptr<ImageService>();
    });
    // Clears the process-wide instances so the next lookup builds the image service through the
    // maker just set.
    platform::SharedInstances::resetAll();
    ServiceManager::getImageService();
    ServiceManager::getImageService();
    // The maker returns an empty pointer, yet the second call does not run it again, so the empty
    // result is kept as well.
    EXPECT_EQ(made, 1);
    // Restores the default maker so later tests do not call this lambda, which holds a reference
    // to a local.
    ServiceManager::setImageServiceMaker(nullptr);
}

} // namespace
