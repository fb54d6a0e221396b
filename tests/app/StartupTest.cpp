#include "AppTest.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/ServiceManager.h"
#include "model/GameBase.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>

namespace {

class StartupTest : public AppTest {
protected:
    std::shared_ptr<ControllerBase> topScreen()
    {
        return std::dynamic_pointer_cast<ControllerBase>(ViewManager::shareInstance()->getLastController());
    }
};

TEST_F(StartupTest, AFreshInstallStartsANewGameOnTheLabWithoutUpdateBonus)
{
    int messages = 0;
    LaunchScreens::shareInstance()->showTokenMessage = [&](auto&, auto&, int32_t) { ++messages; };
    launch();
    auto data = GameData::shareInstance();
    EXPECT_EQ(data->isNewer, 1);
    ASSERT_NE(topScreen(), nullptr);
    EXPECT_EQ(topScreen()->CurrentViewType, ViewTypeLab);
    EXPECT_EQ(app->window().rootViewController(), ViewManager::shareInstance()->NavigationController().get());
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(BHShareData::shareInstance()->getData("fp0").has_value());
    EXPECT_EQ(data->towerType, 0);
    EXPECT_NE(ServiceManager::getImageService(), nullptr);
}

TEST_F(StartupTest, AnExistingSaveIsRepairedBeforeTheFirstScreen)
{
    const int32_t maxGrade = GameInfo::configInstance()->UpMaxMonsterGrade;
    writeSave([&](GameData& data) {
        data.slotLists[0]->monsterId = 1;
        data.slotLists[0]->setGrade(maxGrade + 5);
        data.slotLists[0]->setHp(1);
        data.slotLists[1]->monsterId = 2;
        data.slotLists[1]->setGrade(maxGrade);
        data.slotLists[1]->setHp(1);
        auto empty = SlotInfo::create();
        empty->monsterId = -1;
        empty->slotIndex = 2;
        empty->setHp(7);
        data.slotLists.push_back(empty);
        data.setToken(-3);
        data.setEndlessKey(-2);
        data.towerType = 2;
    });
    launch();
    auto data = GameData::shareInstance();
    ASSERT_EQ(data->slotLists.size(), 3u);
    EXPECT_EQ(data->slotLists[0]->getGrade(), 0);
    EXPECT_GT(data->slotLists[0]->getHp(), 1);
    EXPECT_EQ(data->slotLists[1]->getGrade(), maxGrade);
    EXPECT_GT(data->slotLists[1]->getHp(), 1);
    EXPECT_EQ(data->slotLists[2]->getHp(), 7);
    EXPECT_EQ(data->getEndlessKey(), 0);
    EXPECT_EQ(data->towerType, 0);
    // A returning player sees the energy island over the lab.
    EXPECT_EQ(topScreen()->CurrentViewType, ViewTypeCollect);
    const auto& stack = ViewManager::shareInstance()->NavigationController()->viewControllers();
    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [](const auto& controller) {
        auto screen = std::dynamic_pointer_cast<ControllerBase>(controller);
        return screen && screen->CurrentViewType == ViewTypeLab;
    }));
}

TEST_F(StartupTest, AReturningPlayerOfAnOlderVersionGetsTheUpdateBonusOnce)
{
    for (const auto* saved : {"", "0.9"}) {
        SCOPED_TRACE(saved);
        writeSave([&](GameData& data) {
            data.currentVersion = saved;
            data.setToken(-3);
            data.setEnergyCount(0);
        });
        std::vector<std::pair<std::string, int32_t>> messages;
        std::vector<int32_t> refills;
        auto hooks = LaunchScreens::shareInstance();
        hooks->showTokenMessage = [&](auto&, const std::string& key, int32_t token) { messages.emplace_back(key, token); };
        hooks->chargeEnergyFull = [&](int32_t token) { refills.push_back(token); };
        launch();
        auto data = GameData::shareInstance();
        EXPECT_EQ(data->getToken(), AppDelegate::kUpdateBonusToken);  // negative balance repaired first
        EXPECT_EQ(messages, (std::vector<std::pair<std::string, int32_t>>{{"updateAppInfo", 10}}));
        EXPECT_EQ(refills, std::vector<int32_t>{0});
        for (int offer = 0; offer < 5; ++offer)
            EXPECT_EQ(BHShareData::shareInstance()->getData("fp" + std::to_string(offer)), Json(true));
        EXPECT_FALSE(data->checkUpdateVersion());
        delegate.reset();
    }
}

TEST_F(StartupTest, TheTaskControllerStartsHalfASecondAfterTheStartOverlayWhenTheStoryWasShown)
{
    writeSave([](GameData&) {});
    GameInfo::configInstance()->saveStoreShowed(true);
    std::shared_ptr<PopViewBase> startView;
    LaunchScreens::shareInstance()->makeStartView = [&] { return startView = PopViewBase::create<PopViewBase>(); };
    launch();
    ASSERT_NE(startView, nullptr);
    EXPECT_NE(startView->superview(), nullptr);
    advance(5000);
    EXPECT_EQ(taskControllerSetUps, 0);  // the overlay is still up
    startView->closeWithoutAnimal();
    advance(499);
    EXPECT_EQ(taskControllerSetUps, 0);
    advance(1);
    EXPECT_EQ(taskControllerSetUps, 1);
}

TEST_F(StartupTest, TheOpeningStoryPlaysOnceAndTheTaskControllerStartsWhenItEnds)
{
    std::function<void(std::shared_ptr<platform::View>)> endStory;
    auto story = std::make_shared<platform::View>(platform::Rect{});
    int started = 0;
    LaunchScreens::shareInstance()->makeStory = [&](platform::Rect frame, auto onEnd) {
        story->setFrame(frame);
        endStory = onEnd;
        return LaunchScreens::Story{story, [&] { ++started; }};
    };
    ASSERT_FALSE(GameInfo::configInstance()->getStoreShowed());
    launch();  // no start overlay: the launch goes on as if it had closed
    EXPECT_EQ(started, 1);
    EXPECT_NE(story->superview(), nullptr);
    EXPECT_TRUE(GameInfo::configInstance()->getStoreShowed());
    advance(5000);
    EXPECT_EQ(taskControllerSetUps, 0);
    endStory(story);
    EXPECT_NE(story->superview(), nullptr) << "removed under the covering transition";
    EXPECT_EQ(taskControllerSetUps, 0);
    advance(2500);
    EXPECT_EQ(story->superview(), nullptr);
    EXPECT_EQ(taskControllerSetUps, 1);
}

TEST_F(StartupTest, TheUpdateBonusIsAnnouncedInACrystalMessageOnTheFirstScreen)
{
    writeSave([](GameData& data) { data.currentVersion = "0.9"; });
    launch();
    auto* box = dynamic_cast<PopMsgView*>(app->window().viewWithTag(CommonBaseController::kMessageTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popStyle(), PopMsgView::CostCrystal);
    EXPECT_EQ(box->content(), GameBase::getLocalString("updateAppInfo"));
}

}  // namespace
