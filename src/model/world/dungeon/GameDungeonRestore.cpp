#include "model/world/dungeon/GameDungeon.h"

#include <algorithm>
#include <set>

#include "BaseFunction/Extends.h"
#include "BaseFunction/TimeFunction.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "platform/foundation/NotificationCenter.h"

void GameDungeon::checkDungeonDate()
{
    const auto current = getCurrentDungeon();
    if (!current) {
        // With no dungeon selected, -1 is told at once.
        if (const auto delegate = this->delegate())
            delegate->onCheckDungeonDate(-1);
        return;
    }
    std::weak_ptr<GameDungeon> weak = std::static_pointer_cast<GameDungeon>(shared_from_this());
    DungeonLoader::getDungeonDate(current->dungeonId, [weak](const Json& time, bool ok) {
        const auto self = weak.lock();
        if (!self)
            return;
        int32_t answer = -1;
        if (ok)
            answer = time.is_number() ? int32_t(TimeFunction::CheckDayCD(Extends::longLongValue(time), self->enterTime)) : 1;
        if (const auto delegate = self->delegate())
            delegate->onCheckDungeonDate(answer);
    });
}

void GameDungeon::loadDungeonListData(const std::vector<int32_t>& monsterIds, std::function<void(bool)> block)
{
    std::weak_ptr<GameDungeon> weak = std::static_pointer_cast<GameDungeon>(shared_from_this());
    DungeonLoader::getDungeonList([weak, monsterIds, block](const auto& list, bool ok) {
        const auto self = weak.lock();
        if (!self || !ok) {
            if (block)
                block(false);
            return;
        }
        self->resetDungeonList(list);
        self->loadDungeonListFile(monsterIds, block);
    });
}

void GameDungeon::loadDungeonListFile(const std::vector<int32_t>& monsterIds, std::function<void(bool)> block)
{
    std::vector<std::shared_ptr<DungeonItem>> items;
    std::set<int32_t> taken;
    // One dungeon per monster, in list order. Example: monsterIds {7} with dungeons A and B both
    // bringing 7 fetches only A, and an id that no dungeon brings is skipped.
    for (const auto& item : dungeonList)
        if (std::find(monsterIds.begin(), monsterIds.end(), item->monsterId) != monsterIds.end()
            && taken.insert(item->monsterId).second)
            items.push_back(item);
    if (items.empty()) {
        // Nothing to fetch counts as done at once.
        if (block)
            block(true);
        return;
    }
    loadCount_ += int32_t(items.size());
    std::weak_ptr<GameDungeon> weak = std::static_pointer_cast<GameDungeon>(shared_from_this());
    // Shared by all the callbacks; the block runs once, when the last download ends.
    auto pending = std::make_shared<size_t>(items.size());
    for (const auto& item : items) {
        // A file that fails is reported at once, while the other may still be on its way: the
        // download has ended only when both files are settled.
        auto ended = std::make_shared<bool>(false);
        DungeonLoader::loadDungeonItemFile(item, true, [weak, pending, ended, block](const auto& loaded, bool, bool inProgress, float) {
            // `ended` keeps a download from being counted twice once both of its states have left
            // fileNone.
            if (inProgress || *ended || loaded->isLoaded == DungeonItem::fileNone || loaded->isDataLoaded == DungeonItem::fileNone)
                return;
            *ended = true;
            const auto self = weak.lock();
            if (self)
                --self->loadCount_;
            if (--*pending == 0 && block)
                block(true);
        });
    }
}

void GameDungeon::doLoadedNotify(const std::string& name, bool success)
{
    // A failure posts the shared failure name instead of the caller's name.
    platform::NotificationCenter::defaultCenter().post(success ? name : "NotifyDungeonNetFail");
}
