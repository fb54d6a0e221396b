/*
 * Wraps the platform game centre. Achievements are reported only while the local player is
 * authenticated, each with its completion banner on, and an authentication handler posts a login
 * notification.
 */
#include "net/BHGameCenter.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

std::shared_ptr<BHGameCenter> BHGameCenter::shareInstance() { return platform::SharedInstance<BHGameCenter>::get(); }

bool BHGameCenter::isAuthenticated() const { return platform::GameCentre::shared().isAuthenticated(); }

void BHGameCenter::reportAchievements(std::vector<platform::GameCentreAchievement> achievements) {
    // When not authenticated, the reports are dropped without any signal to the caller.
    if (!isAuthenticated()) return;
    for (auto& achievement : achievements) achievement.showsCompletionBanner = true;
    platform::GameCentre::shared().reportAchievements(achievements);
}

void BHGameCenter::reportAchievement(const platform::GameCentreAchievement& achievement) {
    reportAchievements({achievement});
}

// An empty identifier reports nothing; the float percentage is widened to double.
void BHGameCenter::reportAchievementIdentifier(const std::string& identifier, float percentComplete) {
    if (identifier.empty()) return;
    reportAchievement({identifier, static_cast<double>(percentComplete), true});
}

void BHGameCenter::authenticate() {
    std::weak_ptr<BHGameCenter> weak = shareInstance();
    // The handler holds only a weak reference and posts the shared instance as the object, but
    // only if authentication succeeded.
    platform::GameCentre::shared().setAuthenticateHandler([weak] {
        auto self = weak.lock();
        if (!self || !platform::GameCentre::shared().isAuthenticated()) return;
        platform::NotificationCenter::defaultCenter().post("NotifyGameCenterLogin", self);
    });
}
