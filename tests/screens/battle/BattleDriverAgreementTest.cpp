#include "BattleScreenTest.h"

#include "model/battle/BattleAttack.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleDriver.h"
#include "model/battle/BattleRound.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/RandomSource.h"
#include "platform/foundation/SeededRandom.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/BattleResultView.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// What a round computed, as the battle stands after it: who moved first, each attack's hit flags,
// values and returned HP, then the HP of the floor and of every slot. The timing score is left out:
// both sides are handed the same one. (A floor it called in shows in the values of the attacks on
// it; the screen brings it in or sends it off as the next round starts, and the driver when it
// begins that round.)
std::vector<int32_t> numbersAfter(const BattleRound& round, const GameFloor& floor, const MonsterItemArray& slots)
{
    std::vector<int32_t> numbers{round.isFirst ? 1 : 0};
    auto add = [&](const std::shared_ptr<BattleAttack>& attack) {
        if (!attack || !attack->isAttack)
            return numbers.push_back(-1);
        numbers.push_back((attack->isMiss ? 1 : 0) + (attack->isCrtical ? 2 : 0));
        numbers.insert(numbers.end(), attack->attackValues.begin(), attack->attackValues.end());
        numbers.push_back(attack->returnHp);
    };
    add(round.enemyAttack);
    for (const auto& attack : round.userAttacks)
        add(attack);
    numbers.push_back(floor.getBattleCurrentHp());
    for (const auto& slot : slots)
        numbers.push_back(slot->getBattleCurrentHp());
    return numbers;
}

constexpr uint64_t kBattleSeed = 42;

// A floor of a tower, the team's monsters at a level, and whether the team wins there.
struct AgreementBattle {
    std::string name;
    int32_t towerId;
    int32_t floorId;
    std::vector<int32_t> monsters;
    int32_t level;
    bool teamWins;
};

class BattleDriverAgreementTest : public BattleScreenTest, public ::testing::WithParamInterface<AgreementBattle> {};

// The battle screen and the headless driver each drive the engine through a round in their own code;
// a seeded battle played on the screen and then through the driver with the screen's timing scores
// gives every round the same numbers, ends on the same round and with the same outcome.
TEST_P(BattleDriverAgreementTest, TheScreenAndTheDriverPlayASeededBattleAlike)
{
    const auto& battle = GetParam();
    GameData::shareInstance()->isNewer = 0;
    auto info = GameInfo::shareInstance();
    MonsterItemArray team;
    for (size_t index = 0; index < battle.monsters.size(); ++index)
        team.push_back(teamMember(static_cast<int>(index), battle.monsters[index], battle.level));

    platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(kBattleSeed));
    auto screen = openBattle(battle.towerId, battle.floorId);
    ASSERT_NE(screen, nullptr);
    app->advance(1100);
    const auto ended = [&] { return screen->raffleView || hosted<BattleResultView>(); };
    std::vector<std::vector<int32_t>> onScreen;
    std::vector<int32_t> scores;
    for (int round = 0; round < 60 && !ended(); ++round) {
        ASSERT_TRUE(screen->battleBarView->isPointAnimal()) << "round " << round;
        // Stops all over the bar, as a player's do.
        app->advance(173 * (round % 9));
        tapScreen();
        const auto played = screen->currentRound;
        scores.push_back(played->attackPercent);
        for (int step = 0; step < 300 && !screen->battleBarView->isPointAnimal() && !ended(); ++step)
            app->advance(100);
        onScreen.push_back(numbersAfter(*played, *screen->superFloor, team));
    }
    ASSERT_TRUE(ended());
    ASSERT_GE(onScreen.size(), 3u);
    // A win ends in the raffle (or the result popup with its win picture), a loss in the result popup.
    const auto popup = hosted<BattleResultView>();
    const bool wonOnScreen = popup ? popup->isWin : screen->raffleView != nullptr;
    EXPECT_EQ(wonOnScreen, battle.teamWins);

    // The same monsters fresh, the floor anew and the same seed.
    MonsterItemArray slots;
    for (size_t index = 0; index < battle.monsters.size(); ++index) {
        auto slot = SlotInfo::create();
        slot->slotIndex = static_cast<int32_t>(index);
        slot->monsterId = battle.monsters[index];
        slot->monsterLevel = battle.level;
        slot->resetHpAndAttack();
        slot->prepareForBattle();
        slots.push_back(slot);
    }
    const auto floor = info->getGameFloor(battle.floorId);
    floor->clearBattleData();
    platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(kBattleSeed));
    BattleDriver driver(info->getGameTower(battle.towerId), floor, slots);
    std::vector<std::vector<int32_t>> headless;
    for (size_t round = 0; round < scores.size(); ++round) {
        const auto result = driver.playRound(scores[round]);
        headless.push_back(numbersAfter(*driver.battleData()->battleRounds.back(), *driver.mainFloor(), slots));
        if (round + 1 < scores.size())
            ASSERT_EQ(result, BattleDriver::Result::Running) << "the driver ended the battle early, in round " << round;
    }
    EXPECT_EQ(driver.result(), wonOnScreen ? BattleDriver::Result::Won : BattleDriver::Result::Lost);
    for (size_t round = 0; round < onScreen.size(); ++round)
        EXPECT_EQ(headless[round], onScreen[round]) << "round " << round;
}

// A close fight of the first tower that the team loses, and a floor that calls other enemies in,
// won by a strong team.
INSTANTIATE_TEST_SUITE_P(Floors, BattleDriverAgreementTest,
                         ::testing::Values(AgreementBattle{"Floor20Lost", 1, 20, {1, 2, 3}, 1, false},
                                           AgreementBattle{"Floor90Won", 3, 90, {92, 94, 3}, 0, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
