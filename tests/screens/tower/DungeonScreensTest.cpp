/*
 * Tests the dungeon screens: the progress bar, the download popup, the dungeon list rows, the list
 * controller and the paid and missing-file paths into a dungeon. Each test builds views directly
 * or opens the Lab and then the dungeon list through the manager, feeds server answers by calling
 * the controller's callbacks, and checks visibility, text and hosted popups. Time-driven steps
 * such as closing after a full bar are checked by advancing the app clock in milliseconds.
 */
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "TowerScreenTest.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/world/dungeon/DungeonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "model/monster/MonsterCard.h"
#include "screens/battle/DungeonVsView.h"
#include "screens/lab/monster/MonsterIconView.h"
#include "screens/tower/dungeon/DungeonListController.h"
#include "screens/tower/dungeon/DungeonListItem.h"
#include "screens/tower/dungeon/DungeonLoadView.h"
#include "screens/tower/dungeon/DungeonLoadViewDelegate.h"
#include "screens/tower/dungeon/DungeonProcessView.h"

namespace {
// Keeps every load result in call order, so a test can check that the popup reported exactly once
// and with which value.
class RecordingLoadDelegate : public DungeonLoadViewDelegate {
public:
    void onProcessLoaded(bool isLoaded) override { results.push_back(isLoaded); }
    std::vector<bool> results;
};

// Builds a dungeon with fixed id 7. Only the level requirement, cool-down state, time-limit flag
// and monster vary, because those are the fields the row and controller branch on.
std::shared_ptr<DungeonItem> dungeon(int reqLv, int cdState, int isTimeLimit = 0, int monsterId = 3)
{
    auto item = std::make_shared<DungeonItem>();
    item->dungeonId = 7;
    item->monsterId = monsterId;
    item->reqLv = reqLv;
    item->cdState = cdState;
    item->isTimeLimit = isTimeLimit;
    return item;
}
}  // namespace

class DungeonScreensTest : public TowerScreenTest {};

TEST_F(DungeonScreensTest, TheBarNeverShrinksBelowItsStubAndFillsAtAHundred)
{
    // The percentages are picked so that a width of percent/100 of the background comes to 0, 7.5
    // and 15 points. All three must still show a 15-point stub, so nothing shorter is ever drawn.
    auto process = DungeonProcessView::initWithFrame({0, 0, 320, 100}, "tip");
    const float full = process->barBackground()->frame().width();
    for (float percent : {0.0f, 15.0f * 50 / full, 15.0f * 100 / full}) {
        process->resetView(percent);
        EXPECT_FLOAT_EQ(process->bar()->frame().width(), 15);
    }
    process->resetView(100);
    EXPECT_FLOAT_EQ(process->bar()->frame().width(), full);
    // The light's centre follows the bar's right end.
    EXPECT_FLOAT_EQ(process->light()->frame().midX(), process->bar()->frame().maxX());
    // An empty tip creates no tip label, and resetTipStr must still return without one.
    auto untipped = DungeonProcessView::initWithFrame({0, 0, 320, 100}, "");
    EXPECT_EQ(untipped->tipLabel(), nullptr);
    untipped->resetTipStr("error");
}

TEST_F(DungeonScreensTest, ASuccessfulDownloadClosesHalfASecondAfterTheFullBar)
{
    auto delegate = std::make_shared<RecordingLoadDelegate>();
    auto popup = DungeonLoadView::init();
    popup->setLoadDelegate(delegate);
    popup->showView();
    // A tap inside the popup while it loads must not dismiss it.
    app->advance(300);
    app->tap({160, 200});
    EXPECT_NE(popup->superview(), nullptr);
    // Success first draws the bar at the background's full width. The popup then stays 499 ms and
    // leaves at 500 ms, reporting true once.
    popup->doLoadResult(true);
    EXPECT_FLOAT_EQ(popup->processView()->bar()->frame().width(), popup->processView()->barBackground()->frame().width());
    app->advance(499);
    EXPECT_NE(popup->superview(), nullptr);
    app->advance(1);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(delegate->results, (std::vector<bool>{true}));
}

TEST_F(DungeonScreensTest, AFailedDownloadShowsTheErrorAndItsCloseButton)
{
    auto delegate = std::make_shared<RecordingLoadDelegate>();
    auto popup = DungeonLoadView::init();
    popup->setLoadDelegate(delegate);
    popup->showView();
    // The close button stays hidden while loading and shows only after a failure.
    EXPECT_TRUE(popup->closeButton()->isHidden());
    popup->doLoadResult(false);
    EXPECT_FALSE(popup->closeButton()->isHidden());
    EXPECT_EQ(popup->processView()->tipLabel()->text(), GameBase::getLocalString("dungeonNetError"));
    tapView(*popup->closeButton());
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(delegate->results, (std::vector<bool>{false}));
}

TEST_F(DungeonScreensTest, ARowShowsTheLevelOrTheEnterButtonForItsState)
{
    // Level 5 makes reqLv 9 too high. The token price 7 is what the buy button must print.
    GameData::shareInstance()->setLevel(5);
    GameInfo::configInstance()->dungeonCDToken = 7;
    struct Case {
        int reqLv, cdState;
        bool level, call, buy;
    };
    auto row = DungeonListItem::initWithFrame({0, 0, 320, 96});
    // Each case names which control is visible. A level above the player's shows the level label.
    // cdState 1 shows the enter (call) button, 0 shows the buy button and -1 shows none of the
    // three.
    for (auto c : std::vector<Case>{{9, 1, true, false, false},
                                    {3, 1, false, true, false},
                                    {3, 0, false, false, true},
                                    {3, -1, false, false, false}}) {
        SCOPED_TRACE(c.cdState);
        row->stepWithDungeonItem(dungeon(c.reqLv, c.cdState));
        EXPECT_EQ(!row->levelLabel()->isHidden(), c.level);
        EXPECT_EQ(!row->callButton()->isHidden(), c.call);
        EXPECT_EQ(!row->buyButton()->isHidden(), c.buy);
    }
    // None of the earlier dungeons had isTimeLimit set, so the clock stays hidden.
    EXPECT_TRUE(row->clock()->isHidden());
    // The price is the buy button's title label, found by CreateButton's title tag.
    auto* price = dynamic_cast<platform::Label*>(row->buyButton()->viewWithTag(CreateButton::kTitleTag));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text(), "7");
    auto card = row->card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getMonsterCard()->monsterId, 3);
    // The card is decoration only; taps on it must not reach the monster view.
    EXPECT_FALSE(card->isUserInteractionEnabled());
    // A time-limited dungeon with monster 5 shows the clock and reuses the same card view.
    row->stepWithDungeonItem(dungeon(3, 1, 1, 5));
    EXPECT_FALSE(row->clock()->isHidden());
    // The row keeps its card view and shows the new dungeon's monster on it, without the new mark.
    EXPECT_EQ(row->card(), card);
    EXPECT_EQ(card->getMonsterCard()->monsterId, 5);
    EXPECT_EQ(card->getMonsterCard()->monsterLevel, 2);
    EXPECT_TRUE(!card->newImgView() || card->newImgView()->isHidden());
    // The description is kept below four lines so it fits the 96-point row.
    EXPECT_LT(row->descLabel()->numberOfLines(), 4);
}

TEST_F(DungeonScreensTest, TheListFillsFromTheServersAnswers)
{
    // The Lab is opened first so the dungeon list sits above it in the manager's stack.
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeDungeonList, false);
    auto screen = std::dynamic_pointer_cast<DungeonListController>(manager->getLastController());
    ASSERT_NE(screen, nullptr);
    // The loading word shows until the server answers arrive.
    EXPECT_FALSE(screen->loadingWord()->isHidden());
    // The list answer comes first, then the cool-down answer 1.
    screen->onDungeonListLoaded({dungeon(1, 0), dungeon(1, 0)}, true);
    screen->onCheckDungeonDate(1);
    EXPECT_TRUE(screen->loadingWord()->isHidden());
    EXPECT_FALSE(screen->listView()->isHidden());
    ASSERT_EQ(screen->dungeons().size(), 2u);
    // The dungeons were built with cdState 0, so the 1 read back here comes from the cool-down
    // answer.
    EXPECT_EQ(screen->dungeons()[0]->cdState, 1);
    // The list lays out its rows only on layout, so the item count is read after forcing it.
    screen->listView()->layoutIfNeeded();
    EXPECT_EQ(screen->listView()->numberOfItems(0), 2);
}

TEST_F(DungeonScreensTest, AFailedCoolDownQueryShowsTheNetworkMessage)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeDungeonList, false);
    auto screen = std::dynamic_pointer_cast<DungeonListController>(manager->getLastController());
    screen->onDungeonListLoaded({dungeon(1, 0)}, true);
    // An answer of -1 to the cool-down query is treated as a network failure and opens a message
    // box.
    screen->onCheckDungeonDate(-1);
    auto box = hostedPopup<PopMsgView>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), GameBase::getLocalString("dungeonNetErrorInfo"));
}

TEST_F(DungeonScreensTest, APaidEntryBeyondTheCrystalsLeadsToTheMall)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeDungeonList, false);
    auto screen = std::dynamic_pointer_cast<DungeonListController>(manager->getLastController());
    // 3 crystals against a fee of 10: the cost box opens first, and its Sure leads on to the mall
    // offer.
    GameData::shareInstance()->setToken(3);
    screen->checkAndLoadDungeon(dungeon(1, 0), 10);
    auto cost = hostedPopup<PopMsgView>();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->popStyle(), PopMsgView::CostCrystal);
    tapView(*cost->sureButton());
    bool offersMall = false;
    // Each message box on the host is checked, since the cost box and the mall offer may both be
    // up.
    for (auto& subview : host().subviews())
        if (auto box = std::dynamic_pointer_cast<PopMsgView>(subview))
            offersMall = offersMall || box->content() == GameBase::getLocalString("navigateMarket");
    EXPECT_TRUE(offersMall);
    // The fee held for the entry is cleared once the player is sent to the mall.
    EXPECT_EQ(screen->storedFee(), 0);
}

TEST_F(DungeonScreensTest, MissingFilesOpenTheLoadingPopupWhichLeadsToTheVersusPopup)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeDungeonList, false);
    auto screen = std::dynamic_pointer_cast<DungeonListController>(manager->getLastController());
    // With cdState 1 and files missing, entering opens the loading popup and hides the top bar,
    // and no versus popup opens yet.
    screen->loadAndEnter(dungeon(1, 1));
    ASSERT_NE(screen->loadingView(), nullptr);
    EXPECT_TRUE(manager->gameTopView()->isHidden());
    EXPECT_EQ(hostedPopup<DungeonVsView>(), nullptr);
    // Posting the loaded notification with true reports a finished download to the list screen.
    platform::NotificationCenter::defaultCenter().post("NotifyDungeonDataLoaded", std::make_shared<bool>(true));
    auto versus = hostedPopup<DungeonVsView>();
    ASSERT_NE(versus, nullptr);
    // The versus popup comes from the list with no token cost and no floor, and keeps the list
    // screen as its superView.
    EXPECT_EQ(versus->reqToken, 0);
    EXPECT_EQ(versus->floor, nullptr);
    EXPECT_EQ(versus->superView.lock(), screen);
    // Shown at once, without the fade.
    EXPECT_FLOAT_EQ(versus->alpha(), 1);
    // Half a second later the loading popup is released and the top bar returns.
    app->advance(500);
    EXPECT_EQ(screen->loadingView(), nullptr);
    EXPECT_FALSE(manager->gameTopView()->isHidden());
}
