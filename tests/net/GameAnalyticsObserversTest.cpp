// The analytics wrapper hears the game's own notifications from the launch on: the monster and
// market models post as they always do and the records follow.
#include "net/GameAnalytics.h"

#include <gtest/gtest.h>

#include "model/monster/SlotInfo.h"
#include "model/player/PlayerServerLink.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/world/market/MarketTest.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/AnalyticsService.h"

namespace {

// Builds on the market fixture so market purchases can run, and counts only the records made after
// analytics has launched.
class GameAnalyticsObserversTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        BHPlayerLink::plug(PlayerServerLink::link());
        // Launching subscribes the wrapper to the game's notifications; the loop is drained so
        // that records made by the launch itself fall before from.
        GameAnalytics::shareInstance()->lunachAnalytics();
        runUntilIdle();
        from = events().size();
    }
    static const std::vector<Json>& events() { return platform::AnalyticsService::shared().events(); }
    // The records since the launch whose kind is one of `kinds`.
    std::vector<Json> recorded(std::initializer_list<const char*> kinds) const
    {
        std::vector<Json> list;
        // Records keep their order; each appears once because the kinds given are distinct.
        for (size_t i = from; i < events().size(); ++i)
            for (const char* kind : kinds)
                if (events()[i]["kind"] == kind)
                    list.push_back(events()[i]);
        return list;
    }
    // Builds the expected event labelled "id_name"; the monster must exist in the static data.
    static Json event(const char* name, int32_t monsterId)
    {
        const auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
        return {{"kind", "event"}, {"name", name}, {"label", std::to_string(monsterId) + "_" + monster->getMonsterName()}};
    }

    // This is the index of the first record a test looks at; a test may move it forward to look at
    // a later step alone.
    size_t from = 0;
};

TEST_F(GameAnalyticsObserversTest, MonsterChangesAreRecordedAsEventsNamedByTheMonster)
{
    constexpr int32_t kMonster = 30;
    // Adding the card records addMonster.
    data()->addMonsterCard(kMonster);
    auto slot = data()->slotLists.at(0);
    slot->monsterId = kMonster;
    // Together with placing the monster in the slot, these three finished updates must yield
    // callMonster, updateLevel-1 and updateLevel-2, in that order.
    for (int32_t level : {0, 1, 2}) {
        slot->monsterLevel = level;
        slot->monsterState = SlotInfo::stateBusy;
        slot->updateMonsterEnd();
    }
    // With one reborn potion in stock, rebornSlot records the potion's use and then rebornMonster.
    data()->setPotion1(1);
    slot->rebornSlot();
    // Changes of other kinds, and a monster change that names no monster, are not recorded.
    slot->runeDataChanged();
    platform::NotificationCenter::defaultCenter().post("NotifyMonsterDataChanaged", data(),
                                                       {{"propertyName", "callMonsterId"}});

    const std::vector<Json> expected = {
        event("addMonster", kMonster),
        event("callMonster", kMonster),
        event("updateLevel-1", kMonster),
        event("updateLevel-2", kMonster),
        {{"kind", "use"}, {"item", "rebornPotion"}, {"amount", 1}, {"price", 0}},
        event("rebornMonster", kMonster),
    };
    // Only event and use records are compared, so other kinds made meanwhile do not matter.
    EXPECT_EQ(recorded({"event", "use"}), expected);
}

TEST_F(GameAnalyticsObserversTest, CrystalPurchasesAreRecordedAsBuysAndMoneyPacksOnlyByTheirPayment)
{
    setCrystals(100);
    // 100 crystals are set first so the crystal-priced row can be bought.
    auto potion = row(14);  // heal potions for crystals
    ASSERT_EQ(potion->cashType, GameProduct::cashCrystal);
    ASSERT_TRUE(market()->buyPotion(potion));
    // A crystal purchase records the buy with its price as a double, then a crystal use of the
    // same price as an integer.
    const std::vector<Json> crystalBuy = {
        {{"kind", "buy"}, {"item", potion->itemName}, {"amount", potion->count}, {"price", double(potion->price)}},
        {{"kind", "use"}, {"item", "crystal"}, {"amount", int32_t(potion->price)}, {"price", 1}},
    };
    EXPECT_EQ(recorded({"buy", "use", "payCoins", "payItem"}), crystalBuy);

    // Moving from past the first purchase isolates the money pack.
    from = events().size();
    auto pack = row(0);
    ASSERT_EQ(pack->cashType, GameProduct::cashMoney);
    ASSERT_TRUE(market()->buyCrystal(pack));
    // The money pack's payment completes on the main loop, so the loop is drained before reading.
    runUntilIdle();
    const auto paid = recorded({"buy", "use", "payCoins", "payItem"});
    ASSERT_EQ(paid.size(), 1u);
    // A pack bought with money appears only as a payCoins record, with no buy or crystal use.
    EXPECT_EQ(paid[0]["kind"], "payCoins");
}

}  // namespace
