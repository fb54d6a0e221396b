/*
 * Tests a tower floor cell: locked and reachable floors, tap handling, new and got marks, the boss
 * plate, rebuilding and endless floors. The fixture builds each cell from GameInfo's floor and
 * tower data and the matching background slice, and hosts it with a delegate that records every
 * tap. Because the player's position is set before a cell is built, a cell reflects the floor the
 * player stands on. Several tests change game data or call resetFloor afterwards and check that
 * the cell updates.
 */
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "TowerScreenTest.h"
#include "model/player/GameData.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/world/endless/GameEndless.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/tower/floor/FloorView.h"
#include "screens/tower/floor/FloorViewDelegate.h"
#include "screens/tower/floor/GameTowerImage.h"

namespace {
// Records each reported tap as its floor id, 0 when the floor is null, and the floor type.
class RecordingFloorDelegate : public FloorViewDelegate {
public:
    void onFloorSelected(FloorView*, const std::shared_ptr<GameFloor>& floor, int floorType) override
    {
        taps.emplace_back(floor ? floor->floorId : 0, floorType);
    }
    std::vector<std::pair<int, int>> taps;
};

class FloorViewTest : public TowerScreenTest {
protected:
    // The slice follows the floor type: Middle uses the center image, Top the top image, and
    // anything else the bottom one. The cell takes the slice's size and is hosted before
    // initUIDelay builds its contents.
    std::shared_ptr<FloorView> cell(int floorId, int floorType = FloorView::Middle)
    {
        auto floor = GameInfo::shareInstance()->getGameFloor(floorId);
        auto tower = GameInfo::shareInstance()->getGameTower(floor->towerId);
        const int part = floorType == FloorView::Middle ? GameTowerImage::Center
                                                         : floorType == FloorView::Top ? GameTowerImage::Top : GameTowerImage::Bottom;
        auto slice = GameTowerImage::getFloorBg(tower->getImageIndex(), part);
        auto view = FloorView::initWithData({0, 100, slice->size().width, slice->size().height}, floor, tower, floorType, slice, nullptr);
        view->setDelegate(delegate);
        host().addSubview(view);
        view->initUIDelay();
        return view;
    }
    // True only when a mark view exists, is visible and shows the named image.
    bool markShows(const FloorView& view, const char* name)
    {
        return view.markView() && !view.markView()->isHidden() && view.markView()->image() == ImageService::load(name);
    }

    std::shared_ptr<RecordingFloorDelegate> delegate = std::make_shared<RecordingFloorDelegate>();
};

// With standOn(1, 3), floor 3 is the current floor and floor 10 lies above it, locked.
TEST_F(FloorViewTest, LockedFloorShowsNumberButNoMonsterAndIgnoresTaps)
{
    standOn(1, 3);
    auto view = cell(10);
    EXPECT_TRUE(view->isLocked());
    EXPECT_EQ(view->numberLabel()->text(), "10");
    EXPECT_EQ(view->monsterView(), nullptr);
    EXPECT_EQ(view->nameLabel(), nullptr);
    // A tap on a locked cell neither lights the selection glow nor reaches the delegate.
    tapView(*view);
    EXPECT_TRUE(view->selectionGlow()->isHidden());
    EXPECT_TRUE(delegate->taps.empty());
}

TEST_F(FloorViewTest, ReachableFloorShowsItsMonsterAndReportsATap)
{
    standOn(1, 3);
    auto view = cell(2);
    EXPECT_FALSE(view->isLocked());
    EXPECT_TRUE(view->isLeft() == false);
    ASSERT_NE(view->monsterView(), nullptr);
    EXPECT_FALSE(view->monsterView()->isHidden());
    // The monster picture is kept within 110 points and the name within 70.
    EXPECT_LE(view->monsterView()->frame().width(), 110);
    EXPECT_FALSE(view->nameLabel()->text().empty());
    EXPECT_LE(view->nameLabel()->frame().width(), 70);
    tapView(*view);
    EXPECT_EQ(delegate->taps, (std::vector<std::pair<int, int>>{{2, FloorView::Middle}}));
    EXPECT_FALSE(view->selectionGlow()->isHidden());
}

TEST_F(FloorViewTest, AFingerSlidingOffTheCellReportsNoTap)
{
    standOn(1, 3);
    auto view = cell(1);
    // The finger goes down at the cell's centre and is lifted 30 points below its bottom edge, so
    // the release counts as leaving the cell.
    const auto frame = view->convertRectToView(view->bounds(), &app->window());
    app->press(frame.center());
    app->moveTo({frame.maxX() - 1, frame.maxY() + 30});
    app->release({frame.maxX() - 1, frame.maxY() + 30});
    EXPECT_TRUE(delegate->taps.empty());
}

TEST_F(FloorViewTest, MarksNewOnTheCurrentFloorAndGotOnOwnedPassedFloors)
{
    standOn(1, 3);
    auto gameData = GameData::shareInstance();
    auto current = cell(3);
    auto passedOwned = cell(1);
    auto passedUnowned = cell(2);
    // The card is added after the cells were built. The owned passed floor must still switch to
    // its got mark, so cells follow card gains.
    gameData->addMonsterCard(1);
    EXPECT_TRUE(markShows(*current, "tower_monster_new"));
    EXPECT_TRUE(markShows(*passedOwned, "tower_monster_got"));
    EXPECT_TRUE(passedUnowned->markView()->isHidden());
    // A card of another monster leaves a cell alone.
    gameData->addMonsterCard(9);
    EXPECT_TRUE(passedUnowned->markView()->isHidden());
}

TEST_F(FloorViewTest, LockedTopFloorShowsTheBossPlateUntilRebuiltReachable)
{
    standOn(1, 3);
    // Locked floor 20 drawn as a tower top shows the boss plate instead of a monster.
    auto boss = cell(20, FloorView::Top);
    EXPECT_FALSE(boss->bossPlate()->isHidden());
    EXPECT_EQ(boss->monsterView(), nullptr);
    // Once the player stands on floor 20, resetFloor shows the monster in place of the plate and
    // colours its name red.
    standOn(1, 20);
    boss->resetFloor(boss->floor(), GameTowerImage::getFloorBg(1, GameTowerImage::Top));
    EXPECT_TRUE(boss->bossPlate()->isHidden());
    ASSERT_NE(boss->monsterView(), nullptr);
    EXPECT_EQ(boss->nameLabel()->textColor(), platform::Color::rgb(255, 0, 0));
}

TEST_F(FloorViewTest, BuildingTwiceMakesTheContentsOnce)
{
    standOn(1, 3);
    auto view = cell(1);
    // A second initUIDelay and a resetFloor to floor 3 reuse the same subviews. Only the number
    // changes, and the frame stays put.
    const size_t built = view->subviews().size();
    view->initUIDelay();
    EXPECT_EQ(view->subviews().size(), built);
    const auto frame = view->frame();
    view->resetFloor(GameInfo::shareInstance()->getGameFloor(3), GameTowerImage::getFloorBg(1, GameTowerImage::Center));
    EXPECT_EQ(view->subviews().size(), built);
    EXPECT_EQ(view->numberLabel()->text(), "3");
    EXPECT_EQ(view->frame(), frame);
}

TEST_F(FloorViewTest, EndlessFloorsBelowTheRunAreMarkedPassed)
{
    auto endless = GameEndless::shareInstance();
    // After entering a run, floors below the run's current floor 100003 carry the passed mark, and
    // the current floor carries none.
    endless->enterEndless(0, 0);
    ASSERT_NE(endless->endlessTower, nullptr);
    endless->floorId = 100003;
    auto below = cell(100002);
    auto current = cell(100003);
    EXPECT_TRUE(markShows(*below, "dungeon_tower_pass"));
    EXPECT_TRUE(current->markView()->image() == nullptr || current->markView()->isHidden());
}

}  // namespace
