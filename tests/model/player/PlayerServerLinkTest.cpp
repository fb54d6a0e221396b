/*
 * Checks that the BHPlayerLink built by PlayerServerLink::link() reads from and writes to the
 * shared GameData player. Item credits land on the matching counter, crystals map to the token
 * balance, and owner and level pass through. Unknown runes, monsters and recipes are skipped,
 * check-ins are counted in BHShareData, and saving waits until the player is no longer new. Each
 * fixture holds its own link value, built when the fixture is constructed, while the player
 * pointer is fetched in SetUp after the base set-up.
 */
#include "model/GameBase.h"
#include "model/GameSaveWriter.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/alchemy/BHRecipe.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/PlayerServerLink.h"
#include "net/BHPlayerLink.h"
#include "support/BrinholdTest.h"

namespace {

class PlayerServerLinkTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        player = GameData::shareInstance();
    }
    BHPlayerLink& link() { return link_; }
    std::shared_ptr<GameData> player;

private:
    BHPlayerLink link_ = PlayerServerLink::link();
};

TEST_F(PlayerServerLinkTest, ItemsGoToTheirCounters)
{
    using Item = BHPlayerLink::Item;
    // Each row pairs an item with a pointer to the GameData getter of its counter, so one loop
    // checks every mapping.
    const struct {
        Item item;
        int32_t (GameData::*counter)();
    } cases[] = {
        {Item::healPotion, &GameData::getPotion},     {Item::rebirthPotion, &GameData::getPotion1},
        {Item::groupHealPotion, &GameData::getPotion2}, {Item::invinciblePotion, &GameData::getPotion3},
        {Item::soul, &GameData::getSoul},             {Item::dust, &GameData::getDust},
        {Item::endlessKey, &GameData::getEndlessKey},
    };
    for (const auto& entry : cases) {
        // `((*player).*counter)()` calls the row's getter through the member pointer. The counter
        // is read before and after crediting 4.
        const int32_t before = ((*player).*entry.counter)();
        link().addItem(entry.item, 4);
        // Streaming the item's integer value names the failing row in the message.
        EXPECT_EQ(((*player).*entry.counter)(), before + 4) << int(entry.item);
    }
}

TEST_F(PlayerServerLinkTest, ReadsAndCreditsThePlayer)
{
    // Crystals are the player's token balance: adding 25 through the link shows up in getToken.
    link().setCrystals(link().crystals() + 25);
    EXPECT_EQ(player->getToken(), link().crystals());
    EXPECT_EQ(link().level(), player->getLevel());
    link().setOwner("G:42", "Ayla");
    EXPECT_EQ(player->owner, "G:42");
    EXPECT_EQ(link().ownerNickName(), "Ayla");
    EXPECT_FALSE(link().addRune(-5).has_value());  // unknown rune: nothing credited, no name
    link().countCheckIn();
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("CheckIn"), 1);

    // Only slot 0 is given a monster here, and exactly one entry is expected back, for that slot.
    player->slotLists[0]->monsterId = 2;
    player->slotLists[0]->monsterLevel = 1;
    auto monsters = link().slotMonsters();
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0].monsterId, 2);
    EXPECT_EQ(monsters[0].level, 1);

    std::vector<std::pair<int32_t, std::string>> credited;
    // The callback receives (monster id, name) pairs. It must run before addMonsterCards returns,
    // since credited is checked right after.
    link().addMonsterCards({2, 999999}, [&](auto cards) { credited = std::move(cards); });
    ASSERT_EQ(credited.size(), 1u);  // the unknown monster is skipped
    EXPECT_EQ(credited[0].first, 2);
}

TEST_F(PlayerServerLinkTest, UnlocksTheCardAndRuneRecipesTheLabHasAndNamesThem)
{
    auto alchemist = BHAlchemist::shareInstance();
    // Each row binds a recipe looked up in the lab to the link hook that unlocks its kind. The
    // hook is held by reference, so the link's own hook is called.
    const struct {
        std::shared_ptr<BHRecipe> recipe;
        platform::Hook<std::optional<std::string>(int32_t)>& unlock;
        int32_t id;
    } cases[] = {
        {alchemist->getCardRecipe(6004), link().unlockCardRecipe, 6004},
        {alchemist->getRuneRecipe(18), link().unlockRuneRecipe, 18},
    };
    for (const auto& entry : cases) {
        ASSERT_NE(entry.recipe, nullptr) << entry.id;
        EXPECT_FALSE(entry.recipe->isOwn()) << entry.id;
        // Unlocking returns the recipe's name and flips isOwn from false to true.
        EXPECT_EQ(entry.unlock(entry.id), entry.recipe->name);
        EXPECT_TRUE(entry.recipe->isOwn()) << entry.id;
    }
    EXPECT_EQ(link().unlockCardRecipe(999999), std::nullopt);  // no such recipe: nothing unlocked, no name
}

TEST_F(PlayerServerLinkTest, SavesOnlyOnceThePlayerIsNoLongerNew)
{
    // While isNewer is 1, save() leaves no local GameData object, even after the writer is idle.
    // Once the flag is 0, the same call writes it.
    player->isNewer = 1;
    link().save();
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_FALSE(GameBase::checkLocalObject("GameData"));
    player->isNewer = 0;
    link().save();
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_TRUE(GameBase::checkLocalObject("GameData"));
}

}  // namespace
