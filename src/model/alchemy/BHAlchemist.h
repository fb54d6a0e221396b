#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/alchemy/BHRecipe.h"

namespace platform {
struct Notification;
}

// The alchemy screen, told of the workshop's changes.
class BHAlchemistDelegate {
public:
    virtual ~BHAlchemistDelegate() = default;
    virtual void onRecipeStateChanged(const std::shared_ptr<BHRecipe>& recipe) = 0;
    virtual void onMixProgressChanged(const std::shared_ptr<BHRecipe>& recipe, double left) = 0;
    virtual void showMessage(const std::string& text) = 0;
};

// The alchemy workshop: the list of recipes and the rules of learning, mixing on persistent
// countdowns, finishing early for crystals, collecting, and breaking runes and card stars into
// dust. It keeps no state of its own: the flags live in GameData, a running mix is a countdown.
class BHAlchemist : public std::enable_shared_from_this<BHAlchemist> {
public:
    static std::shared_ptr<BHAlchemist> shareInstance();
    // Builds the tables and the recipes and follows the mix countdowns.
    void didCreate();

    std::map<int32_t, int32_t> recipeCost;            // monster -> dust per mix of its card recipe
    std::map<int32_t, int32_t> recipeTower;           // monster -> tower to reach before learning it
    std::map<int32_t, int32_t> runeRecipeUnlockPrice; // rune -> crystals replacing the rarity price
    std::map<int32_t, int32_t> runeRecipeCost;        // rune -> dust replacing the rarity cost
    std::vector<int32_t> specialRuneRecipes;          // runes given only by the rewards that name them

    const std::vector<std::shared_ptr<BHRecipe>>& recipes() const { return recipes_; }
    void setRecipes(std::vector<std::shared_ptr<BHRecipe>> recipes) { recipes_ = std::move(recipes); }
    std::shared_ptr<BHAlchemistDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<BHAlchemistDelegate>& delegate) { delegate_ = delegate; }
    bool hasNew() const;

    bool mix(const std::shared_ptr<BHRecipe>& recipe);
    bool canUnlock(const std::shared_ptr<BHRecipe>& recipe);
    bool buy(const std::shared_ptr<BHRecipe>& recipe);
    void unlock(const std::shared_ptr<BHRecipe>& recipe);
    bool jumpMix(const std::shared_ptr<BHRecipe>& recipe);
    bool reward(const std::shared_ptr<BHRecipe>& recipe);
    void clearNewFlag();
    double getMixProgress(const std::shared_ptr<BHRecipe>& recipe) const;
    static int32_t getJumpCrystal(double left);

    std::shared_ptr<BHRecipe> getRecipe(const std::string& identifier) const;
    std::shared_ptr<BHRecipe> getRuneRecipe(int32_t runeId) const;
    std::shared_ptr<BHRecipe> getCardRecipe(int32_t monsterId) const;
    std::vector<std::shared_ptr<BHRecipe>> getTowerRecipes(int32_t towerId) const;
    std::vector<std::shared_ptr<BHRecipe>> getExpectRecipes() const;

    bool breakRune(int32_t runeId, int32_t count);
    bool breakCard(int32_t monsterId, int32_t count);
    int32_t getRuneBreakDust(int32_t runeId, int32_t count) const;
    int32_t getCardBreakDust(int32_t monsterId, int32_t count) const;

    void onCountDownChanged(const platform::Notification& notification);

private:
    void initVariable();
    void loadMonsterCardRecipe(std::vector<std::shared_ptr<BHRecipe>>& list) const;
    void loadRuneRecipe(std::vector<std::shared_ptr<BHRecipe>>& list) const;
    std::shared_ptr<BHRecipe> findRecipeWithCDKey(const std::string& key) const;
    void tellStateChanged(const std::shared_ptr<BHRecipe>& recipe) const;

    std::vector<std::shared_ptr<BHRecipe>> recipes_;
    std::weak_ptr<BHAlchemistDelegate> delegate_;
};
