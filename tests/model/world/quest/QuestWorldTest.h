#pragma once

#include "model/player/GameData.h"
#include "model/world/quest/GameQuestManager.h"
#include "platform/foundation/Notification.h"
#include "support/BrinholdTest.h"

#include <memory>
#include <string>
#include <vector>

// A new game on the shipped static data, with the quest manager that the player's creation makes.
class QuestWorldTest : public BrinholdTest {
protected:
    void SetUp() override;
    // Drops every shared instance but keeps the data folder and the clock, as a new start would.
    void restart();
    // Keeps every post of the name, in order.
    void observe(const std::string& name);
    int postsOf(const std::string& name) const;

    std::shared_ptr<GameData> gameData() { return GameData::shareInstance(); }
    std::shared_ptr<GameQuestManager> manager() { return GameQuestManager::shareInstance(); }
    std::shared_ptr<GameQuest> quest(int32_t questId) { return manager()->getQuest(questId); }
    // A quest of our own, put at the end of the manager's list and set up.
    std::shared_ptr<GameQuest> addQuest(Json fields);

    std::vector<platform::Notification> posted;
    std::shared_ptr<int> observerOwner = std::make_shared<int>(0);
};
