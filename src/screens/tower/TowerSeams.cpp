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

TowerSeams::PopupMaker& TowerSeams::rankingView()
{
    static PopupMaker maker;
    return maker;
}

TowerSeams::OwnItemMaker& TowerSeams::ownItemControl()
{
    static OwnItemMaker maker;
    return maker;
}

TowerSeams::DungeonVsMaker& TowerSeams::dungeonVsView()
{
    static DungeonVsMaker maker;
    return maker;
}

TowerSeams::MonsterIconMaker& TowerSeams::monsterIcon()
{
    static MonsterIconMaker maker;
    return maker;
}

TowerSeams::MonsterIconUpdater& TowerSeams::resetMonsterIcon()
{
    static MonsterIconUpdater maker;
    return maker;
}
