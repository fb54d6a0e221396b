/*
 * Declares the dungeon list screen, which serves several roles at once. It is the collection
 * view's data source and delegate, the dungeon mode's load delegate, each row's click delegate and
 * the load view's delegate. Its fields carry the flow: dataArray holds the listed items,
 * currentItem and reqToken carry the chosen dungeon and its confirmed fee from confirmation to
 * entry, and dungeonLoadView exists only while a dungeon's files download.
 */
#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "model/world/dungeon/DungeonLoadDelegate.h"
#include "platform/ui/CollectionView.h"
#include "screens/tower/dungeon/DungeonListItemDelegate.h"
#include "screens/tower/dungeon/DungeonLoadViewDelegate.h"

#include <memory>
#include <vector>

class DungeonLoadView;
class WaitingView;
namespace platform {
class ImageView;
}

// Screen 13: the dungeons the server offers. Entering one passes a version gate and a free or paid
// confirmation, downloads the dungeon's files when they are missing and opens the dungeon versus
// popup; while a run is under way the screen leads straight to the dungeon tower.
class DungeonListController : public CommonBaseController,
                              public DungeonLoadDelegate,
                              public DungeonListItemDelegate,
                              public DungeonLoadViewDelegate,
                              public platform::CollectionViewDataSource,
                              public platform::CollectionViewDelegate {
public:
    void initUI() override;
    bool isShowSettingView() override { return false; }
    void viewWillAppear(bool animated) override;
    void doDealloc() override;

    void onDungeonListLoaded(const std::vector<std::shared_ptr<DungeonItem>>& list, bool isSuccess) override;
    void onCheckDungeonDate(int32_t value) override;
    // Receives download progress for the item and moves the progress view, if one is open.
    void onDungeonProcess(const std::shared_ptr<DungeonItem>& item) override;
    void onCallClick(const std::shared_ptr<DungeonItem>& item) override;
    void onBuyClick(const std::shared_ptr<DungeonItem>& item) override;
    void onProcessLoaded(bool isLoaded) override;
    void dungeonDataChanged(const platform::Notification& notification);

    bool checkEnterDungeon(const std::shared_ptr<DungeonItem>& item);
    void checkAndLoadDungeon(const std::shared_ptr<DungeonItem>& item, int fee);
    void loadAndEnter(const std::shared_ptr<DungeonItem>& item);
    void enterDungeon(const std::shared_ptr<DungeonItem>& item);
    // Hides the bars and the list, then shows the progress view starting at 0.
    void initLoadView();

    int numberOfItems(platform::CollectionView& view, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& view, platform::IndexPath indexPath) override;
    // Rows handle taps through their own buttons, so cell selection is switched off.
    bool shouldSelectItem(platform::CollectionView&, platform::IndexPath) override { return false; }
    void scrollViewDidScroll(platform::ScrollView& view) override;

    const std::vector<std::shared_ptr<DungeonItem>>& dungeons() const { return dataArray; }
    const std::shared_ptr<platform::CollectionView>& listView() const { return collectionView; }
    const std::shared_ptr<platform::View>& titleBar() const { return titleView; }
    const std::shared_ptr<platform::ImageView>& loadingWord() const { return wordImageView; }
    const std::shared_ptr<DungeonLoadView>& loadingView() const { return dungeonLoadView; }
    // The fee of the last confirmed entry, or 0 for a free one.
    int storedFee() const { return reqToken; }

private:
    // Requires the controller to be owned by a shared_ptr.
    std::shared_ptr<DungeonListController> self();
    void showLoading(bool loading);
    void loadFailed();

    std::shared_ptr<platform::View> dungeonView;
    std::shared_ptr<platform::CollectionView> collectionView;
    std::vector<std::shared_ptr<DungeonItem>> dataArray;
    // Set to 0 or to the fee just before loadAndEnter, and handed to the versus popup.
    int reqToken = 0;
    std::shared_ptr<DungeonLoadView> dungeonLoadView;
    // The dungeon awaiting its download, which is entered when the loaded notification reports
    // success.
    std::shared_ptr<DungeonItem> currentItem;
    std::shared_ptr<WaitingView> waitingView;
    // The loading banner, visible only while the list itself is hidden.
    std::shared_ptr<platform::ImageView> wordImageView;
    std::shared_ptr<platform::View> titleView;
};
