/*
 * Builds and credits battle rewards. genRewardItems fills a raffle list for a won floor,
 * getRewardItemIndex draws one entry from it, and doGotItem writes that entry into the rew fields.
 * doFloorReward, doEndlessReward and genTMRewardItems fill the fields directly instead. applyTo
 * credits each field of 1 or more to the world, and clearReward resets them. Data comes from
 * GameInfo's tables and from the world, which is the injected one or else the shared instance.
 */
#include "model/battle/BattleReward.h"

#include "BaseFunction/RandomHelper.h"
#include "model/battle/BattleMath.h"
#include "model/battle/BattleWorld.h"
#include "model/monster/MonsterGrade.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "model/static/GameTower.h"
#include "platform/foundation/RandomSource.h"

namespace {
// These reward kinds carry an identifier rather than an amount, so doubling never touches them.
constexpr int32_t kCard = 6;
constexpr int32_t kRune = 7;
constexpr int32_t kRecipe = 14;
// Row choice of a dungeon floor: bounded, so rows that can never be won end in no prize.
constexpr int kMaxRowDraws = 10000;

int32_t range(int32_t low, int32_t high) { return RandomHelper::getRawByRange(low, high); }
}  // namespace

BattleWorld& BattleReward::theWorld() const
{
    return world ? *world : *BattleWorld::shared();
}

void BattleReward::add(int32_t type, int32_t value, float rate)
{
    rewardItems.push_back(BattleRewardItem{type, value, rate});
}

// --- the draw and the fields -----------------------------------------------------------------

std::optional<BattleRewardItem> BattleReward::getRewardItem() const
{
    const auto index = getRewardItemIndex();
    if (!index)
        return std::nullopt;
    return rewardItems[*index];
}

std::optional<size_t> BattleReward::getRewardItemIndex() const
{
    if (rewardItems.empty())
        return std::nullopt;
    // Each item except the last gets its own try at its rate, in list order, and the last is taken
    // whenever none before it won, whatever its own rate. With rates 0.5, 0.5 and 0.1, the first
    // wins half the time, the second a quarter and the last a quarter.
    for (size_t index = 0; index + 1 < rewardItems.size(); ++index)
        if (RandomHelper::genRateByFloat(rewardItems[index].RewardItemRate))
            return index;
    return rewardItems.size() - 1;
}

void BattleReward::clearReward()
{
    rewChip = rewCrystal = rewGroupPotion = rewPotion = rewRebornPotion = rewRune = 0;
    rewEnergy1 = rewEnergy2 = rewEnergy3 = rewEnergy4 = rewEnergy5 = rewEnergy6 = 0;
    rewSoul = rewDust = rewInvinciblePotion = rewKey = 0;
    // -1 marks the cleared card; applyTo treats 0 as none as well.
    rewMonsterCard = -1;
    storedPowers_.reset();
    recipeIdentifier.reset();
}

void BattleReward::doOpenedReward()
{
    if (const auto target = delegate.lock())
        target->onReopen();
}

void BattleReward::doOpened()
{
    // The delegate is called while the fields still hold the reward, and they are cleared only
    // afterwards.
    doOpenedReward();
    clearReward();
}

std::optional<std::vector<int32_t>> BattleReward::rewPowers() const
{
    // Answers nothing unless one of the first five energies is 1 or more; rewEnergy6 is not part
    // of the list.
    if (rewEnergy1 < 1 && rewEnergy2 < 1 && rewEnergy3 < 1 && rewEnergy4 < 1 && rewEnergy5 < 1)
        return std::nullopt;
    return std::vector<int32_t>{rewEnergy1, rewEnergy2, rewEnergy3, rewEnergy4, rewEnergy5};
}

void BattleReward::doGotItem(const BattleRewardItem& item, BattleReward& reward)
{
    const int32_t value = item.RewardItemValue;
    switch (item.RewardItemType) {
    case 1: reward.rewChip = value; break;
    case 2: reward.rewCrystal = value; break;
    case 3: reward.rewPotion = value; break;
    case 4: reward.rewGroupPotion = value; break;
    case 5: reward.rewRebornPotion = value; break;
    case kCard:
        // A card of a monster that no box holds keeps its monster id.
        reward.rewMonsterCard = reward.theWorld().getMonsterCard(value).value_or(value);
        break;
    case kRune: reward.rewRune = value; break;
    case 8: reward.rewEnergy1 = value; break;
    case 9: reward.rewEnergy2 = value; break;
    case 10: reward.rewEnergy3 = value; break;
    case 11: reward.rewEnergy4 = value; break;
    case 12: reward.rewEnergy5 = value; break;
    case 13: reward.rewDust = value; break;
    case kRecipe: reward.recipeIdentifier = reward.getRecipeIdentifier(value); break;
    case 15: reward.rewInvinciblePotion = value; break;
    case 16: reward.rewKey = value; break;
    case 17: reward.rewSoul = value; break;
    default: break;
    }
}

std::optional<std::string> BattleReward::getRecipeIdentifier(int32_t referenceId) const
{
    std::optional<BattleWorld::Recipe> recipe;
    // Identifiers below 6000 look up a rune recipe and 6000 to 6999 a card recipe. Any other
    // identifier finds no recipe and gives no identifier.
    if (referenceId < 6000)
        recipe = theWorld().getRuneRecipe(referenceId);
    else if (referenceId <= 6999)
        recipe = theWorld().getCardRecipe(referenceId);
    if (!recipe)
        return std::nullopt;
    return recipe->identifier;
}

std::shared_ptr<GameRune> BattleReward::genRewardRune(int32_t rarity, float rateDuce)
{
    if (rarity < 1)
        return nullptr;
    // Rarer runes are less likely, and rateDuce divides the chance. Rarity 2 with rateDuce 1 gives
    // 0.2 / 2 + 0.1 = 0.2, while rateDuce 8 gives 0.025.
    const float chance = (0.2f / static_cast<float>(rarity) + 0.1f) / rateDuce;
    if (!RandomHelper::genRateByFloat(chance))
        return nullptr;
    std::vector<std::shared_ptr<GameRune>> candidates;
    for (const auto& rune : GameInfo::shareInstance()->runes)
        if (rune && rune->rarity == rarity)
            candidates.push_back(rune);
    return RandomHelper::getRandomObject(candidates);
}

int32_t BattleReward::getMixMonsterId(int32_t towerId, int32_t index) const
{
    return theWorld().getMixMonsterId(towerId, index);
}

void BattleReward::applyTo(BattleWorld& target, bool creditExp, int32_t metMonsterId) const
{
    if (creditExp && rewExp >= 1)
        target.addExp(rewExp);
    // A card or rune is an identifier, so a doubled reward grants it twice rather than doubling
    // its value.
    if (rewMonsterCard != -1 && rewMonsterCard != 0) {
        target.addMonsterCard(rewMonsterCard);
        if (isDouble)
            target.addMonsterCard(rewMonsterCard);
    }
    if (rewCrystal >= 1)
        target.addToken(rewCrystal);
    if (rewInvinciblePotion >= 1)
        target.addPotion3(rewInvinciblePotion);
    if (recipeIdentifier && !recipeIdentifier->empty())
        target.unlockRecipe(*recipeIdentifier);
    if (rewKey >= 1)
        target.addEndlessKey(rewKey);
    if (rewSoul >= 1)
        target.addSoul(rewSoul);
    if (rewChip >= 1)
        target.addClip(rewChip);
    if (rewGroupPotion >= 1)
        target.addPotion2(rewGroupPotion);
    if (rewRebornPotion >= 1)
        target.addPotion1(rewRebornPotion);
    if (rewRune >= 1) {
        target.gotRune(rewRune);
        if (isDouble)
            target.gotRune(rewRune);
    }
    if (rewPotion >= 1)
        target.addPotion(rewPotion);
    const int32_t energies[] = {rewEnergy1, rewEnergy2, rewEnergy3, rewEnergy4, rewEnergy5};
    for (int32_t element = 0; element < 5; ++element)
        if (energies[element] >= 1)
            target.addEnergy(element + 1, energies[element]);
    if (rewDust >= 1)
        target.addDust(rewDust);
    if (metMonsterId != -1)
        target.markCardMet(metMonsterId);
}

// --- raffle list of a won floor --------------------------------------------------------------

bool BattleReward::genRewardByFloor(const GameFloor& floor)
{
    // A floor that has rows of its own uses them as the whole raffle list, and the caller then
    // skips the generated list.
    if (floor.rewards.empty())
        return false;
    for (const auto& row : floor.rewards)
        if (row)
            add(row->rewardType, row->rewardValue, row->rewardRate);
    return true;
}

void BattleReward::genRewardItems()
{
    rewardItems.clear();
    auto& player = theWorld();
    const int32_t type = player.towerType();
    const auto info = GameInfo::shareInstance();
    const auto floor = info->getGameFloor(floorId, type);
    if (!floor || genRewardByFloor(*floor))
        return;
    const auto monster = info->getGameMonster(floor->monsterId);
    if (!monster)
        return;
    const int32_t rarity = monster->rarity;
    const int32_t frontier = type == 3 ? player.getNightmareFloorId() : player.getFloorId();
    // offset counts how far the floor lies behind the frontier, starting at 1. Frontier 10 with
    // floor 10 gives 1, and floor 8 gives 3. The rates below shrink as the offset grows.
    const int32_t offset = BattleMath::clamp(static_cast<int64_t>(frontier) - floorId + 1);
    // The list was cleared and the floor added no rows, so this is 0, and a won rune is put at the
    // front.
    const int32_t position = static_cast<int32_t>(rewardItems.size());
    const int32_t chips = dropChipCount;
    genRewardFloorMonster(*floor, *monster, offset);
    const float o = static_cast<float>(offset);
    // With offset 2, a = 0.125 and b = 0.05. Each rate here is divided by the offset, and rarity
    // decides which extra kinds join the list.
    if (offset <= 3) {
        const float a = 0.25f / o;
        const float b = 0.1f / o;
        switch (rarity) {
        case 5: add(2, 2, a); add(4, 1, b); add(5, 1, b); break;
        case 4: add(4, 1, b); add(3, 1, static_cast<float>(1.2 * a)); add(13, range(3, 6), a); break;
        case 3: add(4, 1, b); add(3, 1, a); add(13, range(2, 5), a); break;
        case 2: add(2, 1, a); add(3, 1, a); add(13, range(1, 3), a); break;
        case 1: add(3, 1, b); add(13, range(1, 2), a / 1.5f); add(1, BattleMath::trunc(1.4 * chips), a); break;
        default: break;
        }
        // This chips row is the last one added before genRewardRune, which removes it when a rune
        // is won.
        add(1, chips, 0.1f);
        genRewardRune(position, *floor, *monster);
    } else if (offset <= 20) {
        add(2, 1, 0.01f);
        add(3, 1, 0.01f);
        add(13, range(1, 5), 0.05f);
        add(1, chips, 0.1f);
        if (offset <= 12)
            genRewardRune(position, *floor, *monster);
    } else {
        add(3, 1, 0.001f);
        add(13, range(1, 2), 0.01f);
        add(1, BattleMath::trunc(1.6 * chips), 0.12f);
        add(1, chips, 0.14f);
    }
    // Only amounts are doubled; card, recipe and rune identifiers keep their values, and clamp
    // keeps a doubled amount within 32 bits.
    if (isDouble)
        for (auto& item : rewardItems)
            if (item.RewardItemType != kCard && item.RewardItemType != kRecipe && item.RewardItemType != kRune)
                item.RewardItemValue = BattleMath::clamp(static_cast<int64_t>(item.RewardItemValue) * 2);
}

void BattleReward::genRewardRune(int32_t position, const GameFloor& /*floor*/, const GameMonster& monster)
{
    // Rune rarity is one below the monster's, so a rarity 1 monster yields no rune.
    const auto rune = genRewardRune(monster.rarity - 1, 1.0f);
    if (!rune || rewardItems.empty())
        return;
    // The won rune replaces the last added row and is inserted at position, clamped to the end of
    // the list.
    rewardItems.pop_back();
    const auto at = rewardItems.begin() + std::min<std::ptrdiff_t>(position, static_cast<std::ptrdiff_t>(rewardItems.size()));
    rewardItems.insert(at, BattleRewardItem{kRune, rune->runeId,
                                            GameInfo::configInstance()->getRarityDropRate(monster.rarity - 1)});
}

void BattleReward::genRewardFloorMonster(const GameFloor& floor, const GameMonster& monster, int32_t offset)
{
    auto& player = theWorld();
    const auto config = GameInfo::configInstance();
    const int32_t rarity = monster.rarity;
    const int32_t towerId = floor.towerId;
    // The mix chance grows with rarity: rarity 3 gives 0.03 + 0.05 = 0.08. It is drawn before any
    // other row is added.
    const bool mix = RandomHelper::genRateByFloat(static_cast<float>(rarity) * 0.01f + 0.05f);
    bool floorRecipe = false;
    // Offered only while the world lacks the floor_16_recipe string, which this adds, and while
    // the recipe is unowned. A floor that offers it stops right after the card row.
    if (!player.checkExistString("floor_16_recipe") && floor.floorId == 16) {
        const auto recipe = player.getCardRecipe(6001);
        if (recipe && !recipe->isOwn) {
            player.addExistString("floor_16_recipe");
            add(kRecipe, 6001, 1.0f);
            floorRecipe = true;
        }
    }
    float cardRate = config->getMonsterDropRate(rarity, floor.monsterLevel, floor.floorId);
    // Type 3 towers halve the card rate, and a monster that checkNightmareMonster accepts has it
    // cut to a sixth.
    if (player.towerType() == 3) {
        cardRate = cardRate / 2;
        if (config->checkNightmareMonster(monster.monsterId))
            cardRate = cardRate / 3;
    }
    add(kCard, monster.monsterId, cardRate);
    if (floorRecipe)
        return;
    // A won mix draw adds the mix card and ends the list, so no recipe or fallback row follows. A
    // mix id of -1 adds nothing more.
    if (mix) {
        const int32_t mixId = getMixMonsterId(towerId, rarity <= 2 ? 0 : 1);
        if (mixId == -1)
            return;
        const auto mixMonster = GameInfo::shareInstance()->getGameMonster(mixId);
        const int32_t mixRarity = mixMonster ? mixMonster->rarity : 0;
        const bool first = rarity <= 2;
        // The rate depends on the mix monster's rarity and on whether the floor monster is rarity
        // 2 or lower. Other rarities get 0.1, and floors 21 or more back get a tenth.
        float rate = mixRarity == 4 ? (first ? 0.06f : 0.05f) : mixRarity == 5 ? (first ? 0.015f : 0.001f) : 0.1f;
        if (offset >= 21)
            rate = rate / 10;
        add(kCard, mixId, rate);
        return;
    }
    const auto towerRecipes = player.getTowerRecipes(towerId);
    const auto towerRecipe = towerRecipes.empty() ? std::optional<BattleWorld::Recipe>{}
                                                  : std::optional<BattleWorld::Recipe>{RandomHelper::getRandomObject(towerRecipes)};
    // towerId 4 and rarity 3 on a 20-floor tower give 0.025 + 0.015 + 0.04 = 0.08. A towerId of 0
    // counts as 1 here.
    float chance = 0.1f / static_cast<float>(towerId == 0 ? 1 : towerId) + static_cast<float>(rarity) * 0.005f;
    const auto tower = GameInfo::shareInstance()->getGameTower(towerId);
    if (tower && !tower->floors.empty())
        chance += 0.8f / static_cast<float>(tower->floors.size());
    std::optional<int32_t> towerRecipeId;
    // The candidate survives only for towers 3 and up, a won draw and an unowned recipe. This
    // keeps the later division by towerId at 3 or more.
    if (towerRecipe && towerId >= 3 && RandomHelper::genRateByFloat(chance) && !towerRecipe->isOwn)
        towerRecipeId = towerRecipe->referenceId;
    bool scrollAdded = false;
    // The scroll is looked up first as a card recipe, then as a rune recipe, and is offered only
    // while unowned.
    if (floor.scrollItem >= 1 && floor.scrollRate > 0) {
        auto recipe = player.getCardRecipe(floor.scrollItem);
        if (!recipe)
            recipe = player.getRuneRecipe(floor.scrollItem);
        if (recipe && !recipe->isOwn) {
            add(kRecipe, floor.scrollItem, floor.scrollRate);
            scrollAdded = true;
        }
    }
    const auto expected = player.getExpectRecipes();
    if (!expected.empty()) {
        const auto recipe = RandomHelper::getRandomObject(expected);
        if (!recipe.isOwn) {
            // towerId 4 and rarity 3 give 0.008 + 0.003 = 0.011. The row's rate comes from the
            // rune table's rarity for the recipe id, and a miss there gives 0.1.
            const float expectChance = static_cast<float>(towerId * 0.002 + rarity * 0.001);
            const bool won = RandomHelper::genRateByFloat(expectChance);
            const auto rune = GameInfo::shareInstance()->getGameRune(recipe.referenceId);
            const int32_t runeRarity = rune ? rune->rarity : 0;
            const float rate = runeRarity == 4 ? 0.08f : runeRarity == 5 ? 0.02f : 0.1f;
            // A won draw adds the expected recipe and ends the list; a scroll row added above
            // stays in it.
            if (won) {
                add(kRecipe, recipe.referenceId, rate);
                return;
            }
        }
    }
    if (scrollAdded)
        return;
    if (towerRecipeId) {
        add(kRecipe, *towerRecipeId, 0.6f / static_cast<float>(towerId) + 0.05f);
        return;
    }
    // Fallback rows when no recipe was added: crystals at rarity × 0.05 for rarity 3 to 5, reborn
    // potions at rarity × 0.01 otherwise.
    if (offset <= 3) {
        if (rarity >= 3 && rarity <= 5)
            add(2, 1, static_cast<float>(rarity) * 0.05f);
        else
            add(5, 1, static_cast<float>(rarity) * 0.01f);
    } else if (offset <= 10) {
        add(4, 1, 0.02f);
    } else {
        add(1, BattleMath::trunc(1.8 * dropChipCount), 0.01f);
    }
}

// --- direct rewards --------------------------------------------------------------------------

void BattleReward::genTMRewardItems()
{
    const int32_t m = isDouble ? 2 : 1;
    const auto floor = GameInfo::shareInstance()->getGameFloor(floorId);
    if (!floor)
        return;
    // k grows by one for every 100 floor indexes. Index 250 gives k = 2, so crystals draw from
    // range(1, 4) and energies from range(3, 18).
    const int32_t k = floor->floorIndex / 100;
    rewCrystal = range(1, k + 2) * m;
    // given counts the rewards so far, crystals included, so at most two of the three potion kinds
    // can be won.
    int32_t given = 1;
    if (RandomHelper::genRateByFloat(0.55f)) {
        rewPotion = range(2, 3 * k + 3) * m;
        ++given;
    }
    if (RandomHelper::genRateByFloat(0.55f) && given <= 2) {
        rewRebornPotion = range(1, 2) * m;
        ++given;
    }
    if (RandomHelper::genRateByFloat(0.55f) && given <= 2)
        rewGroupPotion = range(1, 2) * m;
    const int32_t e = 6 * k + 6;
    int32_t energies = 0;
    if (RandomHelper::genRateByFloat(0.65f)) {
        rewEnergy1 = range(3, e) * m;
        energies = 1;
    }
    if (RandomHelper::genRateByFloat(0.65f)) {
        rewEnergy2 = range(3, e) * m;
        ++energies;
    }
    // The first two energies need only their own draw. Because the check comes before each
    // increment, at most four of the five energies are given.
    for (int32_t* energy : {&rewEnergy3, &rewEnergy4, &rewEnergy5})
        if (RandomHelper::genRateByFloat(0.65f) && energies <= 3) {
            *energy = range(3, e) * m;
            ++energies;
        }
    // Floor indexes above 150 offer a rarity 4 rune, all others rarity 3.
    if (const auto rune = genRewardRune(floor->floorIndex > 150 ? 4 : 3, 1.0f))
        rewRune = rune->runeId;
}

void BattleReward::doFloorReward(int32_t id)
{
    const auto floor = GameInfo::shareInstance()->getGameFloor(id, theWorld().towerType());
    if (!floor)
        return;
    const int32_t m = isDouble ? 2 : 1;
    // Experience is set even when the floor has no rows, in which case it is the only reward.
    rewExp = BattleMath::clamp(static_cast<int64_t>(floor->floorExp) * m);
    if (floor->rewards.empty())
        return;
    if (floor->keyRate > 0 && RandomHelper::genRateByFloat(floor->keyRate))
        rewKey = m;
    std::vector<BattleRewardItem> rows;
    for (const auto& row : floor->rewards) {
        if (!row)
            continue;
        const bool kept = row->rewardType == kCard || row->rewardType == kRecipe || row->rewardType == kRune;
        rows.push_back({row->rewardType, kept ? row->rewardValue : row->rewardValue * m, row->rewardRate});
    }
    if (floor->maxDust >= 1)
        rewDust = range(floor->minDust, floor->maxDust) * m;
    if (floor->maxSoul >= 1)
        rewSoul = range(floor->minSoul, floor->maxSoul) * m;
    // Only rows that can be won take part, so the choice always ends; none wins nothing.
    const auto owned = [&](int32_t referenceId) {
        const auto recipe = referenceId < 6000    ? theWorld().getRuneRecipe(referenceId)
                            : referenceId <= 6999 ? theWorld().getCardRecipe(referenceId)
                                                  : std::nullopt;
        return recipe && recipe->isOwn;
    };
    const auto winnable = [&](const BattleRewardItem& row) {
        // A row is winnable when its rate is positive, unless it is a recipe the world already
        // owns.
        return row.RewardItemRate > 0 && !(row.RewardItemType == kRecipe && owned(row.RewardItemValue));
    };
    bool any = false;
    for (const auto& row : rows)
        any = any || winnable(row);
    if (!any)
        return;
    // Each attempt picks a row uniformly, then tries its rate, and the first winnable row that
    // passes is written in. After kMaxRowDraws failed attempts, nothing more is given.
    for (int attempt = 0; attempt < kMaxRowDraws; ++attempt) {
        const auto& row = rows[platform::RandomSource::shared().next() % rows.size()];
        if (!RandomHelper::genRateByFloat(row.RewardItemRate) || !winnable(row))
            continue;
        doGotItem(row, *this);
        return;
    }
}

void BattleReward::doEndlessReward(int32_t id)
{
    const auto info = GameInfo::shareInstance();
    const auto floor = info->getGameFloor(id);
    if (!floor)
        return;
    const auto monster = info->getGameMonster(floor->monsterId);
    const int32_t m = isDouble ? 2 : 1;
    // Floors at or below endlessMaxFloorId give a fifth of the experience, and newer ones the full
    // amount.
    const int32_t divisor = id > theWorld().endlessMaxFloorId() ? 1 : 5;
    rewExp = BattleMath::clamp(static_cast<int64_t>(floor->floorExp) * m / divisor);
    // n is the id past 100000. Every tenth n can bring a recipe, and every hundredth from 200 on
    // adds crystals.
    const int32_t n = id - 100000;
    const int32_t rarity = monster ? monster->rarity : 0;
    if (n % 10 == 0) {
        if (n >= 200 && n % 100 == 0)
            rewCrystal = 2 * m;
        const auto expected = theWorld().getExpectRecipes();
        if (!expected.empty()) {
            const auto recipe = RandomHelper::getRandomObject(expected);
            if (!recipe.isOwn) {
                // n = 300 with rarity 4 gives 30 / 100 × 0.001 + 0.002 = 0.0023, and the cap holds
                // the chance at 0.01 at most.
                float chance = static_cast<float>(static_cast<double>(n / 10) / 100 * 0.001 + rarity * 0.0005);
                if (chance > 0.01f)
                    chance = 0.01f;
                if (RandomHelper::genRateByFloat(chance))
                    recipeIdentifier = recipe.identifier;
            }
        }
    }
    rewSoul = MonsterGrade::getEndlessToken1(floor->floorIndex) * m;
    rewDust = MonsterGrade::getDust(floor->floorIndex) * m;
    // A floor the world marks as a certain card adds its monster to the endless box and gives the
    // card. Otherwise a rune may drop at an eighth of the usual chance.
    if (theWorld().isMustGotCard(id)) {
        theWorld().addMonsterToEndlessBox(floor->monsterId);
        rewMonsterCard = floor->monsterId;
    } else if (const auto rune = genRewardRune(rarity - 1, 8.0f)) {
        rewRune = rune->runeId;
    }
}
