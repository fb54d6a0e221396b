#pragma once

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <string>

class MonsterCard;

// The views of other screen areas that the mall and reward screens show: the star row and the
// monster card of the lab, the tutorial tip and the bottom bar of the tower screens. Their owners
// plug them in at start-up; while a hook is empty the screens show a plain stand-in (or nothing).
class NeighbourViews {
public:
    static std::shared_ptr<NeighbourViews> shareInstance() { return platform::SharedInstance<NeighbourViews>::get(); }

    // A row of `stars` star marks out of `maxStars`, small, 9 wide with 1 between.
    std::function<std::shared_ptr<platform::View>(platform::Rect frame, int maxStars, int stars)> makeStarView;
    std::function<void(platform::View& starView, int stars)> resetStarView;
    std::function<void(platform::View& starView, int stars)> playAddStarAnimal;

    struct MonsterIconSpec {
        platform::Rect frame;
        std::shared_ptr<MonsterCard> card;
        bool faceDown = false;   // shows its back until touched, then posts "MonsterCardSwitched"
        bool playStar = true;    // the star row animates after the turn
        bool isDouble = false;   // the reward bundle counts the card twice
    };
    // A monster card with a star row under its name.
    std::function<std::shared_ptr<platform::View>(const MonsterIconSpec& spec)> makeMonsterIcon;
    // YES while a monster card still shows its back.
    std::function<bool(const platform::View& icon)> isBackMode;

    // The lab's showcase of a monster: full picture with glow, a turning light (tag 100020), name,
    // level, stats and skill.
    std::function<std::shared_ptr<platform::View>(platform::Rect frame, int monsterId)> makeMonsterShowcase;

    // A tutorial tip that darkens all but the rectangle (zero: nothing left out), with the text in a
    // bubble; it closes on a touch.
    std::function<void(platform::Rect highlighted, const std::string& text)> showTutorialTip;
    // Marks a tab of the bottom bar without changing screens.
    std::function<void(int tab)> markBottomTab;

    std::shared_ptr<platform::View> starView(platform::Rect frame, int maxStars, int stars) const;
    std::shared_ptr<platform::View> monsterIcon(const MonsterIconSpec& spec) const;
    bool monsterIconIsBackMode(const platform::View& icon) const;
    std::shared_ptr<platform::View> monsterShowcase(platform::Rect frame, int monsterId) const;
    void tutorialTip(platform::Rect highlighted, const std::string& text) const;
};
