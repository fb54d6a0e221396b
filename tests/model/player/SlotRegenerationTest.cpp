/*
 * Checks how GameDataExtend restores slot monsters' HP. A repeating timer runs while the app is
 * active, and time spent away is added as a lump sum on return. During a battle, regained HP is
 * set aside and added when the battle ends. Local notifications are scheduled when the app goes to
 * the background. slotWith fills a ready slot and then overrides its maximum and current HP.
 * regenerationTimer looks up the timer span under "MonsterFullBloodNotification", the same key the
 * full-HP local notification uses, and scheduledKeys lists each pending local notification's
 * notifyKey in order. Time moves only through advance on the test clock.
 */
#include "model/GameTimer.h"
#include "model/monster/SlotInfo.h"
#include "model/player/PlayerTest.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/services/LocalNotificationCenter.h"

namespace {

class SlotRegenerationTest : public PlayerTest {
protected:
    // A ready slot monster with the given maximum and current HP.
    std::shared_ptr<SlotInfo> slotWith(size_t index, int32_t monsterId, int32_t maxHp, int32_t currentHp)
    {
        // fillSlot runs first, so the slot is ready before its HP is overridden.
        fillSlot(index, monsterId);
        auto slot = gameData()->slotLists[index];
        slot->setHp(maxHp);
        slot->setCurrentHp(currentHp);
        return slot;
    }
    std::shared_ptr<TimerData> regenerationTimer()
    {
        return GameTimer::shareInstance()->querySpan("MonsterFullBloodNotification");
    }
    std::vector<std::string> scheduledKeys()
    {
        std::vector<std::string> keys;
        for (const auto& n : platform::LocalNotificationCenter::shared()->scheduledNotifications())
            keys.push_back(n.userInfo.at("notifyKey"));
        return keys;
    }
};

TEST_F(SlotRegenerationTest, TheTimerAddsAShareEveryFiveSecondsUntilFull)
{
    auto slot = slotWith(0, 8, 500, 100);
    extend()->celMonsterReturnBlood();
    auto timer = regenerationTimer();
    ASSERT_NE(timer, nullptr);
    // In integers 500/12 is 41 and 500/41 is 12, so 12 + 1 = 13 intervals of 5000 ms.
    EXPECT_EQ(timer->until, 13 * 5000);  // 500 / (500 / 12) + 1 intervals
    EXPECT_EQ(timer->interval, 5000);
    EXPECT_EQ(gameData()->monsterBloodTime, GameTimer::getCurrentTime());

    // The extra 20 ms makes sure the first 5 s tick has fired.
    advance(5000 + 20);
    // Each tick adds 41, the share computed above: 100 + 41 = 141, then 182.
    EXPECT_EQ(slot->getBattleCurrentHp(), 141);
    advance(5000);
    EXPECT_EQ(slot->getBattleCurrentHp(), 182);
    // Another 60 s is more than enough to reach 500, which caps the HP; the timer is gone once
    // every slot is full.
    advance(60000);
    EXPECT_EQ(slot->getBattleCurrentHp(), 500);
    EXPECT_EQ(regenerationTimer(), nullptr);
}

TEST_F(SlotRegenerationTest, NoTimerWhileAllAreFullUnlessABattleRuns)
{
    slotWith(0, 8, 500, 500);
    extend()->celMonsterReturnBlood();
    EXPECT_EQ(regenerationTimer(), nullptr);
    EXPECT_TRUE(extend()->checkFullBlood());
    EXPECT_EQ(extend()->getMonsterMaxReturnTime(true), 0);
    // During a battle the timer starts even though every slot is full.
    extend()->isInBattle = true;
    extend()->celMonsterReturnBlood();
    EXPECT_NE(regenerationTimer(), nullptr);
}

TEST_F(SlotRegenerationTest, FullBloodFillsOnlyLivingSlots)
{
    auto living = slotWith(0, 8, 500, 120);
    auto dead = slotWith(1, 8, 500, 0);
    // A dead slot stays at 0 when the others are filled.
    dead->setMonsterDead();
    extend()->setMonsterFullBlood();
    EXPECT_EQ(living->getBattleCurrentHp(), 500);
    EXPECT_EQ(dead->getBattleCurrentHp(), 0);
    EXPECT_TRUE(extend()->checkFullBlood());
}

TEST_F(SlotRegenerationTest, HpRegainedInABattleIsSetAsideAndAddedAtItsEnd)
{
    auto fighting = slotWith(0, 8, 500, 300);
    auto resting = slotWith(1, 13, 500, 300);
    // Only the selected slot with a vsIndex counts as fighting; the other slot keeps resting.
    fighting->isSelected = true;
    fighting->vsIndex = 0;
    extend()->isInBattle = true;
    // Stopping the timer in battle stores the fighting slot's 300 HP in battleTempHp and sets its
    // battle HP and attack from the slot's own maxima.
    extend()->stopBloodTimer();
    EXPECT_EQ(fighting->battleTempHp, 300);
    EXPECT_EQ(fighting->getBattleHp(), 500);
    EXPECT_EQ(fighting->getBattleAttack(), fighting->getAttack());

    // Two ticks of 41 make 82. The fighting slot keeps it in battleAddHp, while the resting slot
    // gains it at once: 300 + 82 = 382.
    advance(10000 + 20);
    EXPECT_EQ(fighting->battleAddHp, 82);
    EXPECT_EQ(resting->getBattleCurrentHp(), 382);
    fighting->addHp(-250);  // damage taken in the battle
    EXPECT_EQ(fighting->getBattleCurrentHp(), 50);

    extend()->isInBattle = false;
    extend()->doBattleEndCelBlood();
    // At the battle's end the set-aside 82 joins the HP left after the fight: 50 + 82 = 132. Both
    // holding fields return to 0.
    EXPECT_EQ(fighting->getBattleCurrentHp(), 132);
    EXPECT_EQ(fighting->battleAddHp, 0);
    EXPECT_EQ(fighting->battleTempHp, 0);
}

TEST_F(SlotRegenerationTest, TimeAwayBecomesHpOnReturnClampedToAFullRefill)
{
    struct Case {
        int64_t awayMs;
        int32_t hpAfter;
    };
    // 6% of the maximum per 5 s away, in single precision: 60 s gives 0.06 x 12 of 1000 = 719.
    for (Case c : {Case{60000, 819}, Case{5000, 160}, Case{1, 100}, Case{int64_t(1) << 31, 1000},
                   Case{(int64_t(1) << 32) + 5000, 1000}, Case{-60000, 100}}) {
        // Each case restarts so it begins from fresh instances on the same clock.
        restart();
        auto slot = slotWith(0, 8, 1000, 100);
        // Back-dating the stamp by awayMs makes the return see that much time away.
        gameData()->monsterBloodTime = GameTimer::getCurrentTime() - c.awayMs;
        extend()->applicationDidBecomeActive();
        EXPECT_EQ(slot->getBattleCurrentHp(), c.hpAfter) << c.awayMs;
    }
}

TEST_F(SlotRegenerationTest, ReturnEndsSlotJobsThatFinishedMeanwhile)
{
    auto slot = slotWith(0, 8, 500, 500);
    slot->monsterState = SlotInfo::stateBusy;
    slot->monsterLevel = 1;
    // The job began a day ago, so it has long finished by the time of the return.
    slot->beginTime = GameTimer::getCurrentTime() - 24 * 3600 * 1000;
    observe("NotifySlotInfoChanaged");
    observe("NotifyMonsterDataChanaged");
    extend()->applicationDidBecomeActive();
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReady);
    // Two posts arrive in order: the monster-data one carrying propertyName "updateMonsterId",
    // then the slot-info one.
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].userInfo["propertyName"], "updateMonsterId");
    EXPECT_EQ(posted[1].name, "NotifySlotInfoChanaged");
}

TEST_F(SlotRegenerationTest, BackgroundSchedulesFullHpAndJobNotificationsAndReturnCancelsTheJobs)
{
    slotWith(0, 8, 500, 250);
    auto busy = slotWith(1, 13, 500, 500);
    busy->monsterState = SlotInfo::stateBusy;
    busy->beginTime = GameTimer::getCurrentTime() - 10000;
    auto done = slotWith(2, 20, 500, 500);
    done->monsterState = SlotInfo::stateBusy;
    done->beginTime = GameTimer::getCurrentTime() - 24 * 3600 * 1000;  // no time left: no notification

    extend()->applicationDidEnterBackground();
    // Going to the background stamps monsterBloodTime with the current time.
    EXPECT_EQ(gameData()->monsterBloodTime, GameTimer::getCurrentTime());
    auto scheduled = platform::LocalNotificationCenter::shared()->scheduledNotifications();
    ASSERT_EQ(scheduledKeys(), (std::vector<std::string>{"MonsterFullBloodNotification", "MonsterCallNotification13"}));
    int64_t now = clock->wallMs();
    // 250 / 41 is 6 whole intervals, plus one more.
    EXPECT_EQ(scheduled[0].fireDateMs - now, 5000 * 7);  // 250 missing of 500 at 500/12 per interval: 7
    auto monster = GameInfo::shareInstance()->getGameMonster(13);
    // The busy job's notice fires after monster 13's level-0 update time, less the 10 s already
    // spent, truncated down to whole seconds.
    EXPECT_EQ(scheduled[1].fireDateMs - now, (monster->getUpdateTime(0) - 10000) / 1000 * 1000);

    // Returning cancels the job notifications but leaves the full-HP one scheduled.
    extend()->applicationDidBecomeActive();
    EXPECT_EQ(scheduledKeys(), (std::vector<std::string>{"MonsterFullBloodNotification"}));
}

TEST_F(SlotRegenerationTest, FullSlotsScheduleNoFullHpNotificationButStampTheTime)
{
    slotWith(0, 8, 500, 500);
    // A stale stamp is replaced with the current time even though nothing is scheduled.
    gameData()->monsterBloodTime = 5;
    extend()->scheduleNotification();
    EXPECT_TRUE(scheduledKeys().empty());
    EXPECT_EQ(gameData()->monsterBloodTime, GameTimer::getCurrentTime());
}

}  // namespace
