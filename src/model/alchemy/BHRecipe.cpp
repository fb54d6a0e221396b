/*
 * Builds the lab's recipes and keeps the player's flags for them. The three potion recipes are
 * made once in a shared instance. Rune and card recipes take their name, dust cost, duration and
 * unlock price from the static game data by rarity, and card dust can be overridden by the caller.
 * Owned, new and done flags are JSON values in GameData recipeStates, keyed by identifier plus a
 * suffix. A mix is running while a countdown under cdKey exists, and reward turns a done flag into
 * the product.
 */
#include "model/alchemy/BHRecipe.h"

#include "model/GameBase.h"
#include "model/GameCountDown.h"
#include "model/monster/MonsterCard.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

namespace {
// Formats that take the identifier: card6001 gets card6001Own, card6001IsNew and card6001IsDone.
constexpr const char* ownSuffix = "%@Own";
constexpr const char* newSuffix = "%@IsNew";
constexpr const char* doneSuffix = "%@IsDone";
// Must match the prefix BHAlchemist's isMixKey checks, or finished rune and card mixes go
// unnoticed.
constexpr const char* mixKeyPrefix = "&RecipeMix&";

// The shared potion recipes, made once per world.
struct PotionRecipes {
    // Identifier, product type, energy per element and seconds: the heal potion takes 5 of each
    // energy for 600 seconds.
    std::shared_ptr<BHRecipe> heal = BHRecipe::createPotionRecipe("product2", 2, 5, 600);
    std::shared_ptr<BHRecipe> star = BHRecipe::createPotionRecipe("product5", 5, 10, 1800);
    std::shared_ptr<BHRecipe> aoe = BHRecipe::createPotionRecipe("product6", 6, 15, 3600);
};

std::shared_ptr<PotionRecipes> potions() { return platform::SharedInstance<PotionRecipes>::get(); }

// Crystals to unlock a rune or card recipe by the rarity of its product; none above rarity 5.
int32_t unlockPriceOf(int32_t rarity)
{
    // A missing product counts as rarity 0 and so costs 10; rarities above 5 cost nothing.
    if (rarity < 4)
        return 10;
    if (rarity == 4)
        return 20;
    if (rarity == 5)
        return 50;
    return 0;
}

void postNewInfo(const std::shared_ptr<BHRecipe>& recipe)
{
    platform::NotificationCenter::defaultCenter().post("NotifyAlchemistNewInfo", recipe);
}
}  // namespace

std::shared_ptr<BHRecipe> BHRecipe::healRecipe() { return potions()->heal; }
std::shared_ptr<BHRecipe> BHRecipe::starRecipe() { return potions()->star; }
std::shared_ptr<BHRecipe> BHRecipe::aoeRecipe() { return potions()->aoe; }

std::shared_ptr<BHRecipe> BHRecipe::createPotionRecipe(const std::string& identifier, int64_t productType,
                                                       int32_t elements, double duration)
{
    auto recipe = std::make_shared<BHRecipe>();
    recipe->type = potionType;
    recipe->identifier = identifier;
    // Name and description come from localized keys built on the product type, such as
    // productName2 for the heal potion.
    recipe->name = GameBase::getLocalString(platform::format("productName%d", {productType}));
    recipe->desc = GameBase::getLocalString(platform::format("productDescription%d", {productType}));
    recipe->elements = elements;
    recipe->duration = duration;
    return recipe;
}

std::shared_ptr<BHRecipe> BHRecipe::createRuneRecipe(int32_t runeId)
{
    auto recipe = std::make_shared<BHRecipe>();
    recipe->type = runeType;
    recipe->identifier = platform::format("rune%d", {runeId});
    recipe->referenceId = runeId;
    // Without rune data the recipe keeps zero cost, duration and price.
    if (auto rune = GameInfo::shareInstance()->getGameRune(runeId)) {
        recipe->name = rune->getRuneName();
        recipe->desc = rebuildRuneDesc(*rune);
        recipe->costDust_ = getRarityCost(rune->rarity);
        recipe->duration = getRarityDuration(rune->rarity);
        recipe->unlockPrice = unlockPriceOf(rune->rarity);
    }
    return recipe;
}

std::shared_ptr<BHRecipe> BHRecipe::createCardRecipe(int32_t monsterId, int32_t dust)
{
    auto recipe = std::make_shared<BHRecipe>();
    recipe->type = cardType;
    recipe->identifier = platform::format("card%d", {monsterId});
    recipe->referenceId = monsterId;
    auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    const int32_t rarity = monster ? monster->rarity : 0;
    if (monster)
        recipe->name = platform::format("%@%@", {monster->getMonsterName(), GameBase::getLocalString("recipeLabel")});
    // A negative dust argument falls back to the rarity cost.
    recipe->costDust_ = dust >= 0 ? dust : getRarityCost(rarity);
    // The first card recipe is the quick one the player learns the lab with.
    recipe->duration = monsterId == 6001 ? 10.0 : getRarityDuration(rarity);
    recipe->unlockPrice = unlockPriceOf(rarity);
    return recipe;
}

int32_t BHRecipe::getRarityCost(int32_t rarity)
{
    static constexpr int32_t costs[] = {100, 100, 100, 500, 1500};
    // Rarities 1 to 5 index from 0: rarity 4 costs 500; any other rarity costs 0.
    return rarity >= 1 && rarity <= 5 ? costs[rarity - 1] : 0;
}

double BHRecipe::getRarityDuration(int32_t rarity)
{
    static constexpr double durations[] = {600, 1200, 1800, 3600, 7200};
    return rarity >= 1 && rarity <= 5 ? durations[rarity - 1] : 0.0;
}

std::string BHRecipe::rebuildRuneDesc(const GameRune& rune)
{
    const std::string text = rune.getRuneDesc();
    std::vector<std::string> lines;
    // Splits on CRLF and keeps empty pieces: "a\r\nb\r\nc" gives a, b, c.
    for (size_t start = 0;;) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    std::string result;
    // Without an added ability every line joins with a trailing space: a, b, c becomes "a b c ".
    if (rune.addAbility.empty()) {
        for (const auto& line : lines)
            result += line + " ";
        return result;
    }
    // A one-line text with an added ability is returned unchanged.
    if (lines.size() < 2)
        return text;
    for (size_t index = 0; index + 1 < lines.size(); ++index)
        result += lines[index] + " ";
    // Otherwise only the last line stays on its own: "a b \r\nc".
    return result + "\r\n" + lines.back();
}

int32_t BHRecipe::costDust() const
{
    if (type == cardType) {
        auto card = GameData::shareInstance()->getMonsterCard(referenceId);
        if (card && card->MonsterCardState == MonsterCard::stateCollected)
            return costDust_ / 3;
    }
    return costDust_;
}

bool BHRecipe::flag(const char* suffix) const
{
    const Json value = getState(platform::format(suffix, {identifier}));
    // A stored true or any nonzero number reads as set; null, missing or other types read as
    // unset.
    return value.is_boolean() ? value.get<bool>() : (value.is_number() && value.get<double>() != 0);
}

void BHRecipe::setFlag(const char* suffix, bool value) { setState(platform::format(suffix, {identifier}), value); }

// Potions are always owned and never new, whatever is stored.
bool BHRecipe::isOwn() const { return type == potionType || flag(ownSuffix); }

void BHRecipe::setIsOwn(bool own) { setFlag(ownSuffix, own); }

bool BHRecipe::isNew() const { return type != potionType && flag(newSuffix); }

void BHRecipe::setIsNew(bool isNew)
{
    setFlag(newSuffix, isNew);
    // Only setting the flag posts; clearing it is silent.
    if (isNew)
        postNewInfo(shared_from_this());
}

bool BHRecipe::isDone() const { return flag(doneSuffix); }

bool BHRecipe::isMixing() const
{
    auto countDown = GameCountDown::getCountDown(cdKey());
    // A time left above -1 counts as running; no countdown means no mix.
    return countDown && countDown->left() > -1;
}

std::string BHRecipe::cdKey() const
{
    if (type == potionType) {
        // Potions use fixed keys; any potion identifier other than product2 or product5 maps to
        // the group-heal key.
        if (identifier == "product2")
            return "PotionMixCountDown";
        if (identifier == "product5")
            return "RebornMixCountDown";
        return "GroupHealMixCountDown";
    }
    return platform::format("%@%@", {mixKeyPrefix, identifier});
}

void BHRecipe::done()
{
    setFlag(doneSuffix, true);
    postNewInfo(shared_from_this());
}

void BHRecipe::reward()
{
    // A recipe that is not done is left alone, so a second call cannot pay twice.
    if (!isDone())
        return;
    auto gameData = GameData::shareInstance();
    if (type == potionType) {
        const std::string key = cdKey();
        if (key == "PotionMixCountDown")
            gameData->setPotion(gameData->getPotion() + 1);
        else if (key == "RebornMixCountDown")
            gameData->setPotion1(gameData->getPotion1() + 1);
        else
            gameData->setPotion2(gameData->getPotion2() + 1);
    } else if (type == runeType) {
        GameData::extendInstance()->gotRune(referenceId);
    } else if (type == cardType) {
        gameData->addMonsterCard(referenceId);
    }
    // The flag is cleared and counted for any done recipe, even of a type that credited nothing
    // above.
    setFlag(doneSuffix, false);
    GameAnalytics::shareInstance()->mixRecipe(identifier);
    BHShareData::shareInstance()->increaseInteger("AlchemistCount");
}

Json BHRecipe::getState(const std::string& key) const
{
    const Json& states = GameData::shareInstance()->recipeStates;
    // A recipeStates that is not an object reads as no flags.
    if (!states.is_object())
        return nullptr;
    auto found = states.find(key);
    return found == states.end() ? Json() : *found;
}

void BHRecipe::setState(const std::string& key, const Json& value)
{
    auto gameData = GameData::shareInstance();
    // Any non-object value is replaced by an empty object before writing, dropping what was there.
    if (!gameData->recipeStates.is_object())
        gameData->recipeStates = Json::object();
    gameData->recipeStates[key] = value;
}
