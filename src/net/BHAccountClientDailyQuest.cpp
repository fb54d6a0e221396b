// The account client's daily quests: loaded from the server after each login, advanced on the
// device, rewarded only on the server's yes. Rewards are range-checked and saved at once.
#include "BaseFunction/Extends.h"
#include "model/world/quest/DailyQuest.h"
#include "net/BHAccountClient.h"
#include "net/BHPlayerLink.h"
#include "net/ServerReply.h"
#include "net/entities/BHUser.h"

#include <algorithm>

void BHAccountClient::loadDailyQuest() {
    if (!me_) return;
    send("QUERYDAILYQUESTS", userArgs(), [this](const Json& result, bool ok) {
        if (!ok) return;
        std::vector<std::shared_ptr<DailyQuest>> open;
        for (const auto& entry : ServerReply::list(result, "result")) {
            if (!entry.is_object()) continue;
            auto quest = DailyQuest::parse(entry);
            // A record without a positive need would count as complete before any progress.
            if (!quest->hasReward && quest->need >= 1) open.push_back(std::move(quest));
        }
        dailyQuests_ = std::move(open);
        if (auto d = delegate()) d->dailyQuestLoaded();
    });
}

void BHAccountClient::uploadDailyProgress(int32_t dailyId, int32_t increasement) {
    if (!me_) return;
    send("UPDATEDAILYPROGRESS", userArgs({{"daily_id", dailyId}, {"step", increasement}}));
}

void BHAccountClient::rewardDailyQuest(const std::shared_ptr<DailyQuest>& quest, BoolHandler handler) {
    if (!me_ || !quest) return handler(false);
    send("DAILYREWARD", userArgs({{"daily_id", quest->questId}}), [this, quest, handler](const Json& result, bool ok) {
        if (!ok || !Extends::getBoolValueForKey(result, "result")) return handler(false);
        grantExp(quest->exp);
        // A quest that gives crystals gives no items.
        if (quest->crystals >= 1) {
            grantCrystals(quest->crystals);
        } else if (quest->potions) {
            grantItems(*quest->potions, false);
        }
        BHPlayerLink::shared().save();
        std::erase(dailyQuests_, quest);
        handler(true);
    });
}
