#pragma once

#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <memory>

// A fresh world with a headless window of the smaller phone size (320x480), for tests of views
// that live in a window without the game's screens around them.
class HeadlessAppTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        app = std::make_unique<HeadlessApp>(platform::Size{320, 480});
    }
    void TearDown() override
    {
        app.reset();
        BrinholdTest::TearDown();
    }
    // A tap on the middle of a view.
    void tapView(platform::View& view) { app->tap(view.convertPointToView(view.bounds().center(), &app->window())); }

    std::unique_ptr<HeadlessApp> app;
};
