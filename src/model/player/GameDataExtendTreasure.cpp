// Treasure and rune draws: each draw returns what it drew and credits it to the player.
#include "model/player/GameDataExtend.h"

#include "BaseFunction/RandomHelper.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/TowerList.h"
#include "model/static/GameFloor.h"
#include "model/static/GameRune.h"
#include "model/monster/MonsterBox.h"
#include "model/player/GameData.h"

#include <algorithm>

namespace {
using Cards = std::vector<std::shared_ptr<MonsterCard>>;

// Stored in the player's exist strings once a first treasure has handed out its starter cards;
// while it is absent, each normal draw offers the starter cards again.
const std::string firstTreasureMarker = "user_first_treasure";
// Monster ids offered on the first treasure; an id is only offered if getMonsterCard finds a card
// for it in the player's boxes.
constexpr int32_t starterCards[] = {1001, 8, 13};

// An unknown monster id reads as rarity 0, which the draws below treat like a common card.
int32_t rarityOf(int32_t monsterId)
{
    auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    return monster ? monster->rarity : 0;
}

// Matches by monsterId, not by pointer, so two card objects for the same monster count as the
// same.
bool holdsMonster(const Cards& cards, int32_t monsterId)
{
    return std::any_of(cards.begin(), cards.end(), [monsterId](const auto& card) { return card->monsterId == monsterId; });
}

// Credits once per entry, so a monster listed twice is credited twice.
void creditCards(const Cards& cards)
{
    auto gameData = GameData::shareInstance();
    for (const auto& card : cards)
        gameData->addMonsterCard(card->monsterId);
}
}  // namespace

// Builds four pools from the boxes of reached towers: picks (always kept), ordinary (random
// filler), rare (swapped in when the result is all common) and repeat (swapped in by
// checkAndAddCard after enough all-collected draws).
std::vector<std::shared_ptr<MonsterCard>> GameDataExtend::getNormalTreasure(int32_t count)
{
    auto gameData = GameData::shareInstance();
    auto info = GameInfo::shareInstance();
    auto config = GameInfo::configInstance();
    int32_t towerId = gameData->getTowerId();
    // A tower id of 0 is read as tower 1, so tower 1's box is always eligible.
    int32_t reached = towerId == 0 ? 1 : towerId;
    int32_t nightmareTowerId = gameData->getNightmareTowerId();
    Cards picks, ordinary, rare, repeat;

    bool firstTreasure = !gameData->checkExistString(firstTreasureMarker);
    if (firstTreasure)
        for (int32_t monsterId : starterCards)
            if (auto card = gameData->getMonsterCard(monsterId))
                picks.push_back(card);

    int32_t maxTowerId = info->getMaxTowerId();
    for (const auto& box : gameData->boxs) {
        if (box->towerId > reached)
            continue;
        for (const auto& card : box->monsters) {
            // Null entries and monster ids below 3 never enter any pool.
            if (!card || card->monsterId < 3)
                continue;
            // Nightmare monsters never join the ordinary, rare or repeat pools; they can only be
            // picked directly, and without the duplicate check below.
            if (config->checkNightmareMonster(card->monsterId)) {
                if (box->towerId <= nightmareTowerId) {
                    // Lower boxes get better odds: with nightmareTowerId 3, a tower-1 card gets 3
                    // × 0.001 + 0.0015 = 0.0045 and a tower-3 card 0.0025.
                    double chance = double(nightmareTowerId + 1 - box->towerId) * 0.001 + 0.0015;
                    if (RandomHelper::genRateByFloat(float(chance)))
                        picks.push_back(card);
                }
                continue;
            }
            // From tower 6 on, non-nightmare monster ids below 16 are left out of every pool.
            if (towerId >= 6 && card->monsterId < 16)
                continue;
            if (holdsMonster(picks, card->monsterId))
                continue;
            int32_t rarity = rarityOf(card->monsterId);
            if (rarity > 2)
                rare.push_back(card);
            if (rarity >= 2 && card->MonsterCardState != 0 && isAddRepeat(*box, *card, maxTowerId))
                repeat.push_back(card);
            // Cards from lower towers' boxes go to the ordinary pool whatever their rarity; only
            // the current tower's box is split by rarity.
            if (box->towerId != towerId) {
                ordinary.push_back(card);
                continue;
            }
            // Random picks from the current tower stop once two cards are picked; after that its
            // rare cards stay in the rare pool without the floor check.
            if (picks.size() <= 1) {
                // Rarer monsters come only near the floor where they first appear (or as mixes).
                float chance = 0;
                if (rarity >= 3 && rarity <= 5) {
                    // The distance is how many floor indexes ahead of the player's floor
                    // checkCanTreasureBoss allows: 100 for rarity 3, 50 for rarity 4, 65 for
                    // rarity 5.
                    int32_t distance = rarity == 3 ? 100 : rarity == 4 ? 50 : 65;
                    // A rare card that fails this check is also removed from the rare pool, so it
                    // cannot be swapped in later either.
                    if (checkCanTreasureBoss(card->monsterId, distance) || card->isMix)
                        chance = rarity == 3 ? 0.1f : rarity == 4 ? 0.05f : 0.01f;
                    else
                        std::erase(rare, card);
                }
                if (RandomHelper::genRateByFloat(chance))
                    picks.push_back(card);
            }
            // Rarity 0–2 cards of the current tower feed the ordinary pool; rarer ones reach the
            // result only through picks or the rare swap.
            if (rarity <= 2)
                ordinary.push_back(card);
        }
    }

    Cards result;
    // Picks are used only when ordinary holds more than count cards, and then all are kept even
    // beyond count; with count 3 and exactly 3 ordinary cards the else branch drops the picks and
    // leaves the marker unset.
    if (int32_t(ordinary.size()) > count) {
        result = picks;
        if (int32_t(picks.size()) < count)
            for (const auto& card : genRandomArray(ordinary, count - int32_t(picks.size())))
                result.push_back(card);
        // The starter cards are now in the treasure: only then is the first treasure done.
        if (firstTreasure)
            gameData->addExistString(firstTreasureMarker);
    } else {
        result = ordinary;
    }

    if (!result.empty()) {
        // All common means every card has rarity 1 on tower 1, or every card is below rarity 3
        // elsewhere.
        bool allCommon = std::all_of(result.begin(), result.end(), [towerId](const auto& card) {
            int32_t rarity = rarityOf(card->monsterId);
            return (rarity == 1 && towerId == 1) || (rarity < 3 && towerId != 1);
        });
        // One random position is replaced by a random rare card, so such a draw still yields one
        // rare card.
        if (allCommon && !rare.empty()) {
            size_t index = randomIndex(result.size());
            result[index] = RandomHelper::getRandomObject(rare);
        }
        // Runs after the rare swap so it judges the final result; crediting comes last, so
        // collection states are those from before this draw.
        checkAndAddCard(result, repeat);
        creditCards(result);
    }
    return result;
}

// Only a draw whose cards are all collected counts: with a maximum of 3, three such draws raise
// treasureRepeatCount to 3 and the fourth swaps one random card for a random noGotArray entry,
// then resets the counter.
void GameDataExtend::checkAndAddCard(std::vector<std::shared_ptr<MonsterCard>>& cards,
                                     const std::vector<std::shared_ptr<MonsterCard>>& noGotArray)
{
    if (cards.empty())
        return;
    if (std::any_of(cards.begin(), cards.end(),
                    [](const auto& card) { return card->MonsterCardState != MonsterCard::stateCollected; }))
        return;
    auto gameData = GameData::shareInstance();
    if (gameData->treasureRepeatCount < GameInfo::configInstance()->maxTreasureRepeatCount) {
        gameData->treasureRepeatCount += 1;
        return;
    }
    // With no candidates the counter stays at its maximum, so the next all-collected draw tries
    // again.
    if (noGotArray.empty())
        return;
    auto repeated = RandomHelper::getRandomObject(noGotArray);
    // If the chosen monster is already in the result nothing is replaced, but the counter still
    // resets.
    if (!holdsMonster(cards, repeated->monsterId))
        cards[randomIndex(cards.size())] = repeated;
    gameData->treasureRepeatCount = 0;
}

// Searches the normal towers for floors where the monster is new, measuring from the current
// floor's index, or from 0 if the floor is unknown.
bool GameDataExtend::checkCanTreasureBoss(int32_t monsterId, int32_t floorCount) const
{
    auto info = GameInfo::shareInstance();
    auto current = info->getGameFloor(GameData::shareInstance()->getFloorId());
    int32_t currentIndex = current ? current->floorIndex : 0;
    auto normalTowers = info->getTowerList();
    for (const auto& tower : normalTowers ? normalTowers->towers : std::vector<std::shared_ptr<GameTower>>{}) {
        if (!tower)
            continue;
        for (const auto& floor : tower->floors) {
            if (!floor || floor->monsterId != monsterId || !floor->isNew)
                continue;
            // A monster first met on a tower's last floor qualifies only while the player stands
            // on that floor; a mismatch ends the whole search with false.
            bool isBoss = floor == tower->floors.back();
            if (isBoss && floor->floorIndex != currentIndex)
                return false;
            // Floors behind the player give a negative distance and always qualify; with current
            // index 40, floor 120 and floorCount 100, 80 ≤ 100 gives true.
            if (floor->floorIndex - currentIndex <= floorCount)
                return true;
        }
    }
    return false;
}

bool GameDataExtend::isAddRepeat(const MonsterBox& box, const MonsterCard& card, int32_t maxTowerId) const
{
    // Only the box of the last tower restricts repeats; every other box allows them.
    if (box.towerId != maxTowerId)
        return true;
    if (card.isMix)
        return false;
    // The card standing right before the last tower's first mixed card never repeats.
    int32_t beforeMix = -1;
    int32_t lastSame = -1;
    // Walks up to the first mixed card, remembering this monster's last earlier position; with no
    // mixed card, beforeMix stays -1 and position excludes nothing.
    for (int32_t index = 0; index < int32_t(box.monsters.size()); ++index) {
        const auto& other = box.monsters[size_t(index)];
        if (other->isMix) {
            beforeMix = index - 1;
            break;
        }
        if (other->monsterId == card.monsterId)
            lastSame = index;
    }
    if (lastSame >= 0 && lastSame == beforeMix)
        return false;
    return card.monsterId != 94 && card.monsterId != 92;
}

// Takes every card of rarity 3 or more from boxes of reached towers and from the dungeon box; more
// than count gives a random subset, otherwise all are returned and credited.
std::vector<std::shared_ptr<MonsterCard>> GameDataExtend::getRareTreasure(int32_t count)
{
    auto gameData = GameData::shareInstance();
    int32_t reached = gameData->getTowerId() == 0 ? 1 : gameData->getTowerId();
    Cards candidates;
    for (const auto& box : gameData->boxs) {
        if (box->towerId > reached && box->towerId != MonsterBox::dungeonBoxId)
            continue;
        for (const auto& card : box->monsters)
            if (card && rarityOf(card->monsterId) >= 3)
                candidates.push_back(card);
    }
    Cards taken = int32_t(candidates.size()) > count ? genRandomArray(candidates, count) : candidates;
    creditCards(taken);
    return taken;
}

std::vector<std::shared_ptr<GameRune>> GameDataExtend::getTreasureRune(int32_t count)
{
    // Runes of every type (runeType 0), with one guaranteed good rune unless a single rune is
    // drawn.
    return getTreasureRune(count, 0, count == 1 ? 0 : 1);
}

std::vector<std::shared_ptr<GameRune>> GameDataExtend::getTreasureRune(int32_t count, int32_t runeType, int32_t goodCount)
{
    std::vector<std::shared_ptr<GameRune>> result, common, failed;
    int32_t good = 0;
    // Runes are tried in table order and the loop stops once count are won, so later runes never
    // enter the common or failed pools.
    for (const auto& rune : GameInfo::shareInstance()->runes) {
        if (!rune || (runeType != 0 && rune->runeType != runeType))
            continue;
        if (int32_t(result.size()) >= count)
            break;
        if (rune->rarity < 3) {
            common.push_back(rune);
            continue;
        }
        float chance = rune->rarity == 3 ? 0.1f : rune->rarity == 4 ? 0.05f : rune->rarity == 5 ? 0.01f : 0.0f;
        // These three runes get half the chance, so at rarity 3 it falls from 0.1 to 0.05.
        if (rune->runeId == 20 || rune->runeId == 21 || rune->runeId == 119)
            chance /= 2;
        if (RandomHelper::genRateByFloat(chance)) {
            result.push_back(rune);
            good += 1;
        } else {
            failed.push_back(rune);
        }
    }
    if (int32_t(result.size()) < count) {
        // Tops up good runes from the failed rolls until goodCount is met, sampling the whole
        // failed pool each time; common runes then fill the rest, and if both pools run dry the
        // result stays short of count.
        for (; good < goodCount && !failed.empty(); ++good)
            result.push_back(genRandomArray(failed, 1).front());
        while (int32_t(result.size()) < count && !common.empty())
            result.push_back(genRandomArray(common, 1).front());
    }
    for (const auto& rune : result)
        gotRune(rune->runeId);
    return result;
}
