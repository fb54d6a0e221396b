/*
 * Binds the three drop-table column names to FloorReward's type, value and rate fields.
 */
#include "model/static/FloorReward.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(FloorReward)
{
    table.add("rewardType", &FloorReward::rewardType);
    table.add("rewardValue", &FloorReward::rewardValue);
    table.add("rewardRate", &FloorReward::rewardRate);
}
