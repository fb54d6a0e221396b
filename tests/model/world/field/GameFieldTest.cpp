/*
 * Tests GameField harvesting. A harvest costs one energy, which a RestoreEnergy countdown gives
 * back every 180 seconds, while field 6 credits crystals and then rests two hours of server time.
 * SetUp plugs a fake ServerClock, whose state the tests switch and whose time runs two hours ahead
 * of the device clock, and then fills the energy. start() loads the countdowns and attaches a
 * RecordingIsland delegate, which counts energy notifications and lists the fields reported.
 * Random draws are scripted so that harvest sizes are fixed.
 */
#include "model/GameCountDown.h"
#include "model/ServerClock.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/world/field/GameField.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScriptedRandom.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

namespace {

class RecordingIsland : public GameFieldDelegate {
public:
    void onEnergyRemainTimeChanged() override { ++energyChanges; }
    void onPowerRemainTimeChanged(int32_t field) override { fields.push_back(field); }

    // Counts the delegate's notices that the energy countdown changed.
    int energyChanges = 0;
    // Holds every field id reported by onPowerRemainTimeChanged, in order.
    std::vector<int32_t> fields;
};

class GameFieldTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // The server's clock runs two hours ahead of the device and moves with it.
        ServerClock::plug({[this] { return serverState; }, [this] { return clock->wallMs() / 1000.0 + 7200; }});
        start();
        // Each test starts from full energy, so a harvest's cost shows as the maximum minus one.
        gameData->setEnergyCount(gameData->getEnergyMax());
    }
    void TearDown() override
    {
        ServerClock::unplug();
        BrinholdTest::TearDown();
    }
    void start()
    {
        // Loads the saved countdowns before the singletons are fetched; a restarted test calls
        // start again to pick up what was saved.
        GameCountDown::load();
        gameData = GameData::shareInstance();
        field = GameField::shareInstance();
        island = std::make_shared<RecordingIsland>();
        field->setDelegate(island);
    }
    void advanceSeconds(int64_t seconds) { advance(seconds * 1000); }
    // The next harvests: 3 for a draw below 20 modulo 100, else 1.
    static void script(std::vector<uint32_t> draws)
    {
        // A draw of 119 is 19 modulo 100, so it gives 3; 220 is 20, so it gives 1, and 50 also
        // gives 1.
        platform::RandomSource::setShared(std::make_shared<platform::ScriptedRandom>(std::move(draws)));
    }
    int32_t energy() { return gameData->getEnergyCount(); }
    int32_t max() { return gameData->getEnergyMax(); }
    int32_t energyCycles()
    {
        auto countDown = GameCountDown::getCountDown("RestoreEnergy");
        // Cycles still to run, with one per missing point of energy; 0 when there is no countdown.
        return countDown ? countDown->cycle() - countDown->passedCycle() : 0;
    }

    // 1 is a running server clock; 2 makes the crystal field wait for it.
    int32_t serverState = 1;
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<GameField> field;
    std::shared_ptr<RecordingIsland> island;
};

TEST_F(GameFieldTest, AHarvestCostsOnePointThatComesBackAfterThreeMinutes)
{
    // Two harvests must fit under the maximum.
    ASSERT_GE(max(), 2);
    script({119, 220});
    // Field 2 credits its 3 both to energy2 and to the shared CollectCount.
    EXPECT_EQ(field->collectPower(2), 3);
    EXPECT_EQ(gameData->getEnergy2(), 3);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("CollectCount"), 3);
    EXPECT_EQ(energy(), max() - 1);
    EXPECT_EQ(energyCycles(), 1);

    advanceSeconds(80);
    // 80 of the 180 seconds have passed, which leaves 100.
    EXPECT_NEAR(field->energyRemainTime(), 100, 0.5);
    EXPECT_EQ(field->collectPower(4), 1);
    EXPECT_EQ(gameData->getEnergy4(), 1);
    EXPECT_EQ(energy(), max() - 2);
    EXPECT_EQ(energyCycles(), 2);

    // 181 seconds after the first harvest one point is back, and the delegate has heard of the
    // change.
    advanceSeconds(101);
    EXPECT_EQ(energy(), max() - 1);
    EXPECT_GT(island->energyChanges, 0);
    advanceSeconds(180);
    EXPECT_EQ(energy(), max());
    // Once the energy is full, the countdown is removed and the remaining time reads -1.
    EXPECT_FALSE(GameCountDown::getCountDown("RestoreEnergy"));
    EXPECT_DOUBLE_EQ(field->energyRemainTime(), -1);
}

TEST_F(GameFieldTest, WithoutEnergyNothingIsHarvested)
{
    gameData->setEnergyCount(0);
    const int32_t before = gameData->getEnergy1();
    EXPECT_EQ(field->collectPower(1), -1);
    EXPECT_EQ(gameData->getEnergy1(), before);
    EXPECT_EQ(energy(), 0);
    EXPECT_FALSE(GameCountDown::getCountDown("RestoreEnergy"));
    // Fields 0 and 7 are outside the range and are refused as well.
    EXPECT_EQ(field->collectPower(0), -1);
    EXPECT_EQ(field->collectPower(7), -1);
}

TEST_F(GameFieldTest, TheRefillSurvivesARestart)
{
    field->collectPower(1);
    field->collectPower(1);
    // Energy and countdowns are saved separately, and both must survive restartKeepingData for the
    // refill to go on.
    gameData->saveObject(false);
    GameCountDown::save();
    restartKeepingData();
    start();
    EXPECT_EQ(energy(), max() - 2);
    // Two cycles of 180 seconds, plus one second.
    advanceSeconds(361);
    EXPECT_EQ(energy(), max());
}

TEST_F(GameFieldTest, FillingTheEnergyCostsItsPrice)
{
    field->collectPower(3);
    // One crystal short, so the fill is refused and nothing changes.
    gameData->setToken(GameField::chargeEnergyPrice - 1);
    EXPECT_FALSE(field->chargeEnergyFull(GameField::chargeEnergyPrice));
    EXPECT_EQ(energy(), max() - 1);
    gameData->setToken(GameField::chargeEnergyPrice);
    EXPECT_TRUE(field->chargeEnergyFull(GameField::chargeEnergyPrice));
    EXPECT_EQ(gameData->getToken(), 0);
    EXPECT_EQ(energy(), max());
    EXPECT_FALSE(GameCountDown::getCountDown("RestoreEnergy"));
    // The fill sends exactly one notification.
    EXPECT_EQ(island->energyChanges, 1);

    field->collectPower(3);
    EXPECT_TRUE(field->chargeEnergyFull(0));  // the free refill of a level-up
    EXPECT_EQ(energy(), max());
}

TEST_F(GameFieldTest, TheCrystalFieldRestsTwoHoursOfServerTime)
{
    for (int32_t other = 1; other <= 5; ++other)
        EXPECT_DOUBLE_EQ(field->getPowerRemainTime(other), -1);
    EXPECT_DOUBLE_EQ(field->crystalRemainTime(), -1);

    gameData->setToken(0);
    script({50});
    // Field 6 credits its harvest as a crystal.
    EXPECT_EQ(field->collectPower(6), 1);
    EXPECT_EQ(gameData->getToken(), 1);
    // The existing comment on this check gives the meaning of 0.
    EXPECT_DOUBLE_EQ(field->getPowerRemainTime(6), 0);  // until the first refresh
    advanceSeconds(1);
    // The rest lasts 7200 seconds, measured on the server clock.
    EXPECT_NEAR(field->getPowerRemainTime(6), 7199, 0.5);
    EXPECT_EQ(island->fields.back(), 6);

    // Resting: refused, and nothing is paid.
    const int32_t energyBefore = energy();
    EXPECT_EQ(field->collectPower(6), -1);
    EXPECT_EQ(energy(), energyBefore);
    EXPECT_EQ(gameData->getToken(), 1);

    // After the full rest the field is free again and pays another crystal.
    advanceSeconds(7200);
    EXPECT_DOUBLE_EQ(field->getPowerRemainTime(6), -1);
    script({50});
    EXPECT_EQ(field->collectPower(6), 1);
    EXPECT_EQ(gameData->getToken(), 2);
}

TEST_F(GameFieldTest, TheCrystalFieldWaitsForTheServerClock)
{
    serverState = 2;
    // While the server clock is not running, the crystal time reads -2. A harvest is then refused
    // without cost and without starting the field's countdown.
    EXPECT_DOUBLE_EQ(field->crystalRemainTime(), -2);
    const int32_t energyBefore = energy();
    gameData->setToken(0);
    EXPECT_EQ(field->collectPower(6), -1);
    EXPECT_EQ(energy(), energyBefore);
    EXPECT_EQ(gameData->getToken(), 0);
    EXPECT_FALSE(GameCountDown::getCountDown(GameField::getCountDownKey(6)));

    serverState = 1;
    // The running notice tells the delegate that field 6 changed and frees the field.
    platform::NotificationCenter::defaultCenter().post("NotifyWebDateRunning");
    ASSERT_FALSE(island->fields.empty());
    EXPECT_EQ(island->fields.back(), 6);
    EXPECT_DOUBLE_EQ(field->crystalRemainTime(), -1);
    EXPECT_GE(field->collectPower(6), 1);
}

}  // namespace
