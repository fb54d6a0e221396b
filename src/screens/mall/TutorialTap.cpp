/*
 * Wraps a tap action in tutorial notifications, reading the new-player flag once so both posts
 * agree even if the action ends the tutorial.
 */
#include "screens/mall/TutorialTap.h"

#include "model/player/GameData.h"
#include "platform/foundation/NotificationCenter.h"

void tutorialTap(const std::shared_ptr<void>& object, const std::function<void()>& action)
{
    const bool tutorial = GameData::shareInstance()->isNewer != 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    if (tutorial) center.post("NotifyHideToturialArrow", object);
    action();
    if (tutorial) center.post("NotifyToturialNext", object);
}
