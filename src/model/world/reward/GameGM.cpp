/*
 * Applies grants directly to the shared player data. Most amounts go through addToCounter on the
 * matching getter and setter pair, while level, runes, experience and cards use GameData's own
 * methods. Tower grants either move the saved climb forward or mark every card of a tower's
 * monster box as collected. Monster cards that need data first go through the dungeon loader, and
 * its result arrives later through the handler.
 */
#include "model/world/reward/GameGM.h"

#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/reward/CounterSum.h"
#include "platform/foundation/SharedInstance.h"

std::shared_ptr<GameGM> GameGM::shareInstance() { return platform::SharedInstance<GameGM>::get(); }

bool GameGM::openTower(int32_t towerId, int32_t floorIndex)
{
    auto tower = GameInfo::shareInstance()->getGameTower(towerId);
    // Rejects an unknown tower, one that fails checkNormalTower, and a floor index outside 1 to
    // floors.size(). For example, index 3 of a five-floor tower reads floors[2].
    if (!tower || !tower->checkNormalTower() || floorIndex < 1 || floorIndex > int32_t(tower->floors.size()))
        return false;
    const auto& floor = tower->floors[size_t(floorIndex - 1)];
    auto data = GameData::shareInstance();
    // Floor identifiers grow along the climb: a grant never takes the player back.
    if (!floor || floor->floorId <= data->getFloorId())
        return false;
    // Tower and floor are both taken from the same tower object, so the saved pair stays
    // consistent.
    data->setTowerId(tower->towerId);
    data->setFloorId(floor->floorId);
    return true;
}

void GameGM::setUserLv(int32_t level) { GameData::shareInstance()->updateLevel(level); }

void GameGM::addRune(int32_t runeId) { GameData::extendInstance()->gotRune(runeId); }

void GameGM::addMonsterCards(const std::vector<int32_t>& monsterIds, CardsHandler handler)
{
    // The loader fetches the data of monsters the device lacks, then adds every ready one as a card.
    DungeonLoader::loadMonsterListFile(Json(monsterIds), [handler](const std::vector<int32_t>& handled, bool ok) {
        // An empty handler is allowed; the load still runs and its outcome is dropped.
        if (handler)
            handler(handled, ok);
    });
}

void GameGM::addExp(int32_t amount) { GameData::shareInstance()->addExp(amount); }

void GameGM::addPotion(int32_t amount)
{
    addToCounter(*GameData::shareInstance(), &GameData::getPotion, &GameData::setPotion, amount);
}

// Star potions are potion1, group-heal potions potion2 and invincibility potions potion3; the
// plain heal potion is the potion counter.
void GameGM::addStarPotion(int32_t amount)
{
    addToCounter(*GameData::shareInstance(), &GameData::getPotion1, &GameData::setPotion1, amount);
}

void GameGM::addAoeHealingPotion(int32_t amount)
{
    addToCounter(*GameData::shareInstance(), &GameData::getPotion2, &GameData::setPotion2, amount);
}

void GameGM::addInvinciblePotion(int32_t amount)
{
    addToCounter(*GameData::shareInstance(), &GameData::getPotion3, &GameData::setPotion3, amount);
}

void GameGM::addSoul(int32_t amount)
{
    addToCounter(*GameData::shareInstance(), &GameData::getSoul, &GameData::setSoul, amount);
}

void GameGM::addDust(int32_t amount)
{
    addToCounter(*GameData::shareInstance(), &GameData::getDust, &GameData::setDust, amount);
}

void GameGM::addKey(int32_t amount)
{
    addToCounter(*GameData::shareInstance(), &GameData::getEndlessKey, &GameData::setEndlessKey, amount);
}

bool GameGM::openTowerCard(int32_t towerId, int32_t star)
{
    auto box = GameData::shareInstance()->getMonsterBox(towerId);
    if (!box)
        return false;
    // Every card in the box ends up collected, but only cards not already collected are flagged
    // new, so a repeat grant does not re-flag them. Star is added on every call, so two grants of
    // 1 raise each card by 2.
    for (const auto& card : box->monsters) {
        if (card->MonsterCardState != MonsterCard::stateCollected)
            card->isNew = true;
        card->MonsterCardState = MonsterCard::stateCollected;
        card->star += star;
    }
    return true;
}

void GameGM::addMonsterCard(int32_t monsterId, int32_t addStar)
{
    auto data = GameData::shareInstance();
    // The lookup follows the add, so the stars land on the card just added; when no card is found
    // afterwards, the stars are dropped.
    data->addMonsterCard(monsterId);
    if (auto card = data->getMonsterCard(monsterId))
        card->star += addStar;
}
