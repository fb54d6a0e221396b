#include "BaseFunction/DataBaseService.h"
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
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

TEST_F(ServiceManagerTest, ImageAndNetworkServicesComeFromTheirLayersMakers)
{
    EXPECT_EQ(ServiceManager::getImageService(), nullptr);
    int made = 0;
    ServiceManager::setNetServiceMaker([&made] {
        ++made;
        // The maker runs while the locator is created; the locator is already reachable.
        EXPECT_NE(ServiceManager::getDocumentService(), nullptr);
        return std::shared_ptr<NetService>();
    });
    platform::SharedInstances::resetAll();
    ServiceManager::getNetService();
    ServiceManager::getNetService();
    EXPECT_EQ(made, 1);
    ServiceManager::setNetServiceMaker(nullptr);
}

} // namespace
