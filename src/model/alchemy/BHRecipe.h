#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/JsonFwd.h"

class GameRune;

// One recipe of the alchemy lab: what a mix makes (a potion, a rune or a monster card), what it
// costs and how long it takes. Recipes are rebuilt at every start; the player's flags for them
// (owned, new, finished) live in GameData recipeStates, and a running mix is a persistent countdown
// under `cdKey`.
class BHRecipe : public std::enable_shared_from_this<BHRecipe> {
public:
    static constexpr int64_t cardType = 0;
    static constexpr int64_t runeType = 1;
    static constexpr int64_t potionType = 2;

    std::string identifier;
    std::string name;
    std::string desc;
    int32_t elements = 0;  // taken from each of the five element energies per mix
    int64_t type = 0;
    int32_t referenceId = 0;  // the card's monster or the rune; 0 for potions
    double duration = 0;      // seconds per mix
    int32_t unlockPrice = 0;  // crystals

    // The three shared potion recipes (the same objects until the shared instances are reset).
    static std::shared_ptr<BHRecipe> healRecipe();
    static std::shared_ptr<BHRecipe> starRecipe();
    static std::shared_ptr<BHRecipe> aoeRecipe();

    static std::shared_ptr<BHRecipe> createPotionRecipe(const std::string& identifier, int64_t productType,
                                                        int32_t elements, double duration);
    static std::shared_ptr<BHRecipe> createRuneRecipe(int32_t runeId);
    static std::shared_ptr<BHRecipe> createCardRecipe(int32_t monsterId, int32_t dust);
    static int32_t getRarityCost(int32_t rarity);
    static double getRarityDuration(int32_t rarity);
    static std::string rebuildRuneDesc(const GameRune& rune);

    // Dust per mix: a card recipe costs a third while its card is already collected.
    int32_t costDust() const;
    void setCostDust(int32_t dust) { costDust_ = dust; }

    bool isOwn() const;
    void setIsOwn(bool own);
    bool isNew() const;
    void setIsNew(bool isNew);
    bool isDone() const;
    bool isMixing() const;
    std::string cdKey() const;

    // Marks the running mix finished.
    void done();
    // Credits the product of a finished mix; nothing when no mix has finished.
    void reward();

    // The stored flag of the key, null when none is stored.
    Json getState(const std::string& key) const;
    void setState(const std::string& key, const Json& value);

private:
    bool flag(const char* suffix) const;
    void setFlag(const char* suffix, bool value);

    int32_t costDust_ = 0;
};
