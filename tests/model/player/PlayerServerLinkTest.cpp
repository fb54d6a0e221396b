#include "model/GameBase.h"
#include "model/GameSaveWriter.h"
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
        PlayerServerLink::plug();
        player = GameData::shareInstance();
    }
    BHPlayerLink& link() { return BHPlayerLink::shared(); }
    std::shared_ptr<GameData> player;
};

TEST_F(PlayerServerLinkTest, ItemsGoToTheirCounters)
{
    using Item = BHPlayerLink::Item;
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
        const int32_t before = ((*player).*entry.counter)();
        link().addItem(entry.item, 4);
        EXPECT_EQ(((*player).*entry.counter)(), before + 4) << int(entry.item);
    }
}

TEST_F(PlayerServerLinkTest, ReadsAndCreditsThePlayer)
{
    link().setCrystals(link().crystals() + 25);
    EXPECT_EQ(player->getToken(), link().crystals());
    EXPECT_EQ(link().level(), player->getLevel());
    link().setOwner("G:42", "Ayla");
    EXPECT_EQ(player->owner, "G:42");
    EXPECT_EQ(link().ownerNickName(), "Ayla");
    EXPECT_FALSE(link().addRune(-5).has_value());  // unknown rune: nothing credited, no name
    link().countCheckIn();
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("CheckIn"), 1);

    player->slotLists[0]->monsterId = 2;
    player->slotLists[0]->monsterLevel = 1;
    auto monsters = link().slotMonsters();
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0].monsterId, 2);
    EXPECT_EQ(monsters[0].level, 1);

    std::vector<std::pair<int32_t, std::string>> credited;
    link().addMonsterCards({2, 999999}, [&](auto cards) { credited = std::move(cards); });
    ASSERT_EQ(credited.size(), 1u);  // the unknown monster is skipped
    EXPECT_EQ(credited[0].first, 2);
}

TEST_F(PlayerServerLinkTest, SavesOnlyOnceThePlayerIsNoLongerNew)
{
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
