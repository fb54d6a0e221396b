#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A reward record as the reward popups read it: a monster card (-1 none), crystals, crystal
// fragments, heal potions, element powers by position, experience, rebirth, group-heal and
// invincibility potions, a rune, soul, endless-tower keys, dust, a recipe and the doubled mark.
// The accessors are virtual so that a record may answer some of them from its own data.
class GameReward {
public:
    virtual ~GameReward() = default;

    virtual int32_t rewMonsterCard() const { return rewMonsterCard_; }
    virtual void setRewMonsterCard(int32_t value) { rewMonsterCard_ = value; }
    virtual int32_t rewCrystal() const { return rewCrystal_; }
    virtual void setRewCrystal(int32_t value) { rewCrystal_ = value; }
    virtual int32_t rewChip() const { return rewChip_; }
    virtual void setRewChip(int32_t value) { rewChip_ = value; }
    virtual int32_t rewPotion() const { return rewPotion_; }
    virtual void setRewPotion(int32_t value) { rewPotion_ = value; }
    // Empty: no powers.
    virtual const std::vector<int32_t>& rewPowers() const { return rewPowers_; }
    virtual void setRewPowers(std::vector<int32_t> value) { rewPowers_ = std::move(value); }
    virtual int32_t rewExp() const { return rewExp_; }
    virtual void setRewExp(int32_t value) { rewExp_ = value; }
    virtual int32_t rewRebornPotion() const { return rewRebornPotion_; }
    virtual void setRewRebornPotion(int32_t value) { rewRebornPotion_ = value; }
    virtual int32_t rewGroupPotion() const { return rewGroupPotion_; }
    virtual void setRewGroupPotion(int32_t value) { rewGroupPotion_ = value; }
    virtual int32_t rewRune() const { return rewRune_; }
    virtual void setRewRune(int32_t value) { rewRune_ = value; }
    virtual int32_t rewSoul() const { return rewSoul_; }
    virtual void setRewSoul(int32_t value) { rewSoul_ = value; }
    virtual int32_t rewKey() const { return rewKey_; }
    virtual void setRewKey(int32_t value) { rewKey_ = value; }
    virtual int32_t rewInvinciblePotion() const { return rewInvinciblePotion_; }
    virtual void setRewInvinciblePotion(int32_t value) { rewInvinciblePotion_ = value; }
    virtual int32_t rewDust() const { return rewDust_; }
    virtual void setRewDust(int32_t value) { rewDust_ = value; }
    virtual const std::optional<std::string>& recipeIdentifier() const { return recipeIdentifier_; }
    virtual void setRecipeIdentifier(std::optional<std::string> value) { recipeIdentifier_ = std::move(value); }
    virtual bool isDouble() const { return isDouble_; }
    virtual void setIsDouble(bool value) { isDouble_ = value; }

protected:
    int32_t rewMonsterCard_ = 0;
    int32_t rewCrystal_ = 0;
    int32_t rewChip_ = 0;
    int32_t rewPotion_ = 0;
    std::vector<int32_t> rewPowers_;
    int32_t rewExp_ = 0;
    int32_t rewRebornPotion_ = 0;
    int32_t rewGroupPotion_ = 0;
    int32_t rewRune_ = 0;
    int32_t rewSoul_ = 0;
    int32_t rewKey_ = 0;
    int32_t rewInvinciblePotion_ = 0;
    int32_t rewDust_ = 0;
    std::optional<std::string> recipeIdentifier_;
    bool isDouble_ = false;
};
