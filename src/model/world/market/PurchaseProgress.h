#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/world/market/GameProduct.h"

// One step of the purchase ladder: rewards unlocked once the crystals bought with money reach the
// step's requirement. Whether it was taken lives in the player's record ("pp" + requirement).
class PurchaseProgress {
public:
    // The eight steps of the ladder, in order.
    static std::vector<std::shared_ptr<PurchaseProgress>> purchaseProgresses();
    // A step from up to three rewards; a triple of type 0 is no reward.
    static std::shared_ptr<PurchaseProgress> createProgress(int32_t purchaseRequire, int64_t productType1,
                                                            int32_t count1, std::optional<std::string> identifier1,
                                                            int64_t productType2, int32_t count2,
                                                            std::optional<std::string> identifier2,
                                                            int64_t productType3, int32_t count3,
                                                            std::optional<std::string> identifier3);

    void initWithData(int32_t purchaseRequire, std::vector<std::shared_ptr<GameProduct>> rewards);

    int32_t purchaseRequire() const { return purchaseRequire_; }
    const std::vector<std::shared_ptr<GameProduct>>& rewards() const { return rewards_; }
    bool hasReward() const;
    // Records the step as taken and saves the player at once.
    void setHasReward(bool taken);
    // Credits the rewards once the crystals bought reach the requirement, then marks the step taken.
    void reward();

private:
    std::string rewardKey() const;

    int32_t purchaseRequire_ = 0;
    std::vector<std::shared_ptr<GameProduct>> rewards_;
};
