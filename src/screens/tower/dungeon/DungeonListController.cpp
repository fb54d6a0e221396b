/*
 * Runs the dungeon list screen. On appearing it either redirects to the lab and the dungeon tower,
 * or asks GameDungeon for the list while a waiting banner shows. The list appears only after the
 * items arrive and each one is stamped with a cooldown state. Tapping a row passes
 * checkEnterDungeon and then a free or paid confirmation. loadAndEnter then enters at once, or
 * opens a progress view and waits for the data-loaded notification. Entering resets GameDungeon's
 * current dungeon and opens the versus popup with the stored fee.
 */
#include "screens/tower/dungeon/DungeonListController.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/SoundId.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/WaitingView.h"
#include "BaseFunction/PubFunction.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/GameDungeon.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/battle/DungeonVsView.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/dungeon/DungeonListItem.h"
#include "screens/tower/dungeon/DungeonLoadView.h"

#include <algorithm>

SCREEN_CLASS_REGISTER(ViewTypeDungeonList, DungeonListController);

namespace {
constexpr float kTitleY = 45;
const char* const kDungeonCellId = "DungeonCell";

using TowerLayout::isPad;
}  // namespace

// Downcasts shared_from_this, which only works once a shared_ptr owns the controller. It therefore
// cannot be used from the constructor.
std::shared_ptr<DungeonListController> DungeonListController::self()
{
    return std::static_pointer_cast<DungeonListController>(shared_from_this());
}

void DungeonListController::initUI()
{
    CommonBaseController::initUI();
    const auto screen = platform::Screen::bounds();
    const float width = screen.width();
    const float height = screen.height();
    auto background = std::make_shared<platform::ImageView>(platform::Rect{0, 0, width, height});
    background->setImage(ImageService::load("dungeon_list_bg"));
    view()->addSubview(background);
    // The list and the title share this container, so initLoadView can hide both with one call.
    dungeonView = std::make_shared<platform::View>(platform::Rect{0, 0, width, height});
    view()->addSubview(dungeonView);

    platform::FlowLayout layout;
    layout.minimumInteritemSpacing = 0;
    layout.minimumLineSpacing = 2;
    layout.itemSize = {width, DungeonListItem::kRowHeight};
    layout.sectionInset = {};
    // 48 or 96 points, the same heights GameTopView::barHeight uses, so the list starts under the
    // top bar.
    const float top = isPad() ? 96 : 48;
    collectionView = std::make_shared<platform::CollectionView>(platform::Rect{0, top, width, height - top}, layout);
    collectionView->setBackgroundColor(platform::Color::clear());
    collectionView->registerCell(kDungeonCellId, [] { return std::make_shared<platform::CollectionViewCell>(); });
    // The 45-point top inset matches kTitleY, so at rest the offset is -45 and scrollViewDidScroll
    // keeps the title at 45.
    collectionView->setContentInset({45, 0, isPad() ? 106.0f : 58.0f, 0});
    collectionView->showsVerticalScrollIndicator = false;
    // The collection view only creates plain cells; cellForItem adds the row view to each one.
    collectionView->dataSource = self();
    collectionView->setDelegate(self());
    dungeonView->addSubview(collectionView);

    titleView = UIElementFactory::createTitleView(GameBase::getLocalString("bottomTitle4"));
    titleView->setFrame({{(width - 126) / 2, kTitleY}, titleView->frame().size});
    dungeonView->addSubview(titleView);

    auto word = ImageService::load("dungeon_word_bg");
    const platform::Size wordSize = word ? word->size() : platform::Size{};
    wordImageView = std::make_shared<platform::ImageView>(
        platform::Rect{0, static_cast<float>(static_cast<int>((dungeonView->frame().height() - wordSize.height) / 2)), wordSize.width,
                       wordSize.height});
    wordImageView->setImage(word);
    wordImageView->setHidden(true);
    view()->addSubview(wordImageView);
    // The spinner fills the banner and shows and hides with it.
    waitingView = WaitingView::initWithFrame(wordImageView->bounds());
    wordImageView->addSubview(waitingView);

    // From here on, list, cooldown and progress results arrive through the DungeonLoadDelegate
    // methods.
    GameDungeon::shareInstance()->registerDelegate(self());
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak_from_this()), "NotifyDungeonDataLoaded",
                                                              [this](const auto& note) { dungeonDataChanged(note); });
}

void DungeonListController::doDealloc()
{
    platform::NotificationCenter::defaultCenter().removeObserver(static_cast<platform::ViewController*>(this));
    // The delegate is held weakly; a released screen is dropped by the dungeon mode by itself.
    platform::Log::info("dungeon list is dealloc");
    CommonBaseController::doDealloc();
}

void DungeonListController::viewWillAppear(bool animated)
{
    CommonBaseController::viewWillAppear(animated);
    ViewManager::shareInstance()->ShowTopAndBottom(true, true, false);
    // Marks the dungeon tab without animation, and only when a shared bottom bar exists.
    if (auto bar = BottomBarView::shared()) bar->setSelectIndex(BottomBarView::TabDungeon, false, false);
    auto dungeon = GameDungeon::shareInstance();
    // When checkDungeonCD returns 2, this opens the lab and then the dungeon tower, and the list
    // is not loaded.
    if (dungeon->checkDungeonCD() == 2) {
        auto manager = ViewManager::shareInstance();
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeDungeonTower, false);
        return;
    }
    // Hides the list and shows the banner until onCheckDungeonDate or loadFailed turns it back.
    showLoading(true);
    dungeon->loadDungeonList();
}

void DungeonListController::showLoading(bool loading)
{
    collectionView->setHidden(loading);
    wordImageView->setHidden(!loading);
}

void DungeonListController::onDungeonListLoaded(const std::vector<std::shared_ptr<DungeonItem>>& list, bool isSuccess)
{
    if (!isSuccess) {
        loadFailed();
        return;
    }
    // The list stays hidden and is not reloaded until onCheckDungeonDate stamps the items.
    dataArray = list;
    GameDungeon::shareInstance()->checkDungeonNetCD();
}

void DungeonListController::onCheckDungeonDate(int32_t value)
{
    // The same value is written to every item. A value of -1 still shows the list, then adds the
    // error message.
    for (auto& item : dataArray) item->cdState = value;
    showLoading(false);
    collectionView->reloadData();
    if (value == -1) loadFailed();
}

void DungeonListController::loadFailed()
{
    // Puts the list back in view before the error message appears.
    showLoading(false);
    platform::Log::info("doLoadDungeonFail");
    showGameMsg("dungeonNetErrorInfo", {});
}

int DungeonListController::numberOfItems(platform::CollectionView&, int)
{
    return static_cast<int>(dataArray.size());
}

std::shared_ptr<platform::CollectionViewCell> DungeonListController::cellForItem(platform::CollectionView& view,
                                                                                 platform::IndexPath indexPath)
{
    auto cell = view.dequeueReusableCell(kDungeonCellId, indexPath);
    // No reusable cell means no cell is returned for this index.
    if (!cell) return nullptr;
    cell->setBackgroundColor(platform::Color::clear());
    auto row = std::dynamic_pointer_cast<DungeonListItem>(cell->sharedViewWithTag(DungeonListItem::kRowTag));
    // The row is built once per cell and tagged, so later reuses of the cell find it and only
    // rebind the data.
    if (!row) {
        row = DungeonListItem::initWithFrame({0, 0, view.frame().width(), DungeonListItem::kRowHeight});
        row->setTag(DungeonListItem::kRowTag);
        row->setDelegate(self());
        cell->addSubview(row);
    }
    const bool inList = indexPath.item >= 0 && indexPath.item < static_cast<int>(dataArray.size());
    // An index outside dataArray hands the row nullptr instead of reading out of range.
    row->stepWithDungeonItem(inList ? dataArray[indexPath.item] : nullptr);
    return cell;
}

void DungeonListController::scrollViewDidScroll(platform::ScrollView& view)
{
    // The title rides with the list's top and rests below the top bar.
    const float y = view.contentOffset().y;
    if (y == 0) return;
    auto frame = titleView->frame();
    // For example, an offset of -20 puts the title at 20 and an offset of 30 puts it at -30, off
    // the top. Any offset of -45 or less pins it at 45.
    frame.origin.y = y <= -kTitleY ? kTitleY : -y;
    titleView->setFrame(frame);
}

bool DungeonListController::checkEnterDungeon(const std::shared_ptr<DungeonItem>& item)
{
    // No item, or no required version, lets entry go ahead.
    if (!item || item->reqVersion.empty()) return true;
    if (!PubFunction::checkUpdate(GameData::shareInstance()->getAppVersion(), item->reqVersion)) return true;
    // When PubFunction::checkUpdate returns true, entry is refused. The message offers an update,
    // which only a sure answer starts.
    showGameMsg("dungeonNetVersionInfo", [](int answer) {
        if (answer == PopMsgView::kAnswerSure) GameAnalytics::shareInstance()->updateApp();
    });
    return false;
}

void DungeonListController::onCallClick(const std::shared_ptr<DungeonItem>& item)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    if (!checkEnterDungeon(item)) return;
    // Captured weakly, so an answer that arrives after the screen is gone does nothing.
    std::weak_ptr<DungeonListController> weak = self();
    showGameMsg("dungeonFreeEnterInfo", [weak, item](int answer) {
        if (auto screen = weak.lock(); screen && answer == PopMsgView::kAnswerSure) screen->checkAndLoadDungeon(item, 0);
    });
}

void DungeonListController::onBuyClick(const std::shared_ptr<DungeonItem>& item)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    if (!checkEnterDungeon(item)) return;
    // The paid path charges the configured dungeonCDToken and goes straight to the fee
    // confirmation.
    checkAndLoadDungeon(item, GameInfo::configInstance()->dungeonCDToken);
}

void DungeonListController::checkAndLoadDungeon(const std::shared_ptr<DungeonItem>& item, int fee)
{
    // Checked again here because onCallClick's free path reaches this method only after its own
    // popup.
    if (!checkEnterDungeon(item)) return;
    // A fee below 1 means free: no cost popup, and reqToken is reset to 0.
    if (fee < 1) {
        reqToken = 0;
        loadAndEnter(item);
        return;
    }
    std::weak_ptr<DungeonListController> weak = self();
    const std::string text = platform::format(GameBase::getLocalString("dungeonPayEnterInfo", fee), {fee});
    showGameMsg(text, fee, PopMsgView::CostCrystal, [weak, item, fee](int answer) {
        auto screen = weak.lock();
        if (!screen || answer != PopMsgView::kAnswerSure) return;
        // The balance is compared when the answer arrives, not when the popup opens. If it is
        // short, the crystal alert shows and nothing is stored.
        if (fee > GameData::shareInstance()->getToken()) {
            screen->alertNeedMoreCrystal();
            return;
        }
        // The fee is stored before loading, so enterDungeon can pass it on even after an
        // asynchronous download.
        screen->reqToken = fee;
        screen->loadAndEnter(item);
    });
}

void DungeonListController::loadAndEnter(const std::shared_ptr<DungeonItem>& item)
{
    // Kept so that dungeonDataChanged knows which dungeon to enter when the download finishes.
    currentItem = item;
    auto dungeon = GameDungeon::shareInstance();
    // If the data is already present, the versus popup opens without any progress view.
    if (dungeon->checkLoadDungeonItemData(item)) {
        enterDungeon(item);
        return;
    }
    initLoadView();
    dungeon->loadDungeonItemData(item, false);
}

void DungeonListController::dungeonDataChanged(const platform::Notification& notification)
{
    // The notification object is read as a shared bool, and a missing object counts as a failed
    // load.
    auto loaded = std::static_pointer_cast<bool>(notification.object);
    const bool isLoaded = loaded && *loaded;
    if (dungeonLoadView) dungeonLoadView->doLoadResult(isLoaded);
    // Enters only on success and only when an item was chosen; failures stop at the load view's
    // result.
    if (isLoaded && currentItem) enterDungeon(currentItem);
}

void DungeonListController::enterDungeon(const std::shared_ptr<DungeonItem>& item)
{
    GameDungeon::shareInstance()->resetCurrentDungeon(item);
    // Passes reqToken, which is the confirmed fee or 0 for a free entry.
    DungeonVsView::initWithData(platform::Screen::bounds(), nullptr, 0, self(), false, reqToken)->showViewAnimal(false);
}

void DungeonListController::initLoadView()
{
    // Hides both bars and the list while the progress view covers the screen.
    ViewManager::shareInstance()->ShowTopAndBottom(false, false, false);
    dungeonView->setHidden(true);
    // Created on first use and reused until onProcessLoaded drops it.
    if (!dungeonLoadView) {
        dungeonLoadView = DungeonLoadView::init();
        dungeonLoadView->setLoadDelegate(self());
    }
    dungeonLoadView->resetView(0);
    dungeonLoadView->showView();
}

void DungeonListController::onDungeonProcess(const std::shared_ptr<DungeonItem>& item)
{
    if (!dungeonLoadView || !item) return;
    // Adds the two progress fractions and converts them to percent, capped at 100. For example,
    // 0.6 + 0.5 gives 110, shown as 100.
    dungeonLoadView->resetView(std::min(100.0f, static_cast<float>((item->dataProcess + item->configProcess) * 100)));
}

void DungeonListController::onProcessLoaded(bool)
{
    if (dungeonLoadView) dungeonLoadView->closeWithoutAnimal();
    // Dropping the view makes the next initLoadView build a fresh one and stops the progress and
    // result updates from reaching it.
    dungeonLoadView = nullptr;
    ViewManager::shareInstance()->ShowTopAndBottom(true, true, false);
    dungeonView->setHidden(false);
}
