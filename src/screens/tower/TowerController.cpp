/*
 * Drives the tower screen. initTowerData picks the tower from saved progress, normal or nightmare.
 * initUI builds the background, a collection view of floors, and the tower, nightmare and endless
 * buttons; it then scrolls to the current floor and subscribes to the floor-pass and battle-end
 * notifications. The collection lists floorArray in reverse order, and the header and footer both
 * show topFloor with the top and bottom slices. A floor tap opens a VsView battle, and a pick in
 * TowerSelectView returns through onTowerSelected, which rebuilds the list. initUI calls
 * initTowerData, getFloorId, resetCollectData and checkBtnEndless virtually, so subclass overrides
 * take effect during construction.
 */
#include "screens/tower/TowerController.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/SoundId.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/battle/VsView.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/floor/FloorView.h"
#include "screens/tower/floor/GameTowerImage.h"
#include "screens/tower/floor/TowerCollectionView.h"
#include "screens/tower/quests/NPCSpeakerView.h"
#include "screens/tower/select/TowerPassView.h"
#include "screens/tower/select/TowerSelectView.h"

#include <algorithm>

SCREEN_CLASS_REGISTER(ViewTypeTower, TowerController);

namespace {
using TowerLayout::kNightmare;
using TowerLayout::kDungeonTowerType;
using TowerLayout::kEndlessTowerType;
// Added to each of the five energies on a new game.
constexpr int kNewGameEnergy = 10;
constexpr int64_t kUpgradeDelayMs = 100;
// These identifiers must match between registration in initTableView and dequeueing in cellForItem
// and supplementaryView.
const char* const kFloorCellId = "FloorCell";
const char* const kHeaderId = "HeaderView";
const char* const kFooterId = "FooterView";

using TowerLayout::imageSize;
using TowerLayout::whole;
platform::Rect screen() { return platform::Screen::bounds(); }
}  // namespace

// Centres an image horizontally. A 300-wide slice on a 320-wide screen gives x 10.
float TowerController::sliceX(const platform::ImagePtr& image)
{
    return whole((screen().width() - imageSize(image).width) * 0.5f);
}

// Precedence: the saved tower id is used, replaced by selectedTowerId when that is 1 or more.
// Nightmare mode, whether current or remembered in tmpTowerType by the dungeon screen, replaces
// both with selNightmareTowerId and sets this screen's towerType.
void TowerController::initTowerData()
{
    auto gameData = GameData::shareInstance();
    auto extend = GameData::extendInstance();
    int id = gameData->getTowerId();
    if (extend->selectedTowerId >= 1) id = extend->selectedTowerId;
    if (extend->tmpTowerType == kNightmare) gameData->towerType = kNightmare;
    if (gameData->towerType == kNightmare) {
        id = gameData->selNightmareTowerId;
        towerType = kNightmare;
    }
    tower = GameInfo::shareInstance()->getGameTower(id, towerType);
}

int TowerController::getFloorId()
{
    auto gameData = GameData::shareInstance();
    return towerType == kNightmare ? gameData->getNightmareFloorId() : gameData->getFloorId();
}

void TowerController::initUI()
{
    auto gameData = GameData::shareInstance();
    const int32_t maxGrade = GameInfo::configInstance()->UpMaxMonsterGrade;
    // Empty slots (null or monsterId -1) are skipped. Grades above the configured maximum are
    // reset to 0 before hit points and attack are recomputed.
    for (auto& slot : gameData->slotLists) {
        if (!slot || slot->monsterId == -1) continue;
        if (slot->getGrade() > maxGrade) slot->setGrade(0);
        slot->resetHpAndAttack();
    }
    // The first opening of a new game puts the player on the first floor with some energy to start.
    if (gameData->getTowerId() == 0) {
        GameData::extendInstance()->passFloor();
        gameData->setEnergy1(gameData->getEnergy1() + kNewGameEnergy);
        gameData->setEnergy2(gameData->getEnergy2() + kNewGameEnergy);
        gameData->setEnergy3(gameData->getEnergy3() + kNewGameEnergy);
        gameData->setEnergy4(gameData->getEnergy4() + kNewGameEnergy);
        gameData->setEnergy5(gameData->getEnergy5() + kNewGameEnergy);
    }
    isCanLoadScorll = true;
    // Must come before initTableView, whose resetCollectData reads tower.
    initTowerData();
    CommonBaseController::initUI();

    const float width = screen().width();
    const float height = screen().height();
    towerView = std::make_shared<platform::View>(platform::Rect{0, 0, width, height});
    view()->addSubview(towerView);
    // The 568-high background is anchored to the bottom: on a screen 667 high it starts at y 99.
    backgroundImageView = std::make_shared<platform::ImageView>(platform::Rect{0, height - 568, width, 568});
    backgroundImageView->setImage(tower ? GameTowerImage::getTowerBg(tower->getImageIndex()) : nullptr);
    towerView->addSubview(backgroundImageView);
    auto nightmareImage = ImageService::load("tower_nightmare_bg");
    nightmareView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, imageSize(nightmareImage)});
    nightmareView->setImage(nightmareImage);
    // The nightmare overlay is visible only while a nightmare tower is shown.
    nightmareView->setHidden(towerType != kNightmare);
    towerView->addSubview(nightmareView);
    initTableView(kListTop);

    auto owner = platform::Owner::of(weak_from_this());
    btnSelectTower = CreateButton::iconButton({283, height - 120, 28, 38}, owner,
                                              [this](platform::Control& sender) { buttonTowerClick(&sender); }, "tower_btn",
                                              "tower_btn_sel", "");
    towerView->addSubview(btnSelectTower);
    btnSelectNightmare = CreateButton::iconButton({283, height - 175, 28, 38}, owner,
                                                  [this](platform::Control& sender) { buttonNightmareClick(&sender); },
                                                  "nightmare_btn", "nightmare_btn_sel", "");
    towerView->addSubview(btnSelectNightmare);

    // Runs after towerView exists, because a newly created endless button is added to it.
    checkBtnEndless();
    // Starts the list centred on the player's current floor.
    localScroolFloor(false, getFloorId());
    auto& center = platform::NotificationCenter::defaultCenter();
    // These names must match the posting code exactly.
    center.addObserver(owner, "NotifyPassFloorChanaged", [this](const auto& note) { floorPassChanged(note); });
    center.addObserver(owner, "NotifyBattleEndNotify", [this](const auto& note) { checkUserUpgrade(note); });
    // Sets the baseline tower id that checkPassTower compares against after later battles.
    setTmpTowerId();
}

void TowerController::initTableView(float top)
{
    flowLayout.minimumInteritemSpacing = 0;
    flowLayout.minimumLineSpacing = 0;
    flowLayout.sectionInset = {};
    // Runs before the collection view exists, so applyLayout does nothing yet; the layout is
    // handed to the constructor below instead.
    resetCollectData();
    collectionView = std::make_shared<TowerCollectionView>(
        platform::Rect{0, top, screen().width(), screen().height() - top}, flowLayout);
    // Factories make empty cells; cellForItem adds the FloorView on first use.
    collectionView->registerCell(kFloorCellId, [] { return std::make_shared<platform::CollectionViewCell>(); });
    collectionView->registerSupplementaryView(platform::CollectionView::kHeader, kHeaderId,
                                              [] { return std::make_shared<platform::CollectionReusableView>(); });
    collectionView->registerSupplementaryView(platform::CollectionView::kFooter, kFooterId,
                                              [] { return std::make_shared<platform::CollectionReusableView>(); });
    collectionView->setBackgroundColor(platform::Color::clear());
    collectionView->dataSource = self();
    collectionView->setDelegate(self());
    collectionView->showsVerticalScrollIndicator = false;
    towerView->addSubview(collectionView);
}

void TowerController::loadSlices()
{
    const int index = tower ? tower->getImageIndex() : 0;
    topBgImg = GameTowerImage::getFloorBg(index, GameTowerImage::Top);
    centerBgImg = GameTowerImage::getFloorBg(index, GameTowerImage::Center);
    bottomBgImg = GameTowerImage::getFloorBg(index, GameTowerImage::Bottom);
    const float width = screen().width();
    // Rows are 2 points shorter than the slices drawn in them, so neighbouring slices overlap by 2
    // points. The footer uses the full slice height.
    flowLayout.itemSize = {width, imageSize(centerBgImg).height - 2};
    flowLayout.headerReferenceSize = {width, imageSize(topBgImg).height - 2};
    flowLayout.footerReferenceSize = {width, imageSize(bottomBgImg).height};
}

void TowerController::applyLayout()
{
    if (collectionView) collectionView->setLayout(flowLayout);
}

void TowerController::resetCollectData()
{
    loadSlices();
    if (tower && !tower->floors.empty()) {
        // All floors but the last are listed. The last becomes topFloor, shown in the header and
        // footer, except in an endless-type tower, where it stays in the list. An empty tower
        // leaves both as they were.
        floorArray.assign(tower->floors.begin(), tower->floors.end() - 1);
        if (tower->towerType == kEndlessTowerType) floorArray.push_back(tower->floors.back());
        else topFloor = tower->floors.back();
    }
    applyLayout();
}

void TowerController::reloadCollect()
{
    resetCollectData();
}

std::shared_ptr<GameFloor> TowerController::getFloorAtIndex(int row) const
{
    const int count = static_cast<int>(floorArray.size());
    if (row < 0 || row >= count) return nullptr;
    // Rows count from the end: with 5 floors, row 0 is floorArray[4]. Out-of-range rows give null.
    return floorArray[count - 1 - row];
}

int TowerController::getIndexByFloor(const std::shared_ptr<GameFloor>& floor) const
{
    // -2 marks a null floor, which localScroolFloor skips. An unlisted floor gives row 0.
    if (!floor) return -2;
    auto it = std::find_if(floorArray.begin(), floorArray.end(), [&](const auto& listed) {
        // Floors match by pointer, or by the same floorId and towerId.
        return listed == floor || (listed && listed->floorId == floor->floorId && listed->towerId == floor->towerId);
    });
    if (it == floorArray.end()) return 0;
    return static_cast<int>(floorArray.size()) - 1 - static_cast<int>(it - floorArray.begin());
}

void TowerController::localScroolFloor(bool, int floorId)
{
    // The flag stays off while the offset is set, so the resulting scroll event does not call
    // reloadScrollView.
    isCanLoadScorll = false;
    const int row = getIndexByFloor(GameInfo::shareInstance()->getGameFloor(floorId, towerType));
    if (row >= 0 && collectionView) {
        // Layout is forced first so that frameForItem can give the row's frame.
        collectionView->layoutIfNeeded();
        if (auto frame = collectionView->frameForItem({0, row})) {
            // Centres the row vertically: a midY of 1000 in a view 500 high wants offset 750. It
            // is clamped to the allowed range, and the maximum is raised to the minimum when the
            // content is shorter than the view.
            const float wanted = frame->midY() - collectionView->bounds().height() / 2;
            const float y = std::clamp(wanted, collectionView->minimumOffset().y,
                                       std::max(collectionView->minimumOffset().y, collectionView->maximumOffset().y));
            collectionView->setContentOffset({collectionView->contentOffset().x, y}, false);
        }
    }
    isCanLoadScorll = true;
}

void TowerController::reloadTowerFloor()
{
    if (collectionView) collectionView->reloadData();
    // Reloads first so that the row frames match the new floors before recentring.
    localScroolFloor(false, getFloorId());
}

std::shared_ptr<FloorView> TowerController::makeFloorView(platform::Rect frame, const std::shared_ptr<GameFloor>& floor,
                                                          int floorType, const platform::ImagePtr& image, bool selectable)
{
    auto floorView = FloorView::initWithData(frame, floor, tower, floorType, image, nullptr);
    // Only selectable views report taps through onFloorSelected. The tag lets reused cells find
    // this view again.
    if (selectable) floorView->setDelegate(self());
    floorView->initUIDelay();
    floorView->setTag(FloorView::kCellTag);
    return floorView;
}

std::shared_ptr<platform::CollectionViewCell> TowerController::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto cell = view.dequeueReusableCell(kFloorCellId, indexPath);
    if (!cell) return nullptr;
    cell->setBackgroundColor(platform::Color::clear());
    auto floor = getFloorAtIndex(indexPath.item);
    // A reused cell already holds a FloorView and only swaps its floor; a new cell gets one built.
    if (auto* floorView = dynamic_cast<FloorView*>(cell->viewWithTag(FloorView::kCellTag))) {
        floorView->resetFloor(floor, centerBgImg);
    } else {
        const platform::Size slice = imageSize(centerBgImg);
        cell->addSubview(makeFloorView({sliceX(centerBgImg), 0, slice.width, slice.height}, floor, FloorView::Middle, centerBgImg, true));
    }
    return cell;
}

std::shared_ptr<platform::CollectionReusableView> TowerController::supplementaryView(platform::CollectionView& view,
                                                                                    const std::string& kind,
                                                                                    platform::IndexPath indexPath)
{
    const bool isHeader = kind == platform::CollectionView::kHeader;
    // Kinds other than header and footer get no view.
    if (!isHeader && kind != platform::CollectionView::kFooter) return nullptr;
    auto end = view.dequeueReusableSupplementaryView(kind, isHeader ? kHeaderId : kFooterId, indexPath);
    if (!end) return nullptr;
    end->setBackgroundColor(platform::Color::clear());
    const auto& image = isHeader ? topBgImg : bottomBgImg;
    if (auto* floorView = dynamic_cast<FloorView*>(end->viewWithTag(FloorView::kCellTag))) {
        floorView->resetFloor(topFloor, image);
    } else {
        const platform::Size slice = imageSize(image);
        // The header sits at y 0 and can be tapped. The footer is shifted up 2 points to close the
        // row overlap and cannot be tapped. Both show topFloor.
        end->addSubview(makeFloorView({sliceX(image), isHeader ? 0.0f : -2.0f, slice.width, slice.height}, topFloor,
                                      isHeader ? FloorView::Top : FloorView::Base, image, isHeader));
    }
    return end;
}

int TowerController::numberOfItems(platform::CollectionView&, int)
{
    return static_cast<int>(floorArray.size());
}

void TowerController::scrollViewDidScroll(platform::ScrollView&)
{
    // Scroll events are ignored while localScroolFloor is moving the list.
    if (isCanLoadScorll) reloadScrollView();
}

void TowerController::viewWillAppear(bool animated)
{
    CommonBaseController::viewWillAppear(animated);
    if (auto bar = BottomBarView::shared()) bar->setSelectIndex(BottomBarView::TabTower, false, false);
    // Runs on every appearance so the endless button follows the current checkEndless result.
    checkBtnEndless();
}

void TowerController::viewDidAppear(bool animated)
{
    CommonBaseController::viewDidAppear(animated);
    SoundEngine::shareInstance()->playBackGroundMusic(false);
    // The tower-pass popup set up by floorPassChanged waits until the screen is visible.
    if (isShowTowerPass) showTowerPass();
}

void TowerController::checkBtnEndless()
{
    // When endless is unavailable, an existing button is left as it is.
    if (!GameData::extendInstance()->checkEndless()) return;
    if (btnEndless) {
        btnEndless->setHidden(false);
    } else {
        btnEndless = CreateButton::iconButton({276, screen().height() - 230, 41, 38}, platform::Owner::of(weak_from_this()),
                                              [this](platform::Control& sender) { buttonEndlessClick(&sender); }, "endless_btn",
                                              "endless_btn_down", "");
        towerView->addSubview(btnEndless);
    }
    // Dungeon towers never show the endless button.
    if (tower && tower->towerType == kDungeonTowerType) btnEndless->setHidden(true);
}

void TowerController::buttonTowerClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    auto popup = TowerSelectView::initSelect(false);
    popup->setTowerDelegate(self());
    popup->showView();
}

void TowerController::buttonNightmareClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // The picker's choice comes back through onTowerSelected.
    auto popup = TowerSelectView::initSelect(true);
    popup->setTowerDelegate(self());
    popup->showView();
}

int TowerController::getTowerId() const
{
    return tower ? tower->towerId : 0;
}

int TowerController::getGameTowerId() const
{
    auto gameData = GameData::shareInstance();
    return towerType == kNightmare ? gameData->getNightmareTowerId() : gameData->getTowerId();
}

void TowerController::setTmpTowerId()
{
    tmpTowerId = getGameTowerId();
}

void TowerController::floorPassChanged(const platform::Notification& notification)
{
    checkPassTower(&notification);
    // If no new tower was passed, the list is refreshed and recentred. Otherwise the screen
    // switches to the player's new tower, and the flag stays set so viewDidAppear shows the pass
    // popup.
    if (!isShowTowerPass) reloadTowerFloor();
    else onTowerSelected(getGameTowerId(), towerType);
}

void TowerController::checkPassTower(const platform::Notification*)
{
    // A pass is detected when the progress tower id rises above the baseline. For nightmare towers
    // it also needs checkPassNightmare to confirm.
    if (getGameTowerId() > tmpTowerId) isShowTowerPass = true;
    if (towerType == kNightmare && !GameData::extendInstance()->checkPassNightmare(getGameTowerId())) isShowTowerPass = false;
}

void TowerController::showTowerPass()
{
    TowerPassView::init()->showViewAnimal(false);
    // Resets the baseline so the same pass is not shown twice.
    setTmpTowerId();
    isShowTowerPass = false;
}

void TowerController::checkUserUpgrade(const platform::Notification&)
{
    // tmpLevel was recorded when the battle opened, so only a level gained in that battle triggers
    // the delay.
    if (GameData::shareInstance()->getLevel() <= tmpLevel) return;
    std::weak_ptr<TowerController> weak = self();
    // The 100 ms delay runs on the main loop, and the weak pointer drops it if the screen is gone
    // by then.
    platform::RunLoop::main().after(kUpgradeDelayMs, [weak] {
        if (auto screen = weak.lock()) screen->showUpgrade();
    });
}

void TowerController::showUpgrade()
{
    // Updating tmpLevel first keeps the same level-up from being announced again.
    tmpLevel = GameData::shareInstance()->getLevel();
    platform::NotificationCenter::defaultCenter().post("NotifyUserChanaged", shared_from_this(), Json{{"propertyName", "level"}});
}

void TowerController::onTowerSelected(int towerId, int type)
{
    // Assigned before the lookup, so towerType changes even when no tower is found.
    towerType = type;
    auto chosen = GameInfo::shareInstance()->getGameTower(towerId, type);
    if (!chosen) return;
    if (chosen->towerType == kEndlessTowerType) {
        // The endless tower is handed to buttonEndlessClick, and the current tower stays
        // unchanged.
        buttonEndlessClick(nullptr);
        return;
    }
    nightmareView->setHidden(type != kNightmare);
    tower = chosen;
    auto gameData = GameData::shareInstance();
    gameData->towerType = type;
    // The selection is saved per kind: selectTowerId for normal towers and selNightmareTowerId for
    // nightmare towers.
    if (type == 0) gameData->selectTowerId = tower->towerId;
    else if (type == kNightmare) gameData->selNightmareTowerId = tower->towerId;
    setTmpTowerId();
    // The array is rebuilt before the collection reloads and recentres on it.
    reloadCollect();
    reloadTowerFloor();
    backgroundImageView->setImage(GameTowerImage::getTowerBg(tower->getImageIndex()));
    GameData::extendInstance()->isEndless = false;
}

void TowerController::openVsView(const std::shared_ptr<GameFloor>& floor, int floorType, int vsType, int tag)
{
    auto popup = VsView::initWithData(screen(), floor, floorType, std::static_pointer_cast<CommonBaseController>(shared_from_this()), vsType);
    // A tag of 0 means none is set.
    if (tag != 0) popup->setTag(tag);
    popup->showView();
}

void TowerController::onFloorSelected(FloorView*, const std::shared_ptr<GameFloor>& floor, int floorType)
{
    if (!floor) return;
    auto gameData = GameData::shareInstance();
    const bool isNewer = gameData->isNewer != 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    // For new players the tutorial arrow is hidden before the battle opens, and the tutorial is
    // advanced afterwards.
    if (isNewer) center.post("NotifyHideToturialArrow", shared_from_this());
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    floor->genHpAndAttack();
    tmpLevel = gameData->getLevel();
    // Unlike the dungeon and endless screens, any listed floor can be fought here; vs type is 1.
    openVsView(floor, floorType, 1, 0);
    if (isNewer) center.post("NotifyToturialNext", shared_from_this());
}
