#pragma once

#include "../../BaseFunction/BaseView/UiFrameworkTest.h"

#include <memory>
#include <string>
#include <vector>

class BattleController;
class SlotInfo;

// A fresh game wired as the game starts (the image service, the player's battle world, the bars)
// with the screen factory, and helpers that put monsters into the team and open the battle screen on a floor.
class BattleScreenTest : public UiFrameworkTest {
protected:
    void plugHooks() override;
    void TearDown() override;

    // Slot `index` holds the monster, chosen at that position, at full HP.
    std::shared_ptr<SlotInfo> teamMember(int index, int32_t monsterId, int32_t level = 0);
    // Selects the floor and opens screen 9 with the chosen team; answers the screen.
    std::shared_ptr<BattleController> openBattle(int32_t towerId, int32_t floorId);
    std::shared_ptr<BattleController> openBattle(int32_t towerId, int32_t floorId, const std::vector<std::shared_ptr<SlotInfo>>& slots);
    // The enemy's monster row, for tuning the timing bar of a test.
    void setEnemyBar(int32_t floorId, int32_t size, int32_t speed);
    // Taps the middle of the screen (a touch the battle view receives).
    void tapScreen();
    // Taps the middle of a view through the window.
    void tapView(platform::View& view);
    // The topmost view of that class lying on the navigation view, or nullptr.
    template <class T> std::shared_ptr<T> hosted()
    {
        auto& views = host().subviews();
        for (auto it = views.rbegin(); it != views.rend(); ++it)
            if (auto found = std::dynamic_pointer_cast<T>(*it))
                return found;
        return nullptr;
    }
    // Plays rounds by tapping until the screen's battle ends or the rounds run out.
    void playRounds(BattleController& screen, int rounds);
    // Counts the posts of a notification from now on.
    int* countPosts(const std::string& name);

private:
    std::vector<std::unique_ptr<int>> counters_;
    std::shared_ptr<int> observerKey_ = std::make_shared<int>(0);
};
