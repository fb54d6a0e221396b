/*
 * Fixture steps for the quest tests. SetUp and restart create the shared game data, which per the
 * header brings the quest manager, and restart first lets pending saves finish. observe records
 * posts of a name, and addQuest appends a quest and sets it up.
 */
#include "QuestWorldTest.h"

#include "model/GameSaveWriter.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

void QuestWorldTest::SetUp()
{
    BrinholdTest::SetUp();
    gameData();
}

void QuestWorldTest::restart()
{
    // Waits for queued saves so that the restarted game loads the latest written data.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    restartKeepingData();
    posted.clear();
    gameData();
}

void QuestWorldTest::observe(const std::string& name)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(observerOwner), name, [this](const platform::Notification& note) { posted.push_back(note); });
}

int QuestWorldTest::postsOf(const std::string& name) const
{
    return int(std::count_if(posted.begin(), posted.end(), [&](const auto& note) { return note.name == name; }));
}

std::shared_ptr<GameQuest> QuestWorldTest::addQuest(Json fields)
{
    auto made = GameQuest::objectFromDictionary(fields);
    manager()->quests.push_back(made);
    // setup() runs after the push, with the quest already in the manager's list.
    made->setup();
    return made;
}
