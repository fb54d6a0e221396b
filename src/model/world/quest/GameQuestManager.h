#pragma once

#include <memory>
#include <vector>

#include "model/GameBase.h"
#include "model/world/quest/GameQuest.h"
#include "platform/foundation/Notification.h"

// The quest chain of the static data ("QC"), in data order. It re-checks the quests whenever the
// player's level or energies, the counters, the floor progress or the monsters change.
class GameQuestManager : public GameBase {
    VORLITH_CLASS(GameQuestManager, GameBase)

    std::vector<std::shared_ptr<GameQuest>> quests;

    static std::shared_ptr<GameQuestManager> shareInstance();
    void didCreate();

    void setup();
    std::shared_ptr<GameQuest> getQuest(int32_t questId) const;
    void refreshQuestProcessState();
    void userChanged(const platform::Notification& notification);
    void gameDataChanged(const platform::Notification& notification);
    void onShareDataReloaded();
    void onQuestStateChanged(const platform::Notification& notification);

private:
    void setupQuests();
};
