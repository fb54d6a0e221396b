#pragma once

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "app/LaunchScreens.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <functional>
#include <memory>

class GameData;

// The game started headless in a phone window on the fake clock, with records of the launch's
// screen hooks.
class AppTest : public BrinholdTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Saves a returning player's game, changed by `change`, and restarts the program on it.
    void writeSave(const std::function<void(GameData&)>& change);
    void launch();

    std::unique_ptr<HeadlessApp> app;
    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<LaunchScreens> screens;
    int taskControllerSetUps = 0;
};
