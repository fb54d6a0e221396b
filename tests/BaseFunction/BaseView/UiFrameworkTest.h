#pragma once

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <memory>

// A headless window whose root is ViewManager's navigation controller, with the screen factory set.
class UiFrameworkTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        app = std::make_unique<HeadlessApp>(screenSize());
        plugHooks();
        manager = ViewManager::shareInstance();
        manager->setFactory(std::make_shared<ViewFactory>());
        app->setRootViewController(manager->NavigationController());
    }
    void TearDown() override
    {
        app.reset();
        // Controllers end with the test, while what their fixtures give them is still whole.
        manager.reset();
        BrinholdTest::TearDown();
    }
    // Runs once the window has its size, before the navigation and its bars are made: the screens'
    // fixtures plug in the game's start-up wiring here.
    virtual void plugHooks() {}
    // The phone the window has the size of.
    virtual platform::Size screenSize() const { return {320, 568}; }
    platform::NavigationController& navigation() { return *manager->NavigationController(); }
    platform::View& host() { return *manager->NavigationController()->view(); }

    std::unique_ptr<HeadlessApp> app;
    std::shared_ptr<ViewManager> manager;
};
