#pragma once

#include "../UiFrameworkTest.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/Image.h"

#include <memory>

// A UI test whose service locator holds a real image service over the build's bundle (or a bundle
// the test lays out), with the documents' download folder prepared.
class ImageServiceFixture : public UiFrameworkTest {
protected:
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        platform::Image::clearCache();
        layOutBundle();
        ServiceManager::setImageServiceMaker([] { return std::make_shared<ImageService>(); });
        ServiceManager::shareInstance()->startServerManager();
    }
    void TearDown() override
    {
        platform::Image::clearCache();
        UiFrameworkTest::TearDown();
    }
    // Where a test lays out a bundle of its own before the service takes its resource folder.
    virtual void layOutBundle() {}
    static void setEnglish(bool english) { platform::Settings::shared().setOverride("IsEnVersion", english); }
    static std::shared_ptr<ImageService> service() { return ServiceManager::getImageService(); }
};
