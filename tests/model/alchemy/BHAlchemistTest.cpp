/*
 * Exercises the alchemy workshop through its shared instance. The tests cover the recipe catalogue
 * and prices, learning recipes with tokens, mixing them against dust or elemental energy on named
 * countdowns, finishing early with crystals, collecting products, and breaking runes and cards
 * into dust. Each test starts from the fixture's fresh game, with a recording delegate capturing
 * state changes, progress and messages. Time is moved with advanceSeconds. restartGame reacquires
 * every instance over the saved data, so a test can check what persists across a restart.
 */
#include "model/GameCountDown.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/RuneItem.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/static/GameTower.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

namespace {

// Delegate that only records what the workshop reports: changed recipe identifiers, remaining
// seconds of a mix, and message texts. Tests then assert on these in order.
class RecordingAlchemyScreen : public BHAlchemistDelegate {
public:
    void onRecipeStateChanged(const std::shared_ptr<BHRecipe>& recipe) override { changed.push_back(recipe->identifier); }
    void onMixProgressChanged(const std::shared_ptr<BHRecipe>&, double left) override { progress.push_back(left); }
    void showMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> changed;
    std::vector<double> progress;
    std::vector<std::string> messages;
};

class BHAlchemistTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // start runs after the base setup, so the instances are fetched from the freshly prepared
        // game.
        start();
    }
    // Opens the game as a start would: countdowns, the player, the workshop and its screen.
    void start()
    {
        // Countdowns load first, so the restart tests can rely on saved mix countdowns being back
        // before the workshop is queried.
        GameCountDown::load();
        gameData = GameData::shareInstance();
        alchemist = BHAlchemist::shareInstance();
        screen = std::make_shared<RecordingAlchemyScreen>();
        alchemist->setDelegate(screen);
    }
    void restartGame()
    {
        // start reacquires the player and workshop and attaches a new screen, so a recipe pointer
        // held from before the restart must be fetched again.
        restartKeepingData();
        start();
    }
    // advance takes milliseconds.
    void advanceSeconds(int64_t seconds) { advance(seconds * 1000); }
    void holdRunes(int32_t runeId, int32_t count)
    {
        // Each gotRune call adds one rune, so the stack grows by count.
        for (int32_t index = 0; index < count; ++index)
            GameData::extendInstance()->gotRune(runeId);
    }
    int32_t runesHeld(int32_t runeId)
    {
        auto stack = GameData::extendInstance()->getGameItem(runeId);
        // A rune never held has no stack, so zero is reported.
        return stack ? stack->runeCount : 0;
    }
    void fillEnergies(int32_t amount)
    {
        // Elements are numbered 1 to 5. Adding the difference sets each energy to exactly amount:
        // with 3 held and amount 5 it adds 2, with 8 held it adds -3.
        for (int32_t element = 1; element <= 5; ++element)
            gameData->addPower(element, amount - gameData->getEnergy(element));
    }

    std::shared_ptr<GameData> gameData;
    std::shared_ptr<BHAlchemist> alchemist;
    std::shared_ptr<RecordingAlchemyScreen> screen;
};

TEST_F(BHAlchemistTest, RecipesComeAsPotionsThenCardsThenRunesByRarity)
{
    std::vector<std::string> identifiers;
    for (const auto& recipe : alchemist->recipes())
        identifiers.push_back(recipe->identifier);
    // Three potions come first, then the six cards in id order, then the 20 runes in their rarity
    // groups, which is why rune120 sits between rune114 and rune115.
    const std::vector<std::string> expected = {
        "product2", "product5", "product6", "card6001", "card6002", "card6003", "card6004", "card6005", "card6006",
        "rune15", "rune16", "rune17", "rune18", "rune19", "rune20", "rune21", "rune22",
        "rune110", "rune111", "rune112", "rune113", "rune114", "rune120",
        "rune115", "rune116", "rune117", "rune118", "rune119", "rune121"};
    EXPECT_EQ(identifiers, expected);

    struct Case {
        const char* identifier;
        int32_t unlockPrice;
        int32_t costDust;
        double duration;
        const char* cdKey;
    };
    // Potions cost nothing to learn or mix in dust and use fixed countdown keys. Every other
    // recipe's key is "&RecipeMix&" followed by its identifier.
    for (const Case& c : {Case{"product2", 0, 0, 600, "PotionMixCountDown"},
                          Case{"product5", 0, 0, 1800, "RebornMixCountDown"},
                          Case{"product6", 0, 0, 3600, "GroupHealMixCountDown"},
                          Case{"card6001", 10, 50, 10, "&RecipeMix&card6001"},
                          Case{"card6003", 10, 500, 1800, "&RecipeMix&card6003"},
                          Case{"card6004", 20, 1000, 3600, "&RecipeMix&card6004"},
                          Case{"rune15", 20, 500, 3600, "&RecipeMix&rune15"},
                          Case{"rune18", 30, 800, 3600, "&RecipeMix&rune18"},
                          Case{"rune119", 100, 2000, 7200, "&RecipeMix&rune119"}}) {
        SCOPED_TRACE(c.identifier);
        auto recipe = alchemist->getRecipe(c.identifier);
        ASSERT_TRUE(recipe);
        EXPECT_EQ(recipe->unlockPrice, c.unlockPrice);
        EXPECT_EQ(recipe->costDust(), c.costDust);
        EXPECT_DOUBLE_EQ(recipe->duration, c.duration);
        EXPECT_EQ(recipe->cdKey(), c.cdKey);
    }
    // The elements field is separate from the dust cost: product5 costs 0 dust but lists 10.
    EXPECT_EQ(alchemist->getRecipe("product5")->elements, 10);
    EXPECT_EQ(alchemist->getRuneRecipe(18), alchemist->getRecipe("rune18"));
    EXPECT_EQ(alchemist->getCardRecipe(6004), alchemist->getRecipe("card6004"));
    // Lookups are typed, so a card id asked as a rune finds nothing.
    EXPECT_FALSE(alchemist->getRuneRecipe(6004));
    EXPECT_EQ(BHRecipe::healRecipe(), alchemist->getRecipe("product2"));
}

TEST_F(BHAlchemistTest, ANewGameOwnsOnlyThePotions)
{
    // recipeStates starts null or empty, yet potions report owned, so potion ownership comes from
    // the recipe type rather than saved flags.
    EXPECT_TRUE(gameData->recipeStates.is_null() || gameData->recipeStates.empty());
    for (const auto& recipe : alchemist->recipes()) {
        SCOPED_TRACE(recipe->identifier);
        EXPECT_EQ(recipe->isOwn(), recipe->type == BHRecipe::potionType);
        EXPECT_FALSE(recipe->isNew());
        EXPECT_FALSE(recipe->isDone());
        EXPECT_FALSE(recipe->isMixing());
    }
    EXPECT_FALSE(alchemist->hasNew());
}

TEST_F(BHAlchemistTest, LearningACardRecipeWaitsForItsTower)
{
    auto recipe = alchemist->getCardRecipe(6003);
    gameData->setTowerId(3);
    // At tower 3, card6002 can be learned but card6003 cannot. The refusal sends exactly one
    // message, which names tower 4.
    EXPECT_TRUE(alchemist->canUnlock(alchemist->getCardRecipe(6002)));
    EXPECT_FALSE(alchemist->canUnlock(recipe));
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_NE(screen->messages[0].find(GameInfo::shareInstance()->getGameTower(4)->getTowerName()), std::string::npos);
    // This rune recipe passes the check at the same tower.
    EXPECT_TRUE(alchemist->canUnlock(alchemist->getRuneRecipe(18)));

    gameData->setToken(9);
    // The price is 10. With 9 tokens the buy fails and ownership stays unset. With 25 it succeeds
    // and leaves 15.
    EXPECT_FALSE(alchemist->buy(recipe));
    EXPECT_FALSE(recipe->isOwn());
    gameData->setToken(25);
    EXPECT_TRUE(alchemist->buy(recipe));
    EXPECT_EQ(gameData->getToken(), 15);
    EXPECT_TRUE(recipe->isOwn());
    EXPECT_TRUE(recipe->isNew());
    EXPECT_TRUE(alchemist->hasNew());
    // A successful purchase also increments the shared UnlockRecipeCount and writes the
    // card6003Own flag into recipeStates.
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("UnlockRecipeCount"), 1);
    EXPECT_EQ(gameData->recipeStates["card6003Own"], true);

    // Buying what is owned charges nothing, and still needs the price in hand.
    gameData->setToken(10);
    EXPECT_TRUE(alchemist->buy(recipe));
    EXPECT_EQ(gameData->getToken(), 10);
    gameData->setToken(9);
    EXPECT_FALSE(alchemist->buy(recipe));

    // With no other recipe marked new, clearing the flag turns hasNew false.
    alchemist->clearNewFlag();
    EXPECT_FALSE(recipe->isNew());
    EXPECT_FALSE(alchemist->hasNew());

    // Learning is saved at once.
    restartGame();
    EXPECT_TRUE(alchemist->getCardRecipe(6003)->isOwn());
}

TEST_F(BHAlchemistTest, ACardRecipeFromLearningToCollecting)
{
    auto recipe = alchemist->getCardRecipe(6001);
    gameData->setTowerId(2);
    ASSERT_TRUE(alchemist->canUnlock(recipe));
    ASSERT_TRUE(alchemist->buy(recipe));

    // card6001 costs 50 dust. With 49 the mix is refused and nothing starts. With 50 it starts and
    // leaves 0.
    gameData->setDust(49);
    EXPECT_FALSE(alchemist->mix(recipe));
    EXPECT_FALSE(recipe->isMixing());
    gameData->setDust(50);
    ASSERT_TRUE(alchemist->mix(recipe));
    EXPECT_EQ(gameData->getDust(), 0);
    EXPECT_TRUE(recipe->isMixing());
    EXPECT_FALSE(alchemist->mix(recipe));  // one mix at a time

    // The duration is 10 s, so after 4 s the last reported remaining time is about 6. The
    // tolerance covers tick granularity.
    advanceSeconds(4);
    ASSERT_FALSE(screen->progress.empty());
    EXPECT_NEAR(screen->progress.back(), 6.0, 0.25);

    // 11 s in all passes the 10 s duration. The recipe turns done, and a done recipe also counts
    // as new.
    advanceSeconds(7);
    EXPECT_TRUE(recipe->isDone());
    EXPECT_FALSE(recipe->isMixing());
    EXPECT_TRUE(alchemist->hasNew());
    EXPECT_FALSE(alchemist->mix(recipe));  // the product waits to be collected

    // The finished mix survives a crash right after its countdown ended.
    restartGame();
    recipe = alchemist->getCardRecipe(6001);
    EXPECT_TRUE(recipe->isDone());

    // The star count before collecting is kept to check that collecting does not lower it.
    const int32_t starsBefore = gameData->getMonsterCard(6001)->star;
    // reward marks the card collected, clears done and increments AlchemistCount. A second reward
    // still returns true but changes neither the stars nor the count.
    EXPECT_TRUE(alchemist->reward(recipe));
    auto card = gameData->getMonsterCard(6001);
    EXPECT_EQ(card->MonsterCardState, MonsterCard::stateCollected);
    EXPECT_FALSE(recipe->isDone());
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("AlchemistCount"), 1);
    // Collecting what is not finished credits nothing.
    EXPECT_TRUE(alchemist->reward(recipe));
    EXPECT_EQ(gameData->getMonsterCard(6001)->star, card->star);
    EXPECT_GE(card->star, starsBefore);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("AlchemistCount"), 1);

    // With its card collected the recipe costs a third.
    EXPECT_EQ(recipe->costDust(), 16);
}

TEST_F(BHAlchemistTest, APotionMixPaysEnergiesOnly)
{
    auto recipe = BHRecipe::healRecipe();
    // The heal recipe needs 5 of each of the five energies. One short on element 3 is refused.
    // Once refilled, the mix drains all five to 0 and leaves dust untouched.
    fillEnergies(5);
    gameData->addPower(3, -1);
    EXPECT_FALSE(alchemist->mix(recipe));
    gameData->addPower(3, 1);
    gameData->setDust(7);
    ASSERT_TRUE(alchemist->mix(recipe));
    for (int32_t element = 1; element <= 5; ++element)
        EXPECT_EQ(gameData->getEnergy(element), 0);
    EXPECT_EQ(gameData->getDust(), 7);
    // 601 s passes the 600 s duration, so collecting adds exactly one potion.
    advanceSeconds(601);
    const int32_t potions = gameData->getPotion();
    alchemist->reward(recipe);
    EXPECT_EQ(gameData->getPotion(), potions + 1);
}

TEST_F(BHAlchemistTest, MixingNeedsAnOwnedRecipe)
{
    gameData->setDust(5000);
    auto rune = alchemist->getRuneRecipe(18);
    // For an unowned recipe, mix fails before charging dust or creating its countdown.
    EXPECT_FALSE(alchemist->mix(rune));
    EXPECT_EQ(gameData->getDust(), 5000);
    EXPECT_FALSE(GameCountDown::getCountDown(rune->cdKey()));
}

TEST_F(BHAlchemistTest, FinishingEarlyCostsACrystalPerHourLeft)
{
    struct Case {
        double left;
        int32_t price;
    };
    // The price is one crystal plus one per whole hour left: 3599 s gives 1, 3600 s gives 2 and
    // 7200 s gives 3. A negative time, as reported with no mix running, costs 0.
    for (const Case& c : {Case{0.5, 1}, Case{3599, 1}, Case{3600, 2}, Case{7199, 2}, Case{7200, 3}, Case{-1, 0}})
        EXPECT_EQ(BHAlchemist::getJumpCrystal(c.left), c.price) << c.left;

    auto recipe = alchemist->getRuneRecipe(15);  // 3600 s
    gameData->setToken(100);
    // jumpMix with nothing mixing fails and charges nothing.
    EXPECT_FALSE(alchemist->jumpMix(recipe));  // nothing is mixing
    EXPECT_EQ(gameData->getToken(), 100);
    EXPECT_FALSE(recipe->isDone());

    // unlock makes the recipe owned so it can be mixed.
    alchemist->unlock(recipe);
    gameData->setDust(500);
    ASSERT_TRUE(alchemist->mix(recipe));
    advanceSeconds(1);
    // After 1 s of 3600, 3599 s remain, which is priced at 1 crystal.
    EXPECT_EQ(alchemist->getJumpCrystal(alchemist->getMixProgress(recipe)), 1);
    gameData->setToken(0);
    // With 0 tokens the jump is refused and the mix keeps running.
    EXPECT_FALSE(alchemist->jumpMix(recipe));
    EXPECT_TRUE(recipe->isMixing());
    gameData->setToken(3);
    // With 3 tokens the jump costs 1, finishes the mix at once and removes its countdown.
    // getMixProgress then reports -1 for no running mix.
    ASSERT_TRUE(alchemist->jumpMix(recipe));
    EXPECT_EQ(gameData->getToken(), 2);
    EXPECT_TRUE(recipe->isDone());
    EXPECT_FALSE(GameCountDown::getCountDown(recipe->cdKey()));
    EXPECT_DOUBLE_EQ(alchemist->getMixProgress(recipe), -1.0);

    const int32_t held = runesHeld(15);
    alchemist->reward(recipe);
    EXPECT_EQ(runesHeld(15), held + 1);
}

TEST_F(BHAlchemistTest, BreakingPaysFragmentsAndGivesDustForWhatWasRemoved)
{
    // Three runes of rarity 2 cost 10 fragments each, 30 in all, and return 15 dust each, 45 in
    // all.
    holdRunes(5, 3);  // rarity 2
    gameData->setChip(30);
    gameData->setToken(0);
    ASSERT_TRUE(alchemist->breakRune(5, 3));
    EXPECT_EQ(gameData->getChip(), 0);
    EXPECT_EQ(gameData->getDust(), 45);
    EXPECT_EQ(runesHeld(5), 0);

    // Asking for more than is held changes nothing.
    holdRunes(5, 2);
    gameData->setChip(50);
    // Three refusals are checked: more than held, a zero count, and a rune not held. None of them
    // touches runes, fragments or dust.
    EXPECT_FALSE(alchemist->breakRune(5, 3));
    EXPECT_FALSE(alchemist->breakRune(5, 0));
    EXPECT_FALSE(alchemist->breakRune(7, 1));
    EXPECT_EQ(runesHeld(5), 2);
    EXPECT_EQ(gameData->getChip(), 50);
    EXPECT_EQ(gameData->getDust(), 45);

    // A crystal counts as a hundred fragments.
    gameData->setChip(5);
    gameData->setToken(1);
    ASSERT_TRUE(alchemist->breakRune(5, 1));
    EXPECT_EQ(gameData->getToken(), 0);
    EXPECT_EQ(gameData->getChip(), 95);
    gameData->setChip(5);
    EXPECT_FALSE(alchemist->breakRune(5, 1));

    auto card = gameData->getMonsterCard(6004);
    ASSERT_TRUE(card);
    // Breaking two stars of card6004 with 20 fragments gives 400 dust, 200 a star. The card is
    // left at zero stars, so a further break of one fails.
    card->star = 2;
    gameData->setChip(20);
    gameData->setDust(0);
    ASSERT_TRUE(alchemist->breakCard(6004, 2));
    EXPECT_EQ(gameData->getDust(), 400);
    EXPECT_EQ(card->star, 0);
    EXPECT_FALSE(alchemist->breakCard(6004, 1));
}

TEST_F(BHAlchemistTest, BreakDustFollowsRarity)
{
    struct Case {
        bool rune;
        int32_t id;
        int32_t count;
        int32_t dust;
    };
    // Dust is a per-unit amount times count: rune 5 gives 45 for 3 (15 each) and rune 19 gives 200
    // for 2. Card ids outside 6001–6006 also yield dust, such as card 2 at 1 each.
    for (const Case& c : {Case{true, 1, 2, 20}, Case{true, 5, 3, 45}, Case{true, 10, 1, 20}, Case{true, 15, 1, 50},
                          Case{true, 19, 2, 200}, Case{false, 6001, 1, 10}, Case{false, 6006, 1, 600},
                          Case{false, 2, 3, 3}, Case{false, 4, 1, 2}, Case{false, 88, 1, 100}}) {
        SCOPED_TRACE(c.id);
        const int32_t dust = c.rune ? alchemist->getRuneBreakDust(c.id, c.count) : alchemist->getCardBreakDust(c.id, c.count);
        EXPECT_EQ(dust, c.dust);
    }
}

TEST_F(BHAlchemistTest, RecipesAsRewards)
{
    // Tower 1 rewards no recipe. Tower 4 rewards exactly card6003.
    EXPECT_TRUE(alchemist->getTowerRecipes(1).empty());
    ASSERT_EQ(alchemist->getTowerRecipes(4).size(), 1u);
    EXPECT_EQ(alchemist->getTowerRecipes(4)[0]->identifier, "card6003");

    alchemist->unlock(alchemist->getRuneRecipe(15));
    // Expected recipes are the rune recipes still unowned, excluding 20, 21 and 119. The 20 rune
    // recipes minus the owned rune15 and those three leave 16.
    for (const auto& recipe : alchemist->getExpectRecipes()) {
        EXPECT_EQ(recipe->type, BHRecipe::runeType);
        EXPECT_FALSE(recipe->isOwn());
        EXPECT_NE(recipe->referenceId, 15);
        for (int32_t special : {20, 21, 119})
            EXPECT_NE(recipe->referenceId, special);
    }
    EXPECT_EQ(alchemist->getExpectRecipes().size(), 20u - 1u - 3u);
}

TEST_F(BHAlchemistTest, RuneDescriptionsAreOneLineUnlessTheyGrantASkill)
{
    auto plain = GameInfo::shareInstance()->getGameRune(15);
    // A rune that grants no skill gets its description with a trailing space appended. One that
    // grants a skill keeps its description and name as they are.
    EXPECT_EQ(alchemist->getRuneRecipe(15)->desc, plain->getRuneDesc() + " ");
    auto granting = GameInfo::shareInstance()->getGameRune(18);
    EXPECT_EQ(alchemist->getRuneRecipe(18)->desc, granting->getRuneDesc());
    EXPECT_EQ(alchemist->getRuneRecipe(18)->name, granting->getRuneName());
}

}  // namespace
