/*
 * Runs the alchemy workshop. didCreate fills the number tables from literal strings, builds
 * potion, card and rune recipes in that order, and listens for countdown changes. mix spends
 * element energy and dust and starts a GameCountDown under the recipe's cdKey. The countdown's
 * completion, or crystals paid in jumpMix, marks the recipe done, and reward then credits the
 * product. Recipe flags go through BHRecipe, currencies go straight to GameData, and changes reach
 * the screen through the weakly held delegate.
 */
#include "model/alchemy/BHAlchemist.h"

#include "model/GameBase.h"
#include "model/GameCountDown.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/RuneItem.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "model/static/GameTower.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace {
constexpr int32_t fragmentsPerItem = 10;
constexpr int32_t chipsPerToken = 100;
// The fixed countdown keys of the three potion recipes; isMixKey accepts these besides the
// &RecipeMix& prefix.
const char* const potionMixKeys[] = {"PotionMixCountDown", "RebornMixCountDown", "GroupHealMixCountDown"};

// Each comma-separated piece goes through std::stoi, so "6001,50" gives {6001, 50}.
std::vector<int32_t> numbersOf(const std::string& text)
{
    std::vector<int32_t> numbers;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        numbers.push_back(std::stoi(item));
    return numbers;
}

// A table written as comma-separated integers, read as key, value pairs.
std::map<int32_t, int32_t> pairsOf(const std::string& text)
{
    const auto numbers = numbersOf(text);
    std::map<int32_t, int32_t> table;
    // Stops before an unpaired last number, and emplace keeps the first value of a repeated key:
    // "1,2,1,3,5" gives {1:2}.
    for (size_t index = 0; index + 1 < numbers.size(); index += 2)
        table.emplace(numbers[index], numbers[index + 1]);
    return table;
}

// Runes of rarity 4 and above among the ids [first, last], by rarity, keeping id order within one.
std::vector<std::shared_ptr<GameRune>> sortRuneArray(int32_t first, int32_t last)
{
    std::vector<std::shared_ptr<GameRune>> runes;
    auto info = GameInfo::shareInstance();
    for (int32_t runeId = first; runeId <= last; ++runeId)
        if (auto rune = info->getGameRune(runeId); rune && rune->rarity >= 4)
            runes.push_back(rune);
    // Stable, so rarity 4 runes come before rarity 5 ones while each group keeps ascending id
    // order.
    std::stable_sort(runes.begin(), runes.end(), [](const auto& a, const auto& b) { return a->rarity < b->rarity; });
    return runes;
}

bool isMixKey(const std::string& key)
{
    // rfind at position 0 tests only for a prefix, the key form BHRecipe::cdKey gives card and
    // rune recipes.
    if (key.rfind("&RecipeMix&", 0) == 0)
        return true;
    return std::find(std::begin(potionMixKeys), std::end(potionMixKeys), key) != std::end(potionMixKeys);
}

int32_t breakValue(int32_t rarity, const int32_t (&byRarity)[4], int32_t otherwise)
{
    // Rarities 2 to 5 index the table from 0: with {15, 20, 50, 100}, rarity 4 gives 50 and rarity
    // 1 gives otherwise.
    return rarity >= 2 && rarity <= 5 ? byRarity[rarity - 2] : otherwise;
}

void saveGameData() { GameData::shareInstance()->saveObject(false); }

// Breaking asks for no more than is held, pays ten fragments per item (a crystal counting as a
// hundred) and turns exactly what was removed into dust.
bool breakItems(int32_t held, int32_t count, const std::function<int32_t()>& remove,
                const std::function<int32_t(int32_t)>& dustFor)
{
    auto gameData = GameData::shareInstance();
    // Each token counts as 100 chips, summed in 64 bits: 3 tokens and 40 chips make 340.
    const int64_t funds = int64_t(gameData->getChip()) + int64_t(chipsPerToken) * gameData->getToken();
    const int64_t cost = int64_t(count) * fragmentsPerItem;
    // Checked before anything is taken: count 4 costs 40 and is refused when fewer than 4 are
    // held.
    if (count < 1 || count > held || cost > funds)
        return false;
    gameData->addClip(-static_cast<int32_t>(cost));
    // Dust follows what remove reports, not the count asked for.
    const int32_t removed = remove();
    gameData->setDust(gameData->getDust() + dustFor(removed));
    return true;
}
}  // namespace

std::shared_ptr<BHAlchemist> BHAlchemist::shareInstance() { return platform::SharedInstance<BHAlchemist>::get(); }

void BHAlchemist::didCreate()
{
    // The tables must be filled first, because both loaders below read them.
    initVariable();
    // Potion recipes lead the list, then card recipes in monster id order, then runes.
    std::vector<std::shared_ptr<BHRecipe>> list = {BHRecipe::healRecipe(), BHRecipe::starRecipe(), BHRecipe::aoeRecipe()};
    loadMonsterCardRecipe(list);
    loadRuneRecipe(list);
    recipes_ = std::move(list);
    // weak_from_this is empty unless the instance is already held by a shared_ptr, as
    // shareInstance's is.
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(weak_from_this()), "NotifyCountDownChanged",
        [this](const platform::Notification& notification) { onCountDownChanged(notification); });
}

void BHAlchemist::initVariable()
{
    // Each literal is read as key, value pairs: recipeCost maps 6001 to 50 and 6006 to 3000.
    recipeCost = pairsOf("6001,50,6002,200,6003,500,6004,1000,6005,1500,6006,3000");
    recipeTower = pairsOf("6001,2,6002,3,6003,4,6004,5,6005,6,6006,7");
    runeRecipeUnlockPrice = pairsOf("18,30,19,80,20,100,21,100,119,100,120,30,121,80,22,100");
    runeRecipeCost = pairsOf("18,800,19,1800,20,2000,21,2000,119,2000,120,800,121,1800,22,2000");
    specialRuneRecipes = numbersOf("20,21,119");
}

void BHAlchemist::loadMonsterCardRecipe(std::vector<std::shared_ptr<BHRecipe>>& list) const
{
    // One card recipe per recipeCost entry, with that entry's dust as its fixed cost.
    for (const auto& [monsterId, dust] : recipeCost)
        list.push_back(BHRecipe::createCardRecipe(monsterId, dust));
}

void BHAlchemist::loadRuneRecipe(std::vector<std::shared_ptr<BHRecipe>>& list) const
{
    // The two id ranges sort separately, so every rune from 0 to 99 precedes those from 100 up.
    auto runes = sortRuneArray(0, 99);
    auto later = sortRuneArray(100, 199);
    runes.insert(runes.end(), later.begin(), later.end());
    for (const auto& rune : runes) {
        auto recipe = BHRecipe::createRuneRecipe(rune->runeId);
        // Both overrides apply only to listed runes; others keep the rarity values
        // createRuneRecipe set.
        if (auto price = runeRecipeUnlockPrice.find(rune->runeId); price != runeRecipeUnlockPrice.end())
            recipe->unlockPrice = price->second;
        if (auto cost = runeRecipeCost.find(rune->runeId); cost != runeRecipeCost.end())
            recipe->setCostDust(cost->second);
        list.push_back(recipe);
    }
}

bool BHAlchemist::hasNew() const
{
    return std::any_of(recipes_.begin(), recipes_.end(), [](const auto& r) { return r->isNew() || r->isDone(); });
}

void BHAlchemist::tellStateChanged(const std::shared_ptr<BHRecipe>& recipe) const
{
    // The delegate is weak; once the screen is gone the change is dropped silently.
    if (auto listener = delegate())
        listener->onRecipeStateChanged(recipe);
}

bool BHAlchemist::mix(const std::shared_ptr<BHRecipe>& recipe)
{
    // Only an owned recipe with no mix running or waiting to be collected can start one: a second
    // countdown would be paid for and then lost.
    if (!recipe || !recipe->isOwn() || recipe->isMixing() || recipe->isDone())
        return false;
    auto gameData = GameData::shareInstance();
    // All five energies are checked before any is taken, so a shortfall costs nothing.
    const int32_t elements = recipe->elements;
    if (elements >= 1)
        for (int32_t index = 1; index <= 5; ++index)
            if (gameData->getEnergy(index) < elements)
                return false;
    const int32_t dust = recipe->costDust();
    // A zero or negative cost skips both the check and the deduction.
    if (dust >= 1 && gameData->getDust() < dust)
        return false;
    if (elements >= 1)
        for (int32_t index = 1; index <= 5; ++index)
            gameData->addPower(index, -elements);
    if (dust >= 1)
        gameData->setDust(gameData->getDust() - dust);
    const std::string text = platform::format(GameBase::getLocalString("mixCompleted"), {recipe->name});
    GameCountDown::countDown(recipe->cdKey(), recipe->duration, text);
    tellStateChanged(recipe);
    saveGameData();
    return true;
}

bool BHAlchemist::canUnlock(const std::shared_ptr<BHRecipe>& recipe)
{
    // Only card recipes have a tower condition; a null recipe passes too.
    if (!recipe || recipe->type != BHRecipe::cardType)
        return true;
    auto tower = recipeTower.find(recipe->referenceId);
    // Example: 6003 needs tower 4, so a player on tower 3 is refused.
    if (tower == recipeTower.end() || GameData::shareInstance()->getTowerId() >= tower->second)
        return true;
    auto gameTower = GameInfo::shareInstance()->getGameTower(tower->second);
    const std::string towerName = gameTower ? gameTower->getTowerName() : std::string();
    if (auto listener = delegate())
        listener->showMessage(platform::format(GameBase::getLocalString("learnCondition"), {towerName}));
    return false;
}

bool BHAlchemist::buy(const std::shared_ptr<BHRecipe>& recipe)
{
    auto gameData = GameData::shareInstance();
    // The price check comes first, so an owned recipe still returns false when the crystals fall
    // short.
    if (!recipe || gameData->getToken() < recipe->unlockPrice)
        return false;
    // An owned recipe is not charged again but still reports success.
    if (!recipe->isOwn()) {
        gameData->setToken(gameData->getToken() - recipe->unlockPrice);
        unlock(recipe);
    }
    return true;
}

void BHAlchemist::unlock(const std::shared_ptr<BHRecipe>& recipe)
{
    if (!recipe)
        return;
    recipe->setIsOwn(true);
    recipe->setIsNew(true);
    // The shared unlock counter rises on every call, even for a recipe already owned.
    BHShareData::shareInstance()->increaseInteger("UnlockRecipeCount");
    tellStateChanged(recipe);
    saveGameData();
}

bool BHAlchemist::jumpMix(const std::shared_ptr<BHRecipe>& recipe)
{
    // Without a running mix there is nothing to finish: paying would mark a product done for free.
    const double left = getMixProgress(recipe);
    // getMixProgress gives -1 when the recipe has no countdown.
    if (left <= -1)
        return false;
    // One crystal per started hour: 5400 seconds left gives 1.5 + 1, cut to 2.
    const int32_t price = getJumpCrystal(left);
    auto gameData = GameData::shareInstance();
    if (gameData->getToken() < price)
        return false;
    gameData->setToken(gameData->getToken() - price);
    GameCountDown::removeCountDown(recipe->cdKey());
    recipe->done();
    tellStateChanged(recipe);
    saveGameData();
    return true;
}

bool BHAlchemist::reward(const std::shared_ptr<BHRecipe>& recipe)
{
    if (!recipe)
        return true;
    // reward credits only a done recipe, yet the delegate hears of it either way.
    recipe->reward();
    tellStateChanged(recipe);
    return true;
}

void BHAlchemist::clearNewFlag()
{
    for (const auto& recipe : recipes_)
        if (recipe->isNew())
            recipe->setIsNew(false);
}

double BHAlchemist::getMixProgress(const std::shared_ptr<BHRecipe>& recipe) const
{
    auto countDown = recipe ? GameCountDown::getCountDown(recipe->cdKey()) : nullptr;
    // The time left, or -1 for a null recipe or one without a countdown.
    return countDown ? countDown->left() : -1.0;
}

// Truncation toward zero makes any time under an hour cost 1 crystal.
int32_t BHAlchemist::getJumpCrystal(double left) { return static_cast<int32_t>(left / 60 / 60 + 1); }

std::shared_ptr<BHRecipe> BHAlchemist::getRecipe(const std::string& identifier) const
{
    for (const auto& recipe : recipes_)
        if (recipe->identifier == identifier)
            return recipe;
    return nullptr;
}

std::shared_ptr<BHRecipe> BHAlchemist::getRuneRecipe(int32_t runeId) const
{
    for (const auto& recipe : recipes_)
        if (recipe->type == BHRecipe::runeType && recipe->referenceId == runeId)
            return recipe;
    return nullptr;
}

std::shared_ptr<BHRecipe> BHAlchemist::getCardRecipe(int32_t monsterId) const
{
    for (const auto& recipe : recipes_)
        if (recipe->type == BHRecipe::cardType && recipe->referenceId == monsterId)
            return recipe;
    return nullptr;
}

std::shared_ptr<BHRecipe> BHAlchemist::findRecipeWithCDKey(const std::string& key) const
{
    for (const auto& recipe : recipes_)
        if (recipe->cdKey() == key)
            return recipe;
    return nullptr;
}

std::vector<std::shared_ptr<BHRecipe>> BHAlchemist::getTowerRecipes(int32_t towerId) const
{
    std::vector<std::shared_ptr<BHRecipe>> list;
    // Walks recipeTower in monster id order, keeping monsters whose card recipe exists.
    for (const auto& [monsterId, tower] : recipeTower)
        if (tower == towerId)
            if (auto recipe = getCardRecipe(monsterId))
                list.push_back(recipe);
    return list;
}

std::vector<std::shared_ptr<BHRecipe>> BHAlchemist::getExpectRecipes() const
{
    std::vector<std::shared_ptr<BHRecipe>> list;
    for (const auto& recipe : recipes_) {
        // Special runes are left out even when unowned.
        const bool special = std::find(specialRuneRecipes.begin(), specialRuneRecipes.end(), recipe->referenceId) !=
                             specialRuneRecipes.end();
        if (recipe->type == BHRecipe::runeType && !recipe->isOwn() && !special)
            list.push_back(recipe);
    }
    return list;
}

bool BHAlchemist::breakRune(int32_t runeId, int32_t count)
{
    auto stack = GameData::extendInstance()->getGameItem(runeId);
    // A rune with no stack counts as zero held, so any break of it is refused.
    return breakItems(stack ? stack->runeCount : 0, count,
                      [&] { return GameData::extendInstance()->removeRune(runeId, count); },
                      [&](int32_t removed) { return getRuneBreakDust(runeId, removed); });
}

bool BHAlchemist::breakCard(int32_t monsterId, int32_t count)
{
    auto card = GameData::shareInstance()->getMonsterCard(monsterId);
    // The card's star count is what gets broken; no card means zero stars.
    return breakItems(card ? card->star : 0, count,
                      [&] { return GameData::extendInstance()->removeMonsterCardStar(monsterId, count); },
                      [&](int32_t removed) { return getCardBreakDust(monsterId, removed); });
}

int32_t BHAlchemist::getRuneBreakDust(int32_t runeId, int32_t count) const
{
    static constexpr int32_t perRune[] = {15, 20, 50, 100};
    auto rune = GameInfo::shareInstance()->getGameRune(runeId);
    // Rarity 2 to 5 gives 15, 20, 50 or 100 dust per rune; anything else gives 10.
    return count * breakValue(rune ? rune->rarity : 0, perRune, 10);
}

int32_t BHAlchemist::getCardBreakDust(int32_t monsterId, int32_t count) const
{
    static constexpr int32_t perStar[] = {10, 20, 50, 100};
    // Card recipe monsters return a fifth of their mix cost per star: 6002 costs 200, so 3 stars
    // give 120.
    if (auto cost = recipeCost.find(monsterId); cost != recipeCost.end())
        return count * (cost->second / 5);
    // Otherwise ids below 4 give 1 per star, and the rest give 10, 20, 50 or 100 for rarity 2 to
    // 5, else 2.
    if (monsterId < 4)
        return count;
    auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    return count * breakValue(monster ? monster->rarity : 0, perStar, 2);
}

void BHAlchemist::onCountDownChanged(const platform::Notification& notification)
{
    auto countDown = std::static_pointer_cast<GameCountDown>(notification.object);
    if (!countDown || !isMixKey(countDown->key()))
        return;
    auto recipe = findRecipeWithCDKey(countDown->key());
    if (!recipe)
        return;
    if (countDown->isCompleted()) {
        recipe->done();
        tellStateChanged(recipe);
        // The countdown is forgotten right after this announcement: the finished mix must be
        // stored now, or a crash before the next save would lose the product.
        saveGameData();
    } else if (auto listener = delegate()) {
        // Running mixes report the time left for the screen's progress display.
        listener->onMixProgressChanged(recipe, countDown->left());
    }
}
