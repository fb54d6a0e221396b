#include "net/entities/BHCheckInfo.h"

#include "BaseFunction/Extends.h"

std::shared_ptr<BHCheckInfo> BHCheckInfo::parseFrom(const Json& dic) {
    auto info = std::make_shared<BHCheckInfo>();
    // A non-object input gives a default record: cannot check in, zero days.
    if (!dic.is_object()) return info;
    info->canCheckin = Extends::getBoolValueForKey(dic, "can_check_in");
    info->days = Extends::getIntValueForKey(dic, "days");
    return info;
}

BHCheckInfo::Reward BHCheckInfo::getCheckinReward(int32_t day) {
    // Day n reads entry n-1, so day 3 gives product type 5, count 2.
    static constexpr Reward kTrack[] = {{2, 1}, {2, 2}, {5, 2}, {6, 2}, {13, 2}, {16, 100}, {15, 10}};
    if (day < 1 || day > 7) return {};
    return kTrack[day - 1];
}
