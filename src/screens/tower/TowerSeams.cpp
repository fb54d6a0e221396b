#include "screens/tower/TowerSeams.h"

TowerSeams::VsViewMaker& TowerSeams::vsView()
{
    static VsViewMaker maker;
    return maker;
}

TowerSeams::QuestRewardMaker& TowerSeams::questRewardView()
{
    static QuestRewardMaker maker;
    return maker;
}

TowerSeams::UpgradeMaker& TowerSeams::upgradeView()
{
    static UpgradeMaker maker;
    return maker;
}

TowerSeams::PopupMaker& TowerSeams::reviewPopView()
{
    static PopupMaker maker;
    return maker;
}
