#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class BaseReward;
class CommonBaseController;
class GameFloor;
class GameQuest;
class MonsterCard;
class PopViewBase;
namespace platform {
class View;
}

// What the world screens open that other screens build: each owner registers its maker in its own
// source file (a static registration that outlives the tests' resets). An empty maker opens nothing.
class TowerSeams {
public:
    // The pre-battle versus popup of a floor (vsType 1 tower, 2 dungeon, 3 endless), not yet shown.
    using VsViewMaker = std::function<std::shared_ptr<PopViewBase>(platform::Rect frame, std::shared_ptr<GameFloor> floor,
                                                                   int floorType, std::shared_ptr<CommonBaseController> superView,
                                                                   int vsType)>;
    static VsViewMaker& vsView();
    // The reward popup of a completed quest (the quest is the record, the image name its icon).
    using QuestRewardMaker = std::function<std::shared_ptr<PopViewBase>(std::shared_ptr<GameQuest> quest, const std::string& icon)>;
    static QuestRewardMaker& questRewardView();
    // The level-up popup with its reward record.
    using UpgradeMaker = std::function<std::shared_ptr<PopViewBase>(std::shared_ptr<BaseReward> reward)>;
    static UpgradeMaker& upgradeView();
    // Plain popups: the rating request and the endless ranking.
    using PopupMaker = std::function<std::shared_ptr<PopViewBase>()>;
    static PopupMaker& reviewPopView();
    static PopupMaker& rankingView();
    // The strip of the player's item counts; flags: heal potions, potion2, potion3, potion4, soul,
    // endless keys, info button.
    using OwnItemMaker = std::function<std::shared_ptr<platform::View>(platform::Rect frame, bool potion, bool potion2, bool potion3,
                                                                        bool potion4, bool soul, bool key, bool infoIcon)>;
    static OwnItemMaker& ownItemControl();
    // The dungeon versus popup for the selected dungeon with the entry fee, not yet shown.
    using DungeonVsMaker = std::function<std::shared_ptr<PopViewBase>(platform::Rect frame,
                                                                       std::shared_ptr<CommonBaseController> superView, int reqToken)>;
    static DungeonVsMaker& dungeonVsView();
    // A monster card icon showing its face, set up for a card; the updater binds another card.
    using MonsterIconMaker = std::function<std::shared_ptr<platform::View>(platform::Rect frame, std::shared_ptr<MonsterCard> card)>;
    using MonsterIconUpdater = std::function<void(platform::View& icon, std::shared_ptr<MonsterCard> card)>;
    static MonsterIconMaker& monsterIcon();
    static MonsterIconUpdater& resetMonsterIcon();
};
