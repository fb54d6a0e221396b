/*
 * Holds the quest chain as shared GameQuest objects loaded from the quest text of the application
 * data, and keeps their states current as game data changes. didCreate loads the list, then setup
 * registers the observers and runs setupQuests, which sets up each quest and checks whether it can
 * be accepted. Later notifications funnel into refreshQuestProcessState, which re-checks locked
 * quests for acceptance and accepted quests for progress. A reload of the counter store re-runs
 * setupQuests instead.
 */
#include "model/world/quest/GameQuestManager.h"

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>
#include <array>
#include <string_view>

VORLITH_PROPERTIES(GameQuestManager)
{
    table.add("quests", &GameQuestManager::quests);
}

std::shared_ptr<GameQuestManager> GameQuestManager::shareInstance()
{
    return platform::SharedInstance<GameQuestManager>::get();
}

void GameQuestManager::didCreate()
{
    // When the quest text is missing or does not parse, quests keeps what it held, and setup still
    // runs, so the observers are registered either way.
    if (auto text = AppDataHelper::shareInstance()->getQuestString()) {
        if (auto loaded = genLocalObjectFromString<GameQuestManager>(*text))
            quests = std::move(loaded->quests);
    }
    setup();
}

void GameQuestManager::setup()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    auto owner = platform::Owner::of(shared_from_this());
    // The callbacks hold only a weak pointer, so a notification that arrives after the manager is
    // gone does nothing instead of keeping it alive; the owner token ties the registrations to
    // this object.
    std::weak_ptr<GameQuestManager> weak = std::static_pointer_cast<GameQuestManager>(shared_from_this());
    // Wraps a member handler in a callback that locks the weak pointer first; the four data
    // notifications share this wrapper.
    auto call = [weak](void (GameQuestManager::*handler)(const platform::Notification&)) {
        return [weak, handler](const platform::Notification& notification) {
            if (auto self = weak.lock())
                ((*self).*handler)(notification);
        };
    };
    center.addObserver(owner, "NotifyUserChanaged", call(&GameQuestManager::userChanged));
    center.addObserver(owner, "NotifyShareDataChanged", call(&GameQuestManager::gameDataChanged));
    center.addObserver(owner, "NotifyPassFloorChanaged", call(&GameQuestManager::gameDataChanged));
    center.addObserver(owner, "NotifyMonsterDataChanaged", call(&GameQuestManager::gameDataChanged));
    // A reload calls setupQuests, so every quest is set up again and checked for acceptance, not
    // only the locked or accepted ones.
    center.addObserver(owner, "NotifyShareDataReloaded", [weak](const platform::Notification&) {
        if (auto self = weak.lock())
            self->onShareDataReloaded();
    });
    setupQuests();
}

void GameQuestManager::setupQuests()
{
    for (const auto& quest : quests) {
        quest->setup();
        quest->checkCanAccept();
    }
}

std::shared_ptr<GameQuest> GameQuestManager::getQuest(int32_t questId) const
{
    // Linear search in data order: the first quest with that identifier wins, and an unknown
    // identifier gives null.
    auto found = std::find_if(quests.begin(), quests.end(), [questId](const auto& quest) { return quest->questId == questId; });
    return found == quests.end() ? nullptr : *found;
}

void GameQuestManager::refreshQuestProcessState()
{
    // Acceptable, completed and rewarded quests are not touched here; only locked and accepted
    // ones can move on a data change.
    for (const auto& quest : quests) {
        if (quest->processState() == GameQuest::stateLocked)
            quest->checkCanAccept();
        else if (quest->processState() == GameQuest::stateAccepted)
            quest->checkProcess();
    }
}

void GameQuestManager::userChanged(const platform::Notification& notification)
{
    // Only a change to the level or to one of the five energies refreshes the quests. For example,
    // userInfo {"propertyName":"level"} refreshes, {"propertyName":"gold"} does not, and a
    // non-object userInfo or a non-string name does nothing.
    static constexpr std::array<std::string_view, 6> watched = {"level", "energy1", "energy2", "energy3", "energy4",
                                                                "energy5"};
    const Json& name = notification.userInfo.is_object() ? notification.userInfo.value("propertyName", Json()) : Json();
    if (name.is_string() && std::find(watched.begin(), watched.end(), name.get<std::string>()) != watched.end())
        refreshQuestProcessState();
}

void GameQuestManager::gameDataChanged(const platform::Notification&) { refreshQuestProcessState(); }

void GameQuestManager::onShareDataReloaded() { setupQuests(); }

void GameQuestManager::onQuestStateChanged(const platform::Notification& notification)
{
    for (const auto& quest : quests) {
        // The notification's object is compared by address with each quest seen as its Vorlith
        // base, so only the posting instance matches; a match that has reached rewarded triggers
        // one full refresh and ends the search.
        if (static_cast<const void*>(static_cast<Vorlith*>(quest.get())) == notification.object.get() &&
            quest->processState() == GameQuest::stateRewarded) {
            gameDataChanged(notification);
            return;
        }
    }
}
