#include "QuestWorldTest.h"

#include "model/GameSaveWriter.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>

void QuestWorldTest::SetUp()
{
    BrinholdTest::SetUp();
    gameData();
}

void QuestWorldTest::restart()
{
    GameSaveWriter::shareInstance()->waitUntilIdle();
    platform::SharedInstances::resetAll();
    platform::Paths::setDataDir(dataDir);
    platform::Bundle::main().setRoot(BRINHOLD_BUNDLE_DIR);
    platform::RunLoop::main().setClock(clock);
    platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(1));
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
    made->setup();
    return made;
}
