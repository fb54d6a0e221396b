#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Image.h"
#include "screens/tower/floor/FloorViewDelegate.h"
#include "screens/tower/select/TowerSelectViewDelegate.h"

#include <memory>
#include <vector>

class GameFloor;
class GameTower;
class NPCSpeakerView;
class TowerCollectionView;
namespace platform {
class Button;
class ImageView;
}

// Screen 4: one tower drawn from slices, its floors as the cells of a scrolling list. A tap on a
// reachable floor opens the versus popup; buttons open the choice of normal and nightmare towers
// and, once open, the endless tower entry. The endless and dungeon tower screens derive from it.
class TowerController : public CommonBaseController,
                        public TowerSelectViewDelegate,
                        public FloorViewDelegate,
                        public InfoViewDelegate,
                        public platform::CollectionViewDataSource,
                        public platform::CollectionViewDelegate {
public:
    static constexpr float kListTop = 45;
    static constexpr int kMessageTag = 12000;

    // Slots the tower kinds replace.
    virtual void initTowerData();
    virtual int getFloorId();
    void initUI() override;
    virtual void buttonTowerClick(platform::View* sender);
    virtual void resetCollectData();
    void viewDidAppear(bool animated) override;
    virtual void checkBtnEndless();
    void viewWillAppear(bool animated) override;
    virtual void floorPassChanged(const platform::Notification& notification);
    void onTowerSelected(int towerId, int towerType) override;
    void onFloorSelected(FloorView* view, const std::shared_ptr<GameFloor>& floor, int floorType) override;
    virtual void reloadScrollView() {}

    void buttonNightmareClick(platform::View* sender);
    int getTowerId() const;
    int getGameTowerId() const;
    void setTmpTowerId();
    void initTableView(float top);
    void reloadCollect();
    std::shared_ptr<GameFloor> getFloorAtIndex(int row) const;
    int getIndexByFloor(const std::shared_ptr<GameFloor>& floor) const;
    void localScroolFloor(bool animated, int floorId);
    void reloadTowerFloor();
    void checkPassTower(const platform::Notification* notification);
    void showTowerPass();
    void checkUserUpgrade(const platform::Notification& notification);
    void showUpgrade();

    // The endless tower entry.
    void buttonEndlessClick(platform::View* sender);
    void doServerInfo(int version);
    void onInfoViewClosed() override;
    void msgKeyEndless();
    void msgEndless();
    void enterEndless(int token, int beginFloor);

    // The list.
    int numberOfItems(platform::CollectionView& view, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& view, platform::IndexPath indexPath) override;
    std::shared_ptr<platform::CollectionReusableView> supplementaryView(platform::CollectionView& view, const std::string& kind,
                                                                        platform::IndexPath indexPath) override;
    bool shouldSelectItem(platform::CollectionView&, platform::IndexPath) override { return false; }
    void scrollViewDidScroll(platform::ScrollView& view) override;

    const std::shared_ptr<GameTower>& shownTower() const { return tower; }
    int shownTowerType() const { return towerType; }
    const std::vector<std::shared_ptr<GameFloor>>& listedFloors() const { return floorArray; }
    const std::shared_ptr<GameFloor>& bossFloor() const { return topFloor; }
    const std::shared_ptr<TowerCollectionView>& floorList() const { return collectionView; }
    const std::shared_ptr<platform::Button>& endlessButton() const { return btnEndless; }
    const std::shared_ptr<platform::Button>& towerButton() const { return btnSelectTower; }
    const std::shared_ptr<platform::Button>& nightmareButton() const { return btnSelectNightmare; }
    const std::shared_ptr<platform::ImageView>& nightmareOverlay() const { return nightmareView; }
    bool isTowerPassDue() const { return isShowTowerPass; }

protected:
    std::shared_ptr<TowerController> self() { return std::static_pointer_cast<TowerController>(shared_from_this()); }
    // The versus popup of a floor, tagged and shown (nothing while no versus popup is plugged in).
    void openVsView(const std::shared_ptr<GameFloor>& floor, int floorType, int vsType, int tag);
    // Makes a tower slice cell of the list or one of its ends.
    std::shared_ptr<FloorView> makeFloorView(platform::Rect frame, const std::shared_ptr<GameFloor>& floor, int floorType,
                                             const platform::ImagePtr& image, bool selectable);
    static float sliceX(const platform::ImagePtr& image);
    // The three slices of the tower picture and the list's item, header and footer sizes.
    void loadSlices();
    void applyLayout();

    std::shared_ptr<platform::View> towerView;
    std::shared_ptr<GameTower> tower;
    std::shared_ptr<platform::ImageView> backgroundImageView;
    int tmpLevel = 0;
    int tmpTowerId = 0;
    bool isCanLoadScorll = false;
    bool isShowTowerPass = false;
    std::shared_ptr<platform::Button> btnSelectTower;
    std::shared_ptr<platform::Button> btnSelectNightmare;
    std::shared_ptr<platform::Button> btnEndless;
    platform::ImagePtr topBgImg;
    platform::ImagePtr centerBgImg;
    platform::ImagePtr bottomBgImg;
    std::shared_ptr<platform::ImageView> nightmareView;
    std::vector<std::shared_ptr<GameFloor>> floorArray;
    std::shared_ptr<GameFloor> topFloor;
    std::shared_ptr<TowerCollectionView> collectionView;
    platform::FlowLayout flowLayout;
    std::shared_ptr<NPCSpeakerView> speakerView;
    int towerType = 0;
};
