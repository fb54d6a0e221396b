/*
 * Adapts the shared tower screen to an endless run. The tower and the current floor come from
 * GameEndless, and the list holds only the floors up to sixteen above the current one. Eight extra
 * FloorViews, placed above the list's top inside the collection view, continue the tower. A
 * CloudView over the top follows the scroll offset in resetCloudView, which runs on every scroll,
 * appearance-time reload and floor change and also refreshes the extra floors. Quitting, or a
 * server version that the run no longer matches, clears the endless flag and shows the lab and
 * then the normal tower screen.
 */
#include "screens/tower/EndlessTowerController.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/SoundId.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/world/endless/GameEndless.h"
#include "net/BHAccountClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"
#include "screens/social/ranking/RankingView.h"
#include "screens/tower/CloudView.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/floor/FloorView.h"
#include "screens/tower/floor/GameTowerImage.h"
#include "screens/tower/floor/TowerCollectionView.h"

#include <algorithm>
#include <cmath>

SCREEN_CLASS_REGISTER(ViewTypeEndlessTower, EndlessTowerController);

namespace {
using TowerLayout::kEndlessTowerType;
using TowerLayout::kNightmare;
constexpr int kEndlessVsType = 3;
constexpr int kFirstFloorId = 100001;
// The list holds the floors up to sixteen above the current one: f - 99984 floors from the first.
constexpr int kListedFloorBase = 99984;

using TowerLayout::whole;
}  // namespace

// The y at which the clouds rest: 96 on tablets, 48 otherwise.
float EndlessTowerController::cloudBase()
{
    return platform::Device::current().isTablet() ? 96 : 48;
}

void EndlessTowerController::initTowerData()
{
    tower = GameEndless::shareInstance()->endlessTower;
}

int EndlessTowerController::getFloorId()
{
    return GameEndless::shareInstance()->floorId;
}

void EndlessTowerController::initUI()
{
    TowerController::initUI();
    // The base initUI has already called this class's initTowerData and resetCollectData, so the
    // endless floors are in place before the clouds are added.
    GameData::shareInstance()->towerType = kEndlessTowerType;
    const float height = platform::Screen::bounds().height();
    btnEndlessRank = createBtn({273, height - 225, 48, 48}, "endless_rank_btn", "", "", kRankingTag);
    view()->addSubview(btnEndlessRank);
    view()->addSubview(createBtn({273, height - 277, 48, 48}, "dungeon_exit_btn", "", "", kQuitTag));
    cloudView = CloudView::initWithValue(cloudBase());
    view()->addSubview(cloudView);
    // Places the clouds for the current scroll offset and creates the eight floors above the list.
    resetCloudView();
}

std::shared_ptr<platform::Button> EndlessTowerController::createBtn(platform::Rect frame, const std::string& img,
                                                                   const std::string& imgSel, const std::string& title, int tag)
{
    // The click is forwarded to buttonClick, which tells the buttons apart only by their tag.
    auto button = CreateButton::iconButton(frame, platform::Owner::of(weak_from_this()),
                                           [this](platform::Control& sender) { buttonClick(sender); }, img, imgSel, "");
    button->setInsets(button->contentEdgeInsets, button->titleEdgeInsets, platform::EdgeInsets{-14, 0, 0, 0});
    auto caption = CreateLable::CreateStrokeLable({0, frame.height() - 16, frame.width(), 14}, platform::Color::rgb(237, 235, 230), 12,
                                                  platform::Color::rgb(62, 42, 38), 2, title, false, platform::TextAlignment::Center);
    caption->setFont(UiEdition::font(12));
    button->addSubview(caption);
    button->setTag(tag);
    return button;
}

void EndlessTowerController::buttonClick(platform::View& button)
{
    if (button.tag() == kRankingTag) {
        PopViewBase::create<RankingView>()->showView();
        return;
    }
    if (button.tag() != kQuitTag) return;
    // Held weakly so that a dialog answered after this screen is gone does nothing.
    std::weak_ptr<TowerController> weak = self();
    showGameMsg("endlessQuitInfo", [weak](int answer) {
        if (answer != PopMsgView::kAnswerSure || !weak.lock()) return;
        auto normal = GameInfo::shareInstance()->getGameTower(GameData::shareInstance()->getTowerId());
        // Only a normal tower (towerType 0) is a place to return to; otherwise the dialog closes
        // and the run goes on.
        if (!normal || normal->towerType != 0) return;
        // The run ends but keeps its floor, so the next entry may offer to re-enter near it.
        GameEndless::shareInstance()->endlessState = GameEndless::ended;
        auto extend = GameData::extendInstance();
        extend->selectedTowerId = normal->towerId;
        extend->isEndless = false;
        auto manager = ViewManager::shareInstance();
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeTower, false);
    });
}

// Replaces the base version: with a zero header size the list shows no top slice, and the floors
// come from reloadEndlessFloorData rather than from the whole tower.
void EndlessTowerController::resetCollectData()
{
    loadSlices();
    flowLayout.headerReferenceSize = {0, 0};
    reloadEndlessFloorData();
    applyLayout();
}

void EndlessTowerController::reloadEndlessFloorData()
{
    const int index = tower ? tower->towerId : 0;
    auto center = GameTowerImage::getFloorBg(index, GameTowerImage::Center);
    // The clouds finish moving after eight rows of scrolling. A centre slice 82 high gives rows of
    // 80 and cloudBeginY 640. The slice is looked up by towerId here.
    cloudBeginY = 8 * static_cast<int>((center ? center->size().height : 0) - 2);
    // An empty or missing tower leaves floorArray as it was.
    if (!tower || tower->floors.empty()) return;
    floorArray.clear();
    const int current = getFloorId();
    // Below floor 99985 the list stays empty.
    if (current < kListedFloorBase + 1) return;
    // The model generates floors well ahead; a shorter tower lists what it has.
    const size_t count = std::min(static_cast<size_t>(current - kListedFloorBase), tower->floors.size());
    floorArray.assign(tower->floors.begin(), tower->floors.begin() + count);
}

void EndlessTowerController::viewDidAppear(bool animated)
{
    isShowTowerPass = false;
    TowerController::viewDidAppear(animated);
    SoundEngine::shareInstance()->playBackGroundMusic(false);
}

void EndlessTowerController::checkBtnEndless()
{
    TowerController::checkBtnEndless();
    // The endless entry button is never shown on the endless screen itself, even if the base just
    // created or showed it.
    if (btnEndless) btnEndless->setHidden(true);
}

void EndlessTowerController::viewWillAppear(bool animated)
{
    TowerController::viewWillAppear(animated);
    if (auto bar = BottomBarView::shared()) bar->setSelectIndex(BottomBarView::TabTower, false, false);
    checkServerVersion();
}

void EndlessTowerController::checkServerVersion()
{
    std::weak_ptr<TowerController> weak = self();
    BHAccountClient::shareInstance()->getInfiniteVer([weak](int32_t version) {
        auto screen = std::static_pointer_cast<EndlessTowerController>(weak.lock());
        // The callback does nothing when the screen is gone or flagged as deallocated, or when the
        // version is below 1. The version is stored, and only a running run that fails
        // checkEndlessVersion is ended.
        if (!screen || version < 1 || screen->isDealloc) return;
        GameData::extendInstance()->curEndlessVersion = version;
        auto endless = GameEndless::shareInstance();
        if (endless->endlessState == GameEndless::running && !endless->checkEndlessVersion()) screen->exitEndlessByServer();
    });
}

void EndlessTowerController::exitEndlessByServer()
{
    GameEndless::shareInstance()->resetEndless();
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    // Closes a popup tagged kMessageTag, such as the battle view that onFloorSelected opens with
    // that tag, before the message is shown.
    if (auto* open = host->viewWithTag(kMessageTag)) open->removeFromSuperview();
    // A sure-only message: whatever the answer, the player leaves the endless screen.
    showGameMsg("endlessNetInfo2", 0, PopMsgView::SureOnly, [](int) {
        GameData::extendInstance()->isEndless = false;
        auto manager = ViewManager::shareInstance();
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeTower, false);
    });
}

// Refreshes the floors first, then reloads and recentres the list, then moves the clouds. The
// base's tower-pass check is not run here.
void EndlessTowerController::floorPassChanged(const platform::Notification&)
{
    reloadEndlessFloorData();
    reloadTowerFloor();
    resetCloudView();
}

void EndlessTowerController::onTowerSelected(int towerId, int type)
{
    auto chosen = GameInfo::shareInstance()->getGameTower(towerId, type);
    // Rejects missing towers, and towers that are neither normal nor picked as nightmare, so
    // choosing the endless tower here does nothing.
    if (!chosen || (type != kNightmare && chosen->towerType != 0)) return;
    auto gameData = GameData::shareInstance();
    auto extend = GameData::extendInstance();
    gameData->towerType = type;
    if (chosen->towerType == 0) extend->selectedTowerId = chosen->towerId;
    if (chosen->towerType == kNightmare) gameData->selNightmareTowerId = chosen->towerId;
    extend->isEndless = false;
    auto manager = ViewManager::shareInstance();
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeTower, false);
}

void EndlessTowerController::onFloorSelected(FloorView*, const std::shared_ptr<GameFloor>& floor, int floorType)
{
    if (!floor || floor->floorId != getFloorId()) return;
    floor->genHpAndAttack();
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    tmpLevel = GameData::shareInstance()->getLevel();
    // The tag lets exitEndlessByServer find and close this battle view.
    openVsView(floor, floorType, kEndlessVsType, kMessageTag);
}

void EndlessTowerController::reloadScrollView()
{
    // The clouds are placed before the base handles the scroll.
    resetCloudView();
    TowerController::reloadScrollView();
}

void EndlessTowerController::resetCloudView()
{
    if (!cloudView || !collectionView) return;
    // At or beyond cloudBeginY the clouds rest at base minus their height.
    const float offset = whole(collectionView->contentOffset().y);
    const float base = cloudBase();
    const float height = cloudView->frame().height();
    float y = base - height;
    // Otherwise they slide linearly. With base 48, height 80 and cloudBeginY 640, an offset of 320
    // gives y 8, an offset of 0 gives 48, and a pull past the top is capped at 48. A cloudBeginY
    // of 0 or less keeps them at base.
    if (offset < cloudBeginY) y = cloudBeginY > 0 ? std::min(base, base - offset * height / cloudBeginY) : base;
    // The frame is set only when it moves by more than half a point, which avoids a relayout on
    // every scroll event.
    if (std::fabs(cloudView->frame().y() - y) > 0.5f) cloudView->setFrame({0, y, cloudView->frame().width(), height});
    resetOutsideView();
}

void EndlessTowerController::resetOutsideView()
{
    if (!collectionView) return;
    const float rowHeight = whole((centerBgImg ? centerBgImg->size().height : 0) - 2);
    const platform::Size slice = centerBgImg ? centerBgImg->size() : platform::Size{};
    auto info = GameInfo::shareInstance();
    const int current = getFloorId();
    const bool firstTime = floorViewArray.empty();
    // Floor i sits at -rowHeight*(i+1), stacked upward from the list's top. For current 100005
    // these are floors 100022 to 100029, continuing the list whose top is current + 16. They get
    // no delegate, so they cannot be tapped.
    for (int i = 0; i < kFloorsAboveList; ++i) {
        auto floor = info->getGameFloor(current + kRowsAbove + 1 + i);
        // The views are created only on the first call; later calls reuse them by index and reset
        // their floor.
        if (firstTime) {
            auto above = FloorView::initWithData({sliceX(centerBgImg), -rowHeight * (i + 1), slice.width, slice.height}, floor, tower,
                                                 FloorView::Middle, centerBgImg, nullptr);
            above->initUIDelay();
            collectionView->addSubview(above);
            floorViewArray.push_back(above);
        } else {
            floorViewArray[i]->resetFloor(floor, centerBgImg);
        }
    }
}
