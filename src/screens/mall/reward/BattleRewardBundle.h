/*
 * Wraps a shared battle reward behind the game-reward interface, so code written against any
 * reward bundle can read and change a battle's winnings. Most getters and setters forward straight
 * to one field of the held battle reward. Any change made through the bundle is therefore seen by
 * everyone sharing that reward. Only the power list goes through a conversion, to and from five
 * separate energy fields, and it is the only value the bundle caches.
 */
#pragma once

#include "model/battle/BattleReward.h"
#include "model/world/reward/GameReward.h"

#include <memory>

// A battle's reward read as a reward bundle, so the reward popups show it like any other; reads
// and writes go to the battle reward itself.
class BattleRewardBundle : public GameReward {
public:
    // Takes shared ownership; the reward must be non-null, since every accessor dereferences it
    // without checking.
    explicit BattleRewardBundle(std::shared_ptr<BattleReward> reward) : reward_(std::move(reward)) {}

    // Gives back the same reward object that the bundle reads and writes.
    const std::shared_ptr<BattleReward>& battleReward() const { return reward_; }

    int32_t rewMonsterCard() const override { return reward_->rewMonsterCard; }
    void setRewMonsterCard(int32_t value) override { reward_->rewMonsterCard = value; }
    int32_t rewCrystal() const override { return reward_->rewCrystal; }
    void setRewCrystal(int32_t value) override { reward_->rewCrystal = value; }
    int32_t rewChip() const override { return reward_->rewChip; }
    void setRewChip(int32_t value) override { reward_->rewChip = value; }
    int32_t rewPotion() const override { return reward_->rewPotion; }
    void setRewPotion(int32_t value) override { reward_->rewPotion = value; }
    // The five element energies, or none when the battle gave no energy.
    const std::vector<int32_t>& rewPowers() const override;
    // Spreads the list over the five energy fields; the definition pads and truncates.
    void setRewPowers(std::vector<int32_t> value) override;
    int32_t rewExp() const override { return reward_->rewExp; }
    void setRewExp(int32_t value) override { reward_->rewExp = value; }
    int32_t rewRebornPotion() const override { return reward_->rewRebornPotion; }
    void setRewRebornPotion(int32_t value) override { reward_->rewRebornPotion = value; }
    int32_t rewGroupPotion() const override { return reward_->rewGroupPotion; }
    void setRewGroupPotion(int32_t value) override { reward_->rewGroupPotion = value; }
    int32_t rewRune() const override { return reward_->rewRune; }
    void setRewRune(int32_t value) override { reward_->rewRune = value; }
    int32_t rewSoul() const override { return reward_->rewSoul; }
    void setRewSoul(int32_t value) override { reward_->rewSoul = value; }
    int32_t rewKey() const override { return reward_->rewKey; }
    void setRewKey(int32_t value) override { reward_->rewKey = value; }
    int32_t rewInvinciblePotion() const override { return reward_->rewInvinciblePotion; }
    void setRewInvinciblePotion(int32_t value) override { reward_->rewInvinciblePotion = value; }
    int32_t rewDust() const override { return reward_->rewDust; }
    void setRewDust(int32_t value) override { reward_->rewDust = value; }
    const std::optional<std::string>& recipeIdentifier() const override { return reward_->recipeIdentifier; }
    void setRecipeIdentifier(std::optional<std::string> value) override { reward_->recipeIdentifier = std::move(value); }
    bool isDouble() const override { return reward_->isDouble; }
    void setIsDouble(bool value) override { reward_->isDouble = value; }

private:
    std::shared_ptr<BattleReward> reward_;
    // Refilled on each rewPowers call so that a const method can return a reference; a later call
    // overwrites the vector a caller may still hold.
    mutable std::vector<int32_t> powers_;
};
