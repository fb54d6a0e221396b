#pragma once

#include "screens/tower/TowerController.h"

#include <memory>
#include <vector>

class CloudView;

// Screen 16: the tower of an endless run. Only the run's current floor can be fought; the list
// reaches sixteen floors above it, eight more floors continue the tower above the list's top, and
// clouds cover the top of the tower until the player scrolls down. Each time it is shown it checks
// the endless version on the server and ends a run the server has outgrown.
class EndlessTowerController : public TowerController {
public:
    static constexpr int kRankingTag = 200;
    static constexpr int kQuitTag = 300;
    static constexpr int kRowsAbove = 16;
    static constexpr int kFloorsAboveList = 8;

    void initTowerData() override;
    int getFloorId() override;
    void initUI() override;
    void resetCollectData() override;
    void viewDidAppear(bool animated) override;
    void checkBtnEndless() override;
    void viewWillAppear(bool animated) override;
    void floorPassChanged(const platform::Notification& notification) override;
    void onTowerSelected(int towerId, int towerType) override;
    void onFloorSelected(FloorView* view, const std::shared_ptr<GameFloor>& floor, int floorType) override;
    void reloadScrollView() override;

    std::shared_ptr<platform::Button> createBtn(platform::Rect frame, const std::string& img, const std::string& imgSel,
                                                const std::string& title, int tag);
    void buttonClick(platform::View& button);
    void checkServerVersion();
    void exitEndlessByServer();
    void reloadEndlessFloorData();
    void resetCloudView();
    void resetOutsideView();

    const std::shared_ptr<CloudView>& clouds() const { return cloudView; }
    const std::vector<std::shared_ptr<FloorView>>& floorsAboveList() const { return floorViewArray; }

private:
    static float cloudBase();

    std::shared_ptr<CloudView> cloudView;
    int cloudBeginY = 0;
    std::shared_ptr<platform::Button> btnEndlessRank;
    std::vector<std::shared_ptr<FloorView>> floorViewArray;
};
