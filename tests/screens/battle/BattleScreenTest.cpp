/*
 * Helpers shared by the battle screen tests. plugHooks wires the app through AppWiring, and
 * TearDown clears the shared battle world before the framework's own teardown. teamMember grows
 * the player's slot list with empty slots as far as the index and fills that slot at full HP.
 * openBattle records the tower and floor on GameData, opens the battle view through the manager
 * and runs until idle. tapScreen, tapView and playRounds then drive the screen by touches and
 * clock steps.
 */
#include "BattleScreenTest.h"

#include "app/AppWiring.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleWorld.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/NotificationCenter.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"

void BattleScreenTest::plugHooks() { AppWiring::plugAll(); }

void BattleScreenTest::TearDown()
{
    // Clears the shared BattleWorld, so a battle left by one test cannot reach the next.
    BattleWorld::setShared(nullptr);
    UiFrameworkTest::TearDown();
}

std::shared_ptr<SlotInfo> BattleScreenTest::teamMember(int index, int32_t monsterId, int32_t level)
{
    auto data = GameData::shareInstance();
    // Pads with empty slots (monsterId -1), each indexed by its position. For example, with two
    // slots and index 3, slots 2 and 3 are appended and then slot 3 is filled.
    while (static_cast<int>(data->slotLists.size()) <= index) {
        auto slot = SlotInfo::create();
        slot->monsterId = -1;
        slot->slotIndex = static_cast<int32_t>(data->slotLists.size());
        data->slotLists.push_back(slot);
    }
    auto slot = data->slotLists[index];
    slot->monsterId = monsterId;
    slot->monsterLevel = level;
    slot->monsterState = 0;
    // HP and attack are recomputed for the new monster and level first, so getHp below returns the
    // new maximum.
    slot->resetHpAndAttack();
    slot->setCurrentHp(slot->getHp());
    slot->isSelected = true;
    // vsIndex is the slot's position in the team.
    slot->vsIndex = index;
    return slot;
}

std::shared_ptr<BattleController> BattleScreenTest::openBattle(int32_t towerId, int32_t floorId)
{
    // The team defaults to the player's selected slots from getSelectSlotArray(0).
    return openBattle(towerId, floorId, GameData::extendInstance()->getSelectSlotArray(0));
}

std::shared_ptr<BattleController> BattleScreenTest::openBattle(int32_t towerId, int32_t floorId,
                                                               const std::vector<std::shared_ptr<SlotInfo>>& slots)
{
    auto data = GameData::shareInstance();
    data->selectTowerId = towerId;
    data->selectFloorId = floorId;
    manager->showViewWithObject(ViewTypeBattle, false, slots);
    // The screen opens asynchronously, so the queue is drained before reading the last controller.
    // The cast yields nullptr if the top controller is not a BattleController.
    app->runUntilIdle();
    return std::dynamic_pointer_cast<BattleController>(manager->getLastController());
}

void BattleScreenTest::setEnemyBar(int32_t floorId, int32_t size, int32_t speed)
{
    auto info = GameInfo::shareInstance();
    // This changes the shared static monster row of the floor's enemy, so the new size and speed
    // hold for every later read of that monster in the test.
    auto monster = info->getGameMonster(info->getGameFloor(floorId)->monsterId);
    monster->size = size;
    monster->speed = speed;
}

void BattleScreenTest::tapScreen() { app->tap({160, 200}); }

void BattleScreenTest::tapView(platform::View& view) { app->tap(view.convertPointToView(view.bounds().center(), &app->window())); }

void BattleScreenTest::playRounds(BattleController& screen, int rounds)
{
    // Stops when the rounds run out, the battle data is gone or the raffle shows. It also stops
    // early if the bar is not running its pointer, since a tap would then start no round.
    for (int round = 0; round < rounds && screen.battleData && !screen.raffleView; ++round) {
        if (!screen.battleBarView->isPointAnimal())
            break;
        tapScreen();
        // A round's playback: effects of a second or two each, paced by 50 ms steps.
        for (int step = 0; step < 200 && screen.isPlayAnimal && !screen.battleBarView->isPointAnimal(); ++step)
            app->advance(100);
    }
}

int* BattleScreenTest::countPosts(const std::string& name)
{
    // Each counter sits in its own unique_ptr, so its address stays fixed when the vector grows;
    // the observer lambda holds that raw pointer.
    counters_.push_back(std::make_unique<int>(0));
    int* counter = counters_.back().get();
    // All observers are registered under the fixture's observerKey_ owner.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(observerKey_), name,
                                                             [counter](const platform::Notification&) { ++*counter; });
    return counter;
}
