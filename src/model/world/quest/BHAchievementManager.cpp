/*
 * Holds the loaded achievements and connects them to game-centre and shared-data events.
 * didCreate() loads the list from the app data text, then setup() prepares every achievement. If
 * the player is already authenticated, all progress is reported at once; otherwise it is reported
 * when the login notice arrives. A shared-data reload runs each achievement's setup again.
 */
#include "model/world/quest/BHAchievementManager.h"

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "net/BHGameCenter.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

VORLITH_PROPERTIES(BHAchievementManager)
{
    table.add("achievements", &BHAchievementManager::achievements);
}

std::shared_ptr<BHAchievementManager> BHAchievementManager::shareInstance()
{
    return platform::SharedInstance<BHAchievementManager>::get();
}

void BHAchievementManager::didCreate()
{
    // If the text is missing or does not parse, the achievements list keeps its current contents.
    if (auto text = AppDataHelper::shareInstance()->getAchievementsString()) {
        if (auto loaded = genLocalObjectFromString<BHAchievementManager>(*text))
            achievements = std::move(loaded->achievements);
    }
    setup();
}

void BHAchievementManager::setup()
{
    setupAchievements();
    auto& center = platform::NotificationCenter::defaultCenter();
    auto owner = platform::Owner::of(shared_from_this());
    std::weak_ptr<BHAchievementManager> weak = std::static_pointer_cast<BHAchievementManager>(shared_from_this());
    // The login observer is added only when the player is not yet authenticated, so an
    // authenticated start reports once, here.
    if (BHGameCenter::shareInstance()->isAuthenticated()) {
        postAchievementProgress();
    } else {
        center.addObserver(owner, "NotifyGameCenterLogin", [weak](const platform::Notification&) {
            if (auto self = weak.lock())
                self->onGameCenterLogin();
        });
    }
    center.addObserver(owner, "NotifyShareDataReloaded", [weak](const platform::Notification&) {
        // The callbacks capture only a weak pointer and do nothing once the manager is gone.
        if (auto self = weak.lock())
            self->onShareDataReloaded();
    });
}

void BHAchievementManager::setupAchievements()
{
    for (const auto& achievement : achievements)
        achievement->setup();
}

void BHAchievementManager::onGameCenterLogin() { postAchievementProgress(); }

void BHAchievementManager::onShareDataReloaded() { setupAchievements(); }

void BHAchievementManager::postAchievementProgress() const
{
    // Gathers three entries per achievement, stars 1 to 3, and sends them all in one report.
    std::vector<platform::GameCentreAchievement> all;
    for (const auto& achievement : achievements)
        for (auto& star : achievement->starAchievements())
            all.push_back(std::move(star));
    BHGameCenter::shareInstance()->reportAchievements(std::move(all));
}
