#pragma once

#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "platform/ui/Application.h"
#include "screens/tower/bars/BottomBarViewDelegate.h"
#include "screens/tower/story/OpenStoryDelegate.h"

#include <memory>
#include <string>

namespace platform {
class View;
class Window;
}

// The application delegate: the launch sequence that creates the services, the static data, the
// screen navigation and the player state, repairs the loaded save and shows the first screen; the
// background and foreground transitions and the end of the process; the opening story before the
// task controller starts.
class AppDelegate : public platform::ApplicationDelegate,
                    public InfoViewDelegate,
                    public OpenStoryDelegate,
                    public BottomBarViewDelegate,
                    public std::enable_shared_from_this<AppDelegate> {
public:
    static constexpr int kSettingViewTag = 120001;
    static constexpr int32_t kUpdateBonusToken = 10;

    // The class initialiser: runs once before the first launch.
    static void initialize();

    bool didFinishLaunchingWithOptions(const std::shared_ptr<platform::Window>& window);
    void applicationDidEnterBackground() override;
    void applicationDidBecomeActive() override;
    // Closing the window keeps what was played since the last save, as entering the background does.
    void applicationWillTerminate() override;
    // URLs handed over by other applications belong to the share platforms; none is handled here.
    bool handleOpenURL(const std::string& url);

    void onInfoViewClosed() override;
    void onStoryEnd(OpenStoryView* story) override;
    void setupTaskController();
    // No tab press is vetoed.
    bool onBottomButtonClick(int index) override { return true; }

    const std::shared_ptr<platform::Window>& window() const { return window_; }

private:
    void repairPlayerState();
    // The lab, and the messages shown on it at the start.
    void showFirstScreen();
    void grantUpdateBonus();
    // After the start overlay: the update bonus's thanks, the lost-save message, then the opening
    // story or the task controller.
    void tellOfUpdateBonus();
    void tellOfLostSave(const std::string& messageKey);
    void startStoryOrTasks();
    void showOverlays();

    std::shared_ptr<platform::Window> window_;
    bool taskControllerSetUp_ = false;
    bool updateBonusToTell_ = false;
};
