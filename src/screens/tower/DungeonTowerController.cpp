/*
 * Adapts the shared tower screen to a dungeon run. The tower and the current floor come from
 * GameDungeon instead of player progress. initUI reworks the base screen's buttons after
 * TowerController::initUI has built them, and a floor tap opens a battle only for the run's
 * current floor. The tower button asks for confirmation, then ends the dungeon and shows the
 * dungeon list.
 */
#include "screens/tower/DungeonTowerController.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/SoundId.h"

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/world/dungeon/GameDungeon.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "screens/tower/bars/BottomBarView.h"

// Maps ViewTypeDungeonTower to this class so ViewManager can create it.
SCREEN_CLASS_REGISTER(ViewTypeDungeonTower, DungeonTowerController);

namespace {
using TowerLayout::kDungeonTowerType;
constexpr int kDungeonVsType = 2;
}  // namespace

void DungeonTowerController::initTowerData()
{
    tower = GameDungeon::shareInstance()->getGameTower();
}

int DungeonTowerController::getFloorId()
{
    return GameDungeon::shareInstance()->floorId;
}

void DungeonTowerController::initUI()
{
    // The base builds btnSelectTower and the other buttons that are changed below. It also calls
    // initTowerData virtually, so the dungeon's tower is the one loaded.
    TowerController::initUI();
    auto gameData = GameData::shareInstance();
    // The next tower screen returns to the nightmare towers when the player came from one.
    GameData::extendInstance()->tmpTowerType = gameData->towerType;
    gameData->towerType = kDungeonTowerType;
    // Removes the highlighted image the base gave this button, leaving only the exit image set
    // next.
    btnSelectTower->setImage(nullptr, platform::ControlState::Highlighted);
    btnSelectTower->setImage(ImageService::load("dungeon_exit_btn"), platform::ControlState::Normal);
    btnSelectTower->setFrame({283, platform::Screen::bounds().height() - 127, 28, 38});
    // btnEndless exists only if checkEndless allowed it earlier, hence the null check.
    if (btnEndless) btnEndless->setHidden(true);
    btnSelectNightmare->setHidden(true);
}

void DungeonTowerController::buttonTowerClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // Any answer other than sure leaves the player in the dungeon.
    showGameMsg("dungeonExitInfo", [](int answer) {
        if (answer != PopMsgView::kAnswerSure) return;
        GameDungeon::shareInstance()->exitDungeon();
        ViewManager::shareInstance()->showView(ViewTypeDungeonList, false);
    });
}

void DungeonTowerController::viewDidAppear(bool animated)
{
    // Cleared before the base call so the base never shows the tower-pass popup on this screen.
    isShowTowerPass = false;
    TowerController::viewDidAppear(animated);
    SoundEngine::shareInstance()->playBackGroundMusic(false);
}

void DungeonTowerController::viewWillAppear(bool animated)
{
    TowerController::viewWillAppear(animated);
    if (auto bar = BottomBarView::shared()) bar->setSelectIndex(BottomBarView::TabDungeon, false, false);
}

void DungeonTowerController::onFloorSelected(FloorView*, const std::shared_ptr<GameFloor>& floor, int floorType)
{
    // Null floors and any floor other than the run's current one are ignored.
    if (!floor || floor->floorId != getFloorId()) return;
    floor->genHpAndAttack();
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    tmpLevel = GameData::shareInstance()->getLevel();
    openVsView(floor, floorType, kDungeonVsType, 0);
}
