/*
 * Connects battle logic to the player's saved progress: floor, potion and marker queries read the
 * GameData singleton, and credits from battles are written back to it. Most counters are raised
 * through addTo, which forms the sum with BattleMath::add, and the potion, crystal, key, soul,
 * fragment and rune credits are also reported to GameAnalytics under kBattleSource. Potions, runes
 * and floor passing go through GameData::extendInstance, while dungeon, endless and alchemy
 * requests are forwarded to their singletons, with alchemist recipes converted into
 * BattleWorld::Recipe values. The methods shown keep no state; every call fetches the singletons
 * anew.
 */
#include "model/player/PlayerBattleWorld.h"

#include <algorithm>

#include "BaseFunction/ServiceManager.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/EndlessData.h"
#include "model/world/endless/GameEndless.h"
#include "net/GameAnalytics.h"
#include "net/NetService.h"


namespace {

// The source code of battle credits in the analytics reports.
constexpr int32_t kBattleSource = 2;

std::shared_ptr<GameData> player() { return GameData::shareInstance(); }

// x += amount on a counter of the player, through its getter and setter.
void addTo(int32_t (GameData::*get)(), void (GameData::*set)(int32_t), int32_t amount)
{
    // The new value is BattleMath::add of the current value and amount, written back through the
    // setter rather than the field.
    auto data = player();
    ((*data).*set)(BattleMath::add(((*data).*get)(), amount));
}


// A missing or non-numeric key reads as 0, so analytics() reports 0 for absent fields.
int32_t intValue(const Json& values, const char* key)
{
    auto it = values.find(key);
    return it != values.end() && it->is_number() ? it->get<int32_t>() : 0;
}

// Copies the reference id, ownership flag and identifier into the battle-side value.
BattleWorld::Recipe recipeOf(const BHRecipe& recipe) { return {recipe.referenceId, recipe.isOwn(), recipe.identifier}; }

std::optional<BattleWorld::Recipe> optionalRecipe(const std::shared_ptr<BHRecipe>& recipe)
{
    if (!recipe) return std::nullopt;
    return recipeOf(*recipe);
}

std::vector<BattleWorld::Recipe> recipesOf(const std::vector<std::shared_ptr<BHRecipe>>& recipes)
{
    std::vector<BattleWorld::Recipe> list;
    // Keeps the alchemist's order.
    for (const auto& recipe : recipes) list.push_back(recipeOf(*recipe));
    return list;
}

}  // namespace

int32_t PlayerBattleWorld::towerType() const { return player()->towerType; }
int32_t PlayerBattleWorld::getFloorId() const { return player()->getFloorId(); }
int32_t PlayerBattleWorld::getNightmareFloorId() const { return player()->getNightmareFloorId(); }
int32_t PlayerBattleWorld::selectFloorId() const { return player()->selectFloorId; }
int32_t PlayerBattleWorld::selNightmareFloorId() const { return player()->selNightmareFloorId; }
int32_t PlayerBattleWorld::getPotion() const { return player()->getPotion(); }
int32_t PlayerBattleWorld::getPotion3() const { return player()->getPotion3(); }

bool PlayerBattleWorld::useHealPotion(const std::shared_ptr<MonsterItem>& slot)
{
    // A slot that is not a SlotInfo reaches addPotion as a null pointer.
    return GameData::extendInstance()->addPotion(std::dynamic_pointer_cast<SlotInfo>(slot));
}

bool PlayerBattleWorld::useGroupPotion(const MonsterItemArray& slots)
{
    // Items that are not SlotInfo are dropped from the team.
    std::vector<std::shared_ptr<SlotInfo>> team;
    for (const auto& slot : slots)
        if (auto info = std::dynamic_pointer_cast<SlotInfo>(slot))
            team.push_back(info);
    return GameData::extendInstance()->addGroupPotion(team);
}

void PlayerBattleWorld::spendInvinciblePotion()
{
    auto data = player();
    // Never goes below 0, even with no potion left.
    data->setPotion3(std::max(data->getPotion3() - 1, 0));
}

bool PlayerBattleWorld::checkExistString(const std::string& key) const { return player()->checkExistString(key); }
void PlayerBattleWorld::addExistString(const std::string& key) { player()->addExistString(key); }

std::vector<int32_t> PlayerBattleWorld::countTowerBattle(int32_t type)
{
    auto data = player();
    // type picks the counter: 0 normal, 1 dungeon, 2 endless, 3 nightmare; other types increment
    // nothing, but all four counts are still returned in that order.
    int32_t* counts[] = {&data->normalTowerCount, &data->dungeonTowerCount, &data->endlessTowerCount,
                         &data->nightmareTowerCount};
    if (type >= 0 && type < 4) *counts[type] = BattleMath::add(*counts[type], 1);
    return {data->normalTowerCount, data->dungeonTowerCount, data->endlessTowerCount, data->nightmareTowerCount};
}

void PlayerBattleWorld::increaseInteger(const std::string& counter) { BHShareData::shareInstance()->increaseInteger(counter); }

void PlayerBattleWorld::addExp(int32_t amount) { player()->addExp(amount); }
void PlayerBattleWorld::addMonsterCard(int32_t monsterId) { player()->addMonsterCard(monsterId); }

// The add* credits below share one pattern: raise the counter through addTo, then report the
// amount to analytics under kBattleSource.
void PlayerBattleWorld::addToken(int32_t amount)
{
    addTo(&GameData::getToken, &GameData::setToken, amount);
    GameAnalytics::shareInstance()->bonusCrystal(kBattleSource, amount);
}

void PlayerBattleWorld::addPotion3(int32_t amount)
{
    addTo(&GameData::getPotion3, &GameData::setPotion3, amount);
    GameAnalytics::shareInstance()->bonusInvinciblePotion(kBattleSource, amount);
}

void PlayerBattleWorld::addEndlessKey(int32_t amount)
{
    addTo(&GameData::getEndlessKey, &GameData::setEndlessKey, amount);
    GameAnalytics::shareInstance()->bonusEndlessKey(kBattleSource, amount);
}

void PlayerBattleWorld::addSoul(int32_t amount)
{
    addTo(&GameData::getSoul, &GameData::setSoul, amount);
    GameAnalytics::shareInstance()->bonusSoul(kBattleSource, amount);
}

void PlayerBattleWorld::addClip(int32_t amount)
{
    // Goes through GameData::addClip, so fragments past a hundred become crystals.
    player()->addClip(amount);
    GameAnalytics::shareInstance()->bonusChip(kBattleSource, amount);
}

void PlayerBattleWorld::addPotion2(int32_t amount)
{
    addTo(&GameData::getPotion2, &GameData::setPotion2, amount);
    GameAnalytics::shareInstance()->bonusGroupPotion(kBattleSource, amount);
}

void PlayerBattleWorld::addPotion1(int32_t amount)
{
    addTo(&GameData::getPotion1, &GameData::setPotion1, amount);
    GameAnalytics::shareInstance()->bonusrebornPotion(kBattleSource, amount);
}

void PlayerBattleWorld::gotRune(int32_t runeId)
{
    GameData::extendInstance()->gotRune(runeId);
    // Reported as a single rune.
    GameAnalytics::shareInstance()->bonusRune(runeId, kBattleSource, 1);
}

void PlayerBattleWorld::addPotion(int32_t amount)
{
    addTo(&GameData::getPotion, &GameData::setPotion, amount);
    GameAnalytics::shareInstance()->bonusPotion(kBattleSource, amount);
}

// Elements other than 1–5 are ignored, and as with addDust no analytics are sent.
void PlayerBattleWorld::addEnergy(int32_t element, int32_t amount)
{
    switch (element) {
    case 1: addTo(&GameData::getEnergy1, &GameData::setEnergy1, amount); break;
    case 2: addTo(&GameData::getEnergy2, &GameData::setEnergy2, amount); break;
    case 3: addTo(&GameData::getEnergy3, &GameData::setEnergy3, amount); break;
    case 4: addTo(&GameData::getEnergy4, &GameData::setEnergy4, amount); break;
    case 5: addTo(&GameData::getEnergy5, &GameData::setEnergy5, amount); break;
    default: break;
    }
}

void PlayerBattleWorld::addDust(int32_t amount)
{
    addTo(&GameData::getDust, &GameData::setDust, amount);
}

void PlayerBattleWorld::markCardMet(int32_t monsterId)
{
    auto card = player()->getMonsterCard(monsterId);
    // A collected card is never downgraded, and a missing card is ignored.
    if (card && card->MonsterCardState != MonsterCard::stateCollected) card->MonsterCardState = MonsterCard::stateMet;
}

void PlayerBattleWorld::passFloor() { GameData::extendInstance()->passFloor(); }

bool PlayerBattleWorld::dungeonBattleWin(int32_t selectFloorId)
{
    return GameDungeon::shareInstance()->doBattleWin(selectFloorId);
}

void PlayerBattleWorld::sendProgress(const Json& arguments)
{
    // Without a net service the progress is not sent.
    if (auto net = ServiceManager::getNetService()) net->loadRequestOfType("UPDATEUSERPROGRESS", arguments);
}

void PlayerBattleWorld::analytics(const std::string& event, const Json& values)
{
    auto reports = GameAnalytics::shareInstance();
    // Unknown events are ignored; absent numbers read as 0 and a missing isWin as false.
    if (event == "startBattleGameFloor")
        reports->startBattleGameFloor(intValue(values, "floorId"));
    else if (event == "startBattleGameTower")
        reports->startBattleGameTower(intValue(values, "towerId"));
    else if (event == "battleFloor")
        reports->battleFloor(intValue(values, "floorId"), values.value("isWin", false), intValue(values, "usePotion"),
                             intValue(values, "deadCount"), intValue(values, "round"));
}

// Gives the monster id back only when a card exists, nullopt otherwise.
std::optional<int32_t> PlayerBattleWorld::getMonsterCard(int32_t monsterId) const
{
    auto card = player()->getMonsterCard(monsterId);
    if (!card) return std::nullopt;
    return card->monsterId;
}

int32_t PlayerBattleWorld::getMixMonsterId(int32_t towerId, int32_t index) const
{
    auto box = player()->getMonsterBox(towerId);
    if (!box || index < 0) return -1;
    int32_t seen = 0;
    for (const auto& card : box->monsters)
        if (card && card->isMix && seen++ == index) return card->monsterId;
    return -1;
}

void PlayerBattleWorld::unlockRecipe(const std::string& identifier)
{
    auto alchemist = BHAlchemist::shareInstance();
    // An unknown identifier unlocks nothing.
    if (auto recipe = alchemist->getRecipe(identifier)) alchemist->unlock(recipe);
}

std::vector<BattleWorld::Recipe> PlayerBattleWorld::getTowerRecipes(int32_t towerId) const
{
    return recipesOf(BHAlchemist::shareInstance()->getTowerRecipes(towerId));
}

std::vector<BattleWorld::Recipe> PlayerBattleWorld::getExpectRecipes() const
{
    return recipesOf(BHAlchemist::shareInstance()->getExpectRecipes());
}

std::optional<BattleWorld::Recipe> PlayerBattleWorld::getCardRecipe(int32_t monsterId) const
{
    return optionalRecipe(BHAlchemist::shareInstance()->getCardRecipe(monsterId));
}

std::optional<BattleWorld::Recipe> PlayerBattleWorld::getRuneRecipe(int32_t runeId) const
{
    return optionalRecipe(BHAlchemist::shareInstance()->getRuneRecipe(runeId));
}

bool PlayerBattleWorld::endlessBattleWin(int32_t floorId, const MonsterItemArray& slots, BattleReward& reward)
{
    return GameEndless::shareInstance()->doBattleWin(floorId, slots, reward);
}

void PlayerBattleWorld::endlessCombo(int32_t attackPercent, const MonsterItemArray& slots)
{
    GameEndless::shareInstance()->celCombo(attackPercent, slots);
}

// Read straight from GameEndless, so it reflects the latest celCombo.
int32_t PlayerBattleWorld::endlessComboValue() const { return GameEndless::shareInstance()->comboValue; }

int32_t PlayerBattleWorld::endlessMaxFloorId() const { return GameEndless::shareInstance()->maxFloorId; }

bool PlayerBattleWorld::isMustGotCard(int32_t floorId) const { return EndlessData::isMustGotCard(floorId); }

void PlayerBattleWorld::addMonsterToEndlessBox(int32_t monsterId)
{
    GameEndless::shareInstance()->addMonsterToBox(monsterId);
}
