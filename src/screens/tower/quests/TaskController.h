#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

#include <memory>

// Turns model events into the guidance popups: quest dialogues, tutorial overlays, the level-up
// reward, achievement banners and the rating request. The shared instance is set up once after the
// opening story; screen 6 is a plain instance that is never set up.
class TaskController : public CommonBaseController {
public:
    static std::shared_ptr<TaskController> shareInstance() { return platform::SharedInstance<TaskController>::get(); }

    void setup();
    void onQuestStateChanged(const platform::Notification& notification);
    void onFloorClear(const platform::Notification& notification);
    void onUserUpgreade(const platform::Notification& notification);
    void onAchievementGoal(const platform::Notification& notification);
    bool isShowSettingView() override { return true; }

    bool hasSetup() const { return _hasSetup; }

    TaskController() = default;

private:
    bool _hasSetup = false;
    // The highest level whose reward was credited: the tower screen announces a level reached in
    // battle a second time, and that announcement must not pay the reward twice.
    int32_t creditedLevel = 0;
};
