/*
 * Builds the fixed purchase ladder and pays out its steps. Each step comes from createProgress
 * with up to three reward triples, and whether it was taken is kept in GameData's purchaseProgress
 * object under "pp" plus its requirement, so requirements must differ between steps. reward()
 * checks that flag and the getAccumulation2 total, credits every reward product, then writes the
 * flag and saves.
 */
#include "model/world/market/PurchaseProgress.h"

#include <tuple>

#include "model/player/GameData.h"

namespace {
using Type = GameProduct;
// Shared empty identifier for rewards that need none.
const std::optional<std::string> none;
}  // namespace

// Each call builds new step objects, listed in rising requirement order.
std::vector<std::shared_ptr<PurchaseProgress>> PurchaseProgress::purchaseProgresses()
{
    return {
        createProgress(500, Type::typeSoul, 50, none, Type::typeDust, 500, none, 0, 0, none),
        createProgress(1000, Type::typeMonsterCard, 6, "3003", 0, 0, none, 0, 0, none),
        createProgress(1500, Type::typeRune, 1, "21", Type::typeSoul, 100, none, 0, 0, none),
        createProgress(2000, Type::typeRune, 1, "119", Type::typeSoul, 200, none, 0, 0, none),
        createProgress(3000, Type::typeMonsterCard, 6, "3004", 0, 0, none, 0, 0, none),
        createProgress(4000, Type::typeRune, 1, "20", Type::typeSoul, 300, none, Type::typeDust, 2000, none),
        createProgress(5000, Type::typeRune, 1, "22", Type::typeSoul, 500, none, Type::typeDust, 4000, none),
        createProgress(6000, Type::typeMonsterCard, 6, "3005", 0, 0, none, 0, 0, none),
    };
}

std::shared_ptr<PurchaseProgress> PurchaseProgress::createProgress(
    int32_t purchaseRequire, int64_t productType1, int32_t count1, std::optional<std::string> identifier1,
    int64_t productType2, int32_t count2, std::optional<std::string> identifier2, int64_t productType3,
    int32_t count3, std::optional<std::string> identifier3)
{
    std::vector<std::shared_ptr<GameProduct>> rewards;
    // The triples are walked in argument order, so rewards keep that order. A triple with type 0
    // is dropped: the 1000 step keeps only its six monster cards.
    for (const auto& [type, count, identifier] : {std::tuple{productType1, count1, identifier1},
                                            std::tuple{productType2, count2, identifier2},
                                            std::tuple{productType3, count3, identifier3}})
        if (type != 0)
            rewards.push_back(GameProduct::createGranted(type, count, identifier));
    auto progress = std::make_shared<PurchaseProgress>();
    progress->initWithData(purchaseRequire, std::move(rewards));
    return progress;
}

void PurchaseProgress::initWithData(int32_t purchaseRequire, std::vector<std::shared_ptr<GameProduct>> rewards)
{
    purchaseRequire_ = purchaseRequire;
    rewards_ = std::move(rewards);
}

// Requirement 1500 gives the key "pp1500".
std::string PurchaseProgress::rewardKey() const { return "pp" + std::to_string(purchaseRequire_); }

bool PurchaseProgress::hasReward() const
{
    const Json& flags = GameData::shareInstance()->purchaseProgress;
    // A missing or non-object record means no step was taken yet.
    if (!flags.is_object())
        return false;
    auto found = flags.find(rewardKey());
    if (found == flags.end())
        return false;
    // The flag may be stored as a boolean or as a number. Any non-zero number counts as taken; any
    // other value counts as not taken.
    if (found->is_boolean())
        return found->get<bool>();
    return found->is_number() && found->get<double>() != 0;
}

void PurchaseProgress::setHasReward(bool taken)
{
    auto data = GameData::shareInstance();
    // A non-object record is replaced by an empty object before the write, and whatever it held is
    // lost.
    if (!data->purchaseProgress.is_object())
        data->purchaseProgress = Json::object();
    data->purchaseProgress[rewardKey()] = taken;
    // saveObject(false) runs right after each write.
    data->saveObject(false);
}

void PurchaseProgress::reward()
{
    // Does nothing if the step was already taken or the total is below the requirement. With a
    // total of 1200 the 1000 step pays out, but the 1500 step returns here.
    if (hasReward() || GameData::shareInstance()->getAccumulation2() < purchaseRequire_)
        return;
    for (const auto& product : rewards_)
        product->reward();
    // The flag is written only after every product has been credited.
    setHasReward(true);
}
