#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "model/world/reward/GameReward.h"

// One quest of the fixed quest chain: what unlocks it, what completes it and what it grants. Its
// state lives in the small counter store (BHShareData), never in the saved game:
// 0 locked, 1 acceptable, 2 accepted, 3 completed, 4 rewarded.
class GameQuest : public GameBase, public GameReward {
    VORLITH_CLASS(GameQuest, GameBase)

    static constexpr int32_t stateLocked = 0;
    static constexpr int32_t stateAcceptable = 1;
    static constexpr int32_t stateAccepted = 2;
    static constexpr int32_t stateCompleted = 3;
    static constexpr int32_t stateRewarded = 4;

    int32_t questId = 0;
    int32_t questType = 0;
    int32_t preLevel = 0;
    int32_t preQuest = 0;
    std::vector<int32_t> preMonsterCards;
    int32_t preTower = 0;
    int32_t preFloor = 0;
    int32_t reqLevel = 0;
    std::vector<int32_t> reqPowers;
    std::vector<int32_t> reqMonsterCards;
    int32_t reqSummon = 0;
    int32_t reqTower = 0;
    int32_t reqFloor = 0;
    std::vector<int32_t> reqProducts;  // purchase counts; a missing entry requires nothing
    int32_t reqSlotCount = 0;
    // Crystals, heal potions, reborn potions; nothing when the data has no such list.
    std::optional<std::vector<int32_t>> rewProducts;

    // Localized texts of the data's string keys.
    std::string questName() const;
    const std::vector<std::string>& acceptSentences();
    const std::vector<std::string>& processedSentences();

    int32_t processState() const { return processState_; }
    bool isNew() const { return isNew_; }
    void setIsNew(bool value);
    void updateProcessState(int32_t state);

    void setup();
    bool checkCanAccept();
    bool accept();
    bool checkProcess();
    void reward();

    // The element at the index, -1 when there is none.
    static int32_t intValueAtIndex(const std::vector<int32_t>& list, int32_t index);

    // Crystals, heal and reborn potions come from rewProducts; setting them changes nothing.
    int32_t rewCrystal() const override { return productAt(0); }
    void setRewCrystal(int32_t) override {}
    int32_t rewPotion() const override { return productAt(1); }
    void setRewPotion(int32_t) override {}
    int32_t rewRebornPotion() const override { return productAt(2); }
    void setRewRebornPotion(int32_t) override {}

private:
    int32_t productAt(int32_t index) const { return rewProducts ? intValueAtIndex(*rewProducts, index) : 0; }
    std::vector<int32_t> productList() const { return rewProducts.value_or(std::vector<int32_t>{}); }
    void setProductList(std::vector<int32_t> list) { rewProducts = std::move(list); }
    static bool cardsCollected(const std::vector<int32_t>& monsterIds);
    bool purchasesMade() const;
    std::string stateKey() const;
    std::string newFlagKey() const;

    std::string questNameKey_;
    std::vector<std::string> acceptSentenceKeys_;
    std::vector<std::string> processedSentenceKeys_;
    std::optional<std::vector<std::string>> acceptSentences_;
    std::optional<std::vector<std::string>> processedSentences_;
    int32_t processState_ = 0;
    bool isNew_ = false;
};
