#pragma once

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BattleReward;
class PopViewBase;
class SkillBase;
namespace platform {
class View;
}

// Where the battle screen reaches the popups and stories of other screen areas: the raffle of a
// tower win, the closing story after the last floor, the tutorial tips and the skill list. The start-up plugs each
// one in; an empty hook falls back to what the battle screen can do on its own.
class BattleScreenHooks {
public:
    static std::shared_ptr<BattleScreenHooks> shareInstance() { return platform::SharedInstance<BattleScreenHooks>::get(); }

    // Answers the raffle's buttons: (next, rebattle); answers whether the popup may close.
    using RewardClosed = std::function<bool(bool isNextFloor, bool isRebattle)>;
    // Makes the raffle of a tower win, set up with the reward and shown; without it the win shows
    // the battle result view.
    std::function<std::shared_ptr<PopViewBase>(const std::shared_ptr<BattleReward>& reward, RewardClosed closed)> showRaffle;
    // Makes the closing story over the frame; it calls `ended` with itself once it is over.
    std::function<std::shared_ptr<platform::View>(platform::Rect frame, std::function<void(platform::View&)> ended)> makeClosingStory;
    // Shows a tutorial tip that highlights the rectangle with the text.
    std::function<void(platform::Rect rect, const std::string& text)> showTutorialTip;
    // Shows the skill list of a monster (its skills and attack type); answers the popup.
    std::function<std::shared_ptr<PopViewBase>(const std::vector<std::shared_ptr<SkillBase>>& skills, int32_t attackType)> showSkills;
};
