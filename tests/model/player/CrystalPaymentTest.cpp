/*
 * Checks that each paid operation of the model refuses to run when the crystals (the token
 * counter) do not cover its price or the price is negative, leaving both the crystals and the
 * operation's effect unchanged. It also checks that paying exactly the price spends the crystals
 * down to zero and applies the effect.
 */
#include "model/player/PlayerTest.h"

#include "model/monster/SlotInfo.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class CrystalPaymentTest : public PlayerTest {};

// Every paid operation of the model, with what it changes besides the crystals.
struct PaidOperation {
    const char* name;
    int32_t price;
    // Takes the price to pay, so the test can pass one above the crystals or a negative one.
    std::function<bool(int32_t price)> perform;
    // Reads the state the operation should change, or 0 where the test checks only the crystals.
    std::function<int32_t()> effect;
    int32_t effectAfter;  // what the effect reads once paid
};

TEST_F(CrystalPaymentTest, EveryPaidOperationRefusesWhatTheCrystalsDoNotCover)
{
    fillSlot(0, 8);
    const auto slot = gameData()->slotLists[0];
    const auto dungeon = GameDungeon::shareInstance();
    const auto endless = GameEndless::shareInstance();
    auto lent = VsItem::create();
    lent->monsterId = 8;
    // The operations share the slot, dungeon and endless state and run in this order; the
    // slot-count target is taken here, before any purchase.
    const std::vector<PaidOperation> operations{
        {"finishing a summon early", 2, [&](int32_t price) { return slot->jumpCallMonster(price); },
         [&] { return slot->monsterState; }, SlotInfo::stateReady},
        {"an endless revive", 5, [&](int32_t price) { return endless->doRebootBattle(price, {slot}); },
         [&] { return endless->failCount; }, 1},
        {"a dungeon revive", 10, [&](int32_t price) { return dungeon->doRebootBattle(price); },
         [&] { return dungeon->failCount; }, 1},
        {"a dungeon's entry fee", 3, [&](int32_t price) { return dungeon->payEnterDungeon(price); }, [] { return 0; }, 0},
        {"leaving a battle", 6, [](int32_t price) { return GameData::shareInstance()->exitBattle(price); }, [] { return 0; }, 0},
        {"buying a slot", 8, [](int32_t price) { return GameData::shareInstance()->unlockGameSlot(price); },
         [] { return int32_t(GameData::shareInstance()->slotLists.size()); }, int32_t(gameData()->slotLists.size()) + 1},
        {"borrowed dungeon monsters", 4, [&](int32_t price) { return dungeon->enterBattle({lent}, price); },
         [&] { return int32_t(dungeon->vsMonster.size()); }, 1},
    };
    // The early finish needs a busy slot so there is a job to end.
    slot->monsterState = SlotInfo::stateBusy;
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        const int32_t before = operation.effect();
        // One crystal short of the price, then a negative price with 7 crystals: both attempts
        // must fail and change nothing.
        for (const auto& [crystals, price] : {std::pair{operation.price - 1, operation.price}, std::pair{7, -1}}) {
            gameData()->setToken(crystals);
            EXPECT_FALSE(operation.perform(price)) << price;
            EXPECT_EQ(gameData()->getToken(), crystals);
            EXPECT_EQ(operation.effect(), before);
        }
        // Exactly the price is paid in full, leaving 0.
        gameData()->setToken(operation.price);
        EXPECT_TRUE(operation.perform(operation.price));
        EXPECT_EQ(gameData()->getToken(), 0);
        EXPECT_EQ(operation.effect(), operation.effectAfter);
    }
}

}  // namespace
