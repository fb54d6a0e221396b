/*
 * Builds the BHPlayerLink table through which the server client reads and credits the player. Each
 * entry is a lambda or free function that looks up its singleton (GameData, GameGM, GameInfo,
 * BHAlchemist, BHShareData) when it is called, so the link keeps no player state of its own. Item,
 * exp and card credits go through GameGM. Runes and recipes answer the granted thing's name, or
 * nothing for an unknown id, so the caller can word its message. The save entry writes only once
 * the player is no longer new.
 */
#include "model/player/PlayerServerLink.h"

#include "model/alchemy/BHAlchemist.h"
#include "model/alchemy/BHRecipe.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "model/world/reward/GameGM.h"

namespace {

// Fetched at each call rather than captured when the link is built.
std::shared_ptr<GameData> linkedPlayer() { return GameData::shareInstance(); }

void addItem(BHPlayerLink::Item item, int32_t count)
{
    auto gm = GameGM::shareInstance();
    // Maps each link item to its GameGM credit; a value not listed here credits nothing.
    switch (item) {
    case BHPlayerLink::Item::healPotion: gm->addPotion(count); break;
    case BHPlayerLink::Item::rebirthPotion: gm->addStarPotion(count); break;
    case BHPlayerLink::Item::groupHealPotion: gm->addAoeHealingPotion(count); break;
    case BHPlayerLink::Item::invinciblePotion: gm->addInvinciblePotion(count); break;
    case BHPlayerLink::Item::soul: gm->addSoul(count); break;
    case BHPlayerLink::Item::dust: gm->addDust(count); break;
    case BHPlayerLink::Item::endlessKey: gm->addKey(count); break;
    }
}

std::optional<std::string> addRune(int32_t runeId)
{
    // The rune is looked up first, so an unknown id credits nothing and answers nullopt.
    auto rune = GameInfo::shareInstance()->getGameRune(runeId);
    if (!rune) return std::nullopt;
    GameData::extendInstance()->gotRune(runeId);
    return rune->getRuneName();
}

// Unlocks a recipe the alchemy lab has and answers its name for the grant's message.
std::optional<std::string> unlockFoundRecipe(const std::shared_ptr<BHRecipe>& recipe)
{
    // A card or rune with no recipe in the lab unlocks nothing and answers nullopt.
    if (!recipe) return std::nullopt;
    BHAlchemist::shareInstance()->unlock(recipe);
    return recipe->name;
}

// The cards GameGM credits, each with the monster's name for the grant's message.
void addMonsterCards(std::vector<int32_t> ids, std::function<void(std::vector<std::pair<int32_t, std::string>>)> done)
{
    // GameGM reports which ids it handled; only those answer, and only if GameInfo has their
    // monster (others are dropped from the list). The bool it passes is ignored.
    GameGM::shareInstance()->addMonsterCards(ids, [done](std::vector<int32_t> handled, bool) {
        std::vector<std::pair<int32_t, std::string>> credited;
        for (int32_t monsterId : handled)
            if (auto monster = GameInfo::shareInstance()->getGameMonster(monsterId))
                credited.emplace_back(monsterId, monster->getMonsterName());
        done(std::move(credited));
    });
}

BHPlayerLink::MonsterAtLevel atLevel(const SlotInfo& slot) { return {slot.monsterId, slot.monsterLevel}; }

}  // namespace

BHPlayerLink PlayerServerLink::link()
{
    BHPlayerLink link;
    link.level = [] { return linkedPlayer()->getLevel(); };
    link.crystals = [] { return linkedPlayer()->getToken(); };
    link.setCrystals = [](int32_t crystals) { linkedPlayer()->setToken(crystals); };
    link.floorId = [] { return linkedPlayer()->getFloorId(); };
    // Counts every slot entry, empty ones included; slotMonsters below filters them.
    link.slotCount = [] { return int32_t(linkedPlayer()->slotLists.size()); };
    link.addItem = addItem;
    link.addExp = [](int32_t exp) { GameGM::shareInstance()->addExp(exp); };
    link.raiseLevel = [](int32_t level) { GameGM::shareInstance()->setUserLv(level); };
    link.openTower = [](int32_t tower, int32_t floor) { return GameGM::shareInstance()->openTower(tower, floor); };
    link.addRune = addRune;
    // Both recipe entries ask BHAlchemist by id and unlock only what it finds.
    link.unlockCardRecipe = [](int32_t monsterId) {
        return unlockFoundRecipe(BHAlchemist::shareInstance()->getCardRecipe(monsterId));
    };
    link.unlockRuneRecipe = [](int32_t runeId) {
        return unlockFoundRecipe(BHAlchemist::shareInstance()->getRuneRecipe(runeId));
    };
    link.addMonsterCards = addMonsterCards;
    // Bumps the shared "CheckIn" named counter by one.
    link.countCheckIn = [] { BHShareData::shareInstance()->increaseInteger("CheckIn"); };
    link.useCustomHead = [] { return linkedPlayer()->useCustomHead; };
    link.setUseCustomHead = [](bool custom) { linkedPlayer()->useCustomHead = custom; };
    // With no top slot, answers nullopt instead of an empty monster.
    link.topSlot = []() -> std::optional<BHPlayerLink::MonsterAtLevel> {
        auto slot = linkedPlayer()->getTopSlot();
        if (!slot) return std::nullopt;
        return atLevel(*slot);
    };
    link.slotMonsters = [] {
        std::vector<BHPlayerLink::MonsterAtLevel> monsters;
        // Null slots and slots whose monsterId is -1 hold no monster and are skipped.
        for (const auto& slot : linkedPlayer()->slotLists)
            if (slot && slot->monsterId != -1) monsters.push_back(atLevel(*slot));
        return monsters;
    };
    link.owner = [] { return linkedPlayer()->owner; };
    link.ownerNickName = [] { return linkedPlayer()->ownerNickName; };
    // Owner and nickname are always set together on the same GameData.
    link.setOwner = [](const std::string& owner, const std::string& nickName) {
        auto data = linkedPlayer();
        data->owner = owner;
        data->ownerNickName = nickName;
    };
    link.appVersion = [] { return linkedPlayer()->getAppVersion(); };
    // Grants are kept at once, unless the player is still new (a new game is not saved).
    link.save = [] {
        auto data = linkedPlayer();
        // Only a player with isNewer equal to 0 is written.
        if (data->isNewer == 0) data->saveObject(true);
    };
    return link;
}
