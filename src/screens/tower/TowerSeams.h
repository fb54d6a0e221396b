#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class BaseReward;
class CommonBaseController;
class GameFloor;
class GameQuest;
class PopViewBase;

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
    // The rating request.
    using PopupMaker = std::function<std::shared_ptr<PopViewBase>()>;
    static PopupMaker& reviewPopView();
};
