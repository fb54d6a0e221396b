#pragma once

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseReward;
class GameProduct;
class InfoViewDelegate;
class MonsterCard;

// Where the lab's screens reach the views of other screen areas (bars, reward popups), which the
// start-up plugs in. An empty hook does nothing.
class LabHooks {
public:
    // One item counter of the top bar (icon "top_energy_<index>" and figure); with isSet it also
    // draws its background, shows the player's amount and follows its changes.
    struct ItemCounter {
        std::shared_ptr<platform::View> view;
        // Sets the figure, red when the amount is short.
        std::function<void(const std::string& text, bool isNeed)> updateText;
    };

    static std::shared_ptr<LabHooks> shareInstance() { return platform::SharedInstance<LabHooks>::get(); }

    // Marks a tab of the bottom bar without switching screens (1 is the lab).
    std::function<void(int tab)> selectBottomTab;
    // Shows what releasing a monster returned.
    std::function<void(const std::shared_ptr<BaseReward>& reward)> showClearReward;
    // Opens a bought treasure (gold for a rare one) with its drawn cards; the delegate hears when it closes.
    std::function<void(bool isGold, const std::vector<std::shared_ptr<MonsterCard>>& cards, const std::shared_ptr<GameProduct>& product,
                       const std::shared_ptr<InfoViewDelegate>& delegate)>
        showTreasure;
    std::function<ItemCounter(platform::Rect frame, int index, bool isSet)> makeItemCounter;
    // The strip of the player's owned consumables: heal potions, group-heal potions, reborn potions
    // and an info button, each when its flag is set.
    std::function<std::shared_ptr<platform::View>(platform::Rect frame, bool potion, bool potion2, bool potion3, bool infoIcon)>
        makeOwnItemControl;
    // The tutorial tip that dims the screen except the rectangle (an empty one dims all) and shows the text.
    std::function<void(platform::Rect rect, const std::string& text)> showTip;
};
