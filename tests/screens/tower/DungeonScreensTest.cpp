#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "TowerScreenTest.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/world/dungeon/DungeonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/tower/TowerSeams.h"
#include "screens/tower/dungeon/DungeonListController.h"
#include "screens/tower/dungeon/DungeonListItem.h"
#include "screens/tower/dungeon/DungeonLoadView.h"
#include "screens/tower/dungeon/DungeonLoadViewDelegate.h"
#include "screens/tower/dungeon/DungeonProcessView.h"

namespace {
class RecordingLoadDelegate : public DungeonLoadViewDelegate {
public:
    void onProcessLoaded(bool isLoaded) override { results.push_back(isLoaded); }
    std::vector<bool> results;
};

class FakeDungeonVs : public PopViewBase {
public:
    using PopViewBase::PopViewBase;
};

std::shared_ptr<DungeonItem> dungeon(int reqLv, int cdState, int isTimeLimit = 0)
{
    auto item = std::make_shared<DungeonItem>();
    item->dungeonId = 7;
    item->monsterId = 3;
    item->reqLv = reqLv;
    item->cdState = cdState;
    item->isTimeLimit = isTimeLimit;
    return item;
}
}  // namespace

class DungeonScreensTest : public TowerScreenTest {
protected:
    void TearDown() override
    {
        TowerSeams::dungeonVsView() = {};
        TowerScreenTest::TearDown();
    }
};

TEST_F(DungeonScreensTest, TheBarNeverShrinksBelowItsStubAndFillsAtAHundred)
{
    auto process = DungeonProcessView::initWithFrame({0, 0, 320, 100}, "tip");
    const float full = process->barBackground()->frame().width();
    for (float percent : {0.0f, 15.0f * 50 / full, 15.0f * 100 / full}) {
        process->resetView(percent);
        EXPECT_FLOAT_EQ(process->bar()->frame().width(), 15);
    }
    process->resetView(100);
    EXPECT_FLOAT_EQ(process->bar()->frame().width(), full);
    EXPECT_FLOAT_EQ(process->light()->frame().midX(), process->bar()->frame().maxX());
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
    app->advance(300);
    app->tap({160, 200});
    EXPECT_NE(popup->superview(), nullptr);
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
    GameData::shareInstance()->setLevel(5);
    struct Case {
        int reqLv, cdState;
        bool level, call, buy;
    };
    auto row = DungeonListItem::initWithFrame({0, 0, 320, 96});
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
    EXPECT_TRUE(row->clock()->isHidden());
    row->stepWithDungeonItem(dungeon(3, 1, 1));
    EXPECT_FALSE(row->clock()->isHidden());
    EXPECT_LT(row->descLabel()->numberOfLines(), 4);
}

TEST_F(DungeonScreensTest, TheListFillsFromTheServersAnswers)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeDungeonList, false);
    auto screen = std::dynamic_pointer_cast<DungeonListController>(manager->getLastController());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->loadingWord()->isHidden());
    screen->onDungeonListLoaded({dungeon(1, 0), dungeon(1, 0)}, true);
    screen->onCheckDungeonDate(1);
    EXPECT_TRUE(screen->loadingWord()->isHidden());
    EXPECT_FALSE(screen->listView()->isHidden());
    ASSERT_EQ(screen->dungeons().size(), 2u);
    EXPECT_EQ(screen->dungeons()[0]->cdState, 1);
    screen->listView()->layoutIfNeeded();
    EXPECT_EQ(screen->listView()->numberOfItems(0), 2);
}

TEST_F(DungeonScreensTest, AFailedCoolDownQueryShowsTheNetworkMessage)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeDungeonList, false);
    auto screen = std::dynamic_pointer_cast<DungeonListController>(manager->getLastController());
    screen->onDungeonListLoaded({dungeon(1, 0)}, true);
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
    GameData::shareInstance()->setToken(3);
    screen->checkAndLoadDungeon(dungeon(1, 0), 10);
    auto cost = hostedPopup<PopMsgView>();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->popStyle(), PopMsgView::CostCrystal);
    tapView(*cost->sureButton());
    bool offersMall = false;
    for (auto& subview : host().subviews())
        if (auto box = std::dynamic_pointer_cast<PopMsgView>(subview))
            offersMall = offersMall || box->content() == GameBase::getLocalString("navigateMarket");
    EXPECT_TRUE(offersMall);
    EXPECT_EQ(screen->storedFee(), 0);
}

TEST_F(DungeonScreensTest, MissingFilesOpenTheLoadingPopupWhichLeadsToTheVersusPopup)
{
    int opened = 0;
    TowerSeams::dungeonVsView() = [&opened](platform::Rect, std::shared_ptr<CommonBaseController>, int fee) {
        ++opened;
        EXPECT_EQ(fee, 0);
        return PopViewBase::create<FakeDungeonVs>();
    };
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeDungeonList, false);
    auto screen = std::dynamic_pointer_cast<DungeonListController>(manager->getLastController());
    screen->loadAndEnter(dungeon(1, 1));
    ASSERT_NE(screen->loadView(), nullptr);
    EXPECT_TRUE(manager->gameTopView()->isHidden());
    platform::NotificationCenter::defaultCenter().post("NotifyDungeonDataLoaded", std::make_shared<bool>(true));
    EXPECT_EQ(opened, 1);
    app->advance(500);
    EXPECT_EQ(screen->loadView(), nullptr);
    EXPECT_FALSE(manager->gameTopView()->isHidden());
}
