/*
 * Drives the app's start-up through the play-through fixture and checks both the screens shown and
 * the saved data. The cases are a fresh install, the overlay with the lab built beneath it, and
 * repairs to a returning player's save, whose pre-repair record is kept under "Recovery.GameData."
 * keys. They also cover the one-time update bonus and the timing of the opening story and the task
 * controller. Parameterised suites push damaged crystal counts and older saved versions through
 * the same path. Helpers read recovery records from the key-value store and find the update
 * message by its localised text.
 */
#include "PlayThroughTest.h"

#include "app/AppDelegate.h"

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/ServiceManager.h"
#include "model/GameBase.h"
#include "model/GameSaveWriter.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RedrawRegion.h"
#include "screens/tower/quests/TaskController.h"
#include "screens/tower/story/GameStartView.h"
#include "screens/tower/story/OpenStoryView.h"

#include <algorithm>

namespace {

class StartupTest : public PlayThroughTest {
protected:
    std::shared_ptr<ControllerBase> currentScreen() { return screen<ControllerBase>(); }
    bool taskControllerSetUp() { return TaskController::shareInstance()->hasSetup(); }
    // The saved player records kept aside for recovery, as they read.
    static std::vector<Json> recoveredGameData()
    {
        std::vector<Json> records;
        // Scans every key in the standard store, skipping keys without the recovery prefix and
        // keys whose text cannot be loaded. The order of the result follows the store's key order.
        for (const auto& key : platform::KeyValueStore::standard().allKeys())
            if (key.starts_with("Recovery.GameData."))
                if (auto text = AppDataHelper::shareInstance()->getGameDataString(key))
                    records.push_back(Json::parse(*text, nullptr, false));
        return records;
    }
    std::shared_ptr<PopMsgView> updateMessage()
    {
        // Matches only a box showing the localised "updateAppInfo" text, so other messages on
        // screen are ignored; null means no such box is up.
        return find<PopMsgView>([](const PopMsgView& box) { return box.content() == GameBase::getLocalString("updateAppInfo"); });
    }
};

TEST_F(StartupTest, AFreshInstallStartsANewGameOnTheLabWithoutUpdateBonus)
{
    startGame();
    auto data = GameData::shareInstance();
    EXPECT_EQ(data->isNewer, 1);
    ASSERT_NE(currentScreen(), nullptr);
    EXPECT_EQ(currentScreen()->CurrentViewType, ViewTypeLab);
    EXPECT_EQ(app->window().rootViewController(), ViewManager::shareInstance()->NavigationController().get());
    EXPECT_NE(find<GameStartView>(), nullptr);
    EXPECT_EQ(updateMessage(), nullptr);
    // The update bonus sets flags "fp0" through "fp4" to true, so a fresh install has none of
    // them.
    EXPECT_FALSE(BHShareData::shareInstance()->getData("fp0").has_value());
    EXPECT_EQ(data->towerType, 0);
    EXPECT_NE(ServiceManager::getImageService(), nullptr);
}

TEST_F(StartupTest, TheLabHiddenBehindTheStartOverlayIsBuiltOnceTheFirstFrameIsDrawn)
{
    startGameBeforeFirstFrame();
    // Before any frame is drawn only the overlay exists; rendering once and running until idle
    // lets the lab be built under it.
    EXPECT_EQ(currentScreen(), nullptr) << "the first frame shows the overlay alone";
    EXPECT_NE(find<GameStartView>(), nullptr);
    app->render();
    app->runUntilIdle();
    ASSERT_NE(currentScreen(), nullptr);
    EXPECT_EQ(currentScreen()->CurrentViewType, ViewTypeLab);
    EXPECT_TRUE(isTappable(find<GameStartView>())) << "the lab comes in under the overlay";
}

TEST_F(StartupTest, ATapOnTheStartOverlayBeforeTheFirstFrameOpensOnTheLab)
{
    startGameBeforeFirstFrame();
    // Passing the overlay before a frame is drawn must still build the lab and start the story.
    passStartOverlay();
    EXPECT_EQ(find<GameStartView>(), nullptr);
    ASSERT_NE(currentScreen(), nullptr) << describeScreen();
    EXPECT_EQ(currentScreen()->CurrentViewType, ViewTypeLab);
    EXPECT_NE(find<OpenStoryView>(), nullptr) << "the launch goes on as after a drawn frame";
}

TEST_F(StartupTest, AnExistingSaveIsRepairedBeforeTheFirstScreen)
{
    const int32_t maxGrade = GameInfo::configInstance()->UpMaxMonsterGrade;
    startReturningPlayer([&](GameData& data) {
        data.slotLists[0]->monsterId = 1;
        // A grade five over the configured maximum comes back 0, not clamped to the maximum.
        data.slotLists[0]->setGrade(maxGrade + 5);
        data.slotLists[0]->setHp(1);
        data.slotLists[1]->monsterId = 2;
        // A grade exactly at the maximum is kept, while both HP values of 1 are raised.
        data.slotLists[1]->setGrade(maxGrade);
        data.slotLists[1]->setHp(1);
        auto empty = SlotInfo::create();
        empty->monsterId = -1;
        empty->slotIndex = 2;
        // A slot with monsterId -1 keeps HP 7, so empty slots are not repaired.
        empty->setHp(7);
        data.slotLists.push_back(empty);
        // After the repair the endless key is 0 and the tower type is 0.
        data.setToken(-3);
        data.setEndlessKey(-2);
        data.towerType = 2;
    });
    auto data = GameData::shareInstance();
    ASSERT_EQ(data->slotLists.size(), 3u);
    EXPECT_EQ(data->slotLists[0]->getGrade(), 0);
    EXPECT_GT(data->slotLists[0]->getHp(), 1);
    EXPECT_EQ(data->slotLists[1]->getGrade(), maxGrade);
    EXPECT_GT(data->slotLists[1]->getHp(), 1);
    EXPECT_EQ(data->slotLists[2]->getHp(), 7);
    EXPECT_EQ(data->getEndlessKey(), 0);
    EXPECT_EQ(data->towerType, 0);
    // The record as it was saved is kept aside before the clamps are saved over it.
    const auto recovered = recoveredGameData();
    ASSERT_EQ(recovered.size(), 1u);
    // The recovered record still holds -3 and -2; the default of 0 cannot pass these checks, so
    // the keys must be present.
    EXPECT_EQ(recovered[0].value("token", 0), -3);
    EXPECT_EQ(recovered[0].value("endlessKey", 0), -2);
    // A returning player sees the energy island over the lab.
    EXPECT_EQ(currentScreen()->CurrentViewType, ViewTypeCollect);
    const auto& stack = ViewManager::shareInstance()->NavigationController()->viewControllers();
    // The lab stays in the navigation stack beneath the collect screen.
    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [](const auto& controller) {
        auto screen = std::dynamic_pointer_cast<ControllerBase>(controller);
        return screen && screen->CurrentViewType == ViewTypeLab;
    }));
}

TEST_F(StartupTest, ASaveWithNothingToClampKeepsNoRecoveryCopy)
{
    // Only the tower type is changed, and it comes back 0 without a recovery record, so resetting
    // it does not count as a clamp that keeps a copy.
    startReturningPlayer([](GameData& data) { data.towerType = 2; });
    EXPECT_EQ(GameData::shareInstance()->towerType, 0);
    EXPECT_TRUE(recoveredGameData().empty());
}

// A crystal count that loading cannot read is a dropped value: the save as it was is kept aside
// and logged before the next save writes over its only copy.
struct CounterDamage {
    // Names the test instance through the name generator given to the instantiation.
    const char* what;
    // Edits the parsed save in place before it is written back.
    void (*damage)(Json& saved);
};

class DroppedCounterTest : public StartupTest, public ::testing::WithParamInterface<CounterDamage> {};

TEST_P(DroppedCounterTest, ACrystalCountThatDoesNotReadIsKeptAsideBeforeItIsSavedOver)
{
    startReturningPlayer([](GameData& data) { data.setToken(250); });
    // Waits for pending writes so the stored record holds the token of 250 before it is read back.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    auto helper = AppDataHelper::shareInstance();
    Json saved = Json::parse(helper->getGameDataString("GameData").value_or(""), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    GetParam().damage(saved);
    helper->saveGameData("GameData", saved.dump());
    // Loading after the kill sees only the damaged record.
    restartAfterKill();

    EXPECT_EQ(GameData::shareInstance()->getToken(), 0);
    EXPECT_TRUE(loggedContains("saved counter token dropped"));
    EXPECT_TRUE(loggedContains("kept under \"Recovery.GameData."));
    const auto recovered = recoveredGameData();
    ASSERT_EQ(recovered.size(), 1u);
    // The kept copy equals the damaged record exactly, not the repaired one.
    EXPECT_EQ(recovered[0], saved);
}

INSTANTIATE_TEST_SUITE_P(Damage, DroppedCounterTest,
                         ::testing::Values(CounterDamage{"TextWithoutANumberAndNoShadow",
                                                         [](Json& saved) {
                                                             saved["token"] = "lots";
                                                             // The shadow entry is removed as well, so nothing
                                                             // else holds a count to fall back on.
                                                             saved["crsValue"].erase("token");
                                                         }},
                                           CounterDamage{"AShadowThatDoesNotDecode",
                                                         [](Json& saved) { saved["crsValue"]["token"] = "@@not base64@@"; }}),
                         [](const auto& info) { return std::string(info.param.what); });

class UpdateBonusTest : public StartupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UpdateBonusTest, AReturningPlayerOfAnOlderVersionGetsTheUpdateBonusOnce)
{
    startReturningPlayer([&](GameData& data) {
        // Both the empty string and "0.9" count as an older version.
        data.currentVersion = GetParam();
        data.setToken(-3);
        // The bonus fills energy from 0 up to its maximum.
        data.setEnergyCount(0);
    });
    auto data = GameData::shareInstance();
    EXPECT_EQ(data->getToken(), AppDelegate::kUpdateBonusToken);  // negative balance repaired first
    EXPECT_EQ(updateMessage(), nullptr) << "the tap that starts the game would close it unread\n" << describeScreen();
    passStartOverlay();
    // The box appears only after the overlay is passed and a second of play.
    play(1000);
    auto box = updateMessage();
    ASSERT_NE(box, nullptr) << describeScreen();
    EXPECT_EQ(box->popStyle(), PopMsgView::CostCrystal);
    EXPECT_EQ(data->getEnergyCount(), data->getEnergyMax());
    for (int offer = 0; offer < 5; ++offer)
        EXPECT_EQ(BHShareData::shareInstance()->getData("fp" + std::to_string(offer)), Json(true));
    // Once the bonus is granted, the version check is false. After the restart the token stays at
    // the bonus amount and is not granted twice.
    EXPECT_FALSE(data->checkUpdateVersion());

    quitAndRestart();
    passStartOverlay();
    play(1000);
    EXPECT_EQ(GameData::shareInstance()->getToken(), AppDelegate::kUpdateBonusToken);
    EXPECT_EQ(updateMessage(), nullptr);
}

// An empty version and an older numbered one take the same path.
INSTANTIATE_TEST_SUITE_P(SavedVersions, UpdateBonusTest, ::testing::Values("", "0.9"));

TEST_F(StartupTest, TheTaskControllerStartsHalfASecondAfterTheStartOverlayWhenTheStoryWasShown)
{
    startReturningPlayer();
    auto startView = find<GameStartView>();
    ASSERT_NE(startView, nullptr);
    // Five seconds with the overlay still up does not start the controller.
    play(5000);
    EXPECT_FALSE(taskControllerSetUp());  // the overlay is still up
    startView->closeWithoutAnimal();
    play(499);
    EXPECT_FALSE(taskControllerSetUp());
    // Setup fires only once the full 500 ms after closing has passed: at 499 ms it has not run,
    // and one more millisecond starts it.
    play(1);
    EXPECT_TRUE(taskControllerSetUp());
}

TEST_F(StartupTest, TheSettledStartOverlayRedrawsOnlyWhereItsPromptAndTheIslandsBehindItMove)
{
    startReturningPlayer();
    ASSERT_NE(find<GameStartView>(), nullptr);
    platform::RedrawRegion region;
    platform::Window& window = app->window();
    play(3000);
    // The first call after start reports the whole window as a single area.
    EXPECT_EQ(region.next(window, window.scale()).size(), 1u);  // the first frame: all of it
    // Clearing the marks makes the next call report only what changed during the following 33 ms.
    window.clearNeedsDisplay();
    play(33);
    const auto areas = region.next(window, window.scale());
    ASSERT_FALSE(areas.empty()) << "the prompt pulses and the islands drift";
    std::vector<platform::Rect> moving;
    for (const auto& view : platform::Animator::shared()->movingViews(window)) {
        const platform::Rect r = view->convertRectToView(view->bounds(), &window);
        // Doubles window points into pixels, matching the 640 by 1136 bound checked below.
        moving.push_back({r.minX() * 2, r.minY() * 2, r.width() * 2, r.height() * 2});
    }
    float drawn = 0;
    for (const auto& area : areas) {
        // Every redrawn area must touch at least one moving view.
        EXPECT_TRUE(std::any_of(moving.begin(), moving.end(), [&](const platform::Rect& r) { return area.intersects(r); }));
        drawn += area.width() * area.height();
    }
    // Redrawn pixels must total under 363,520, half the 727,040 of the full screen.
    EXPECT_LT(drawn, 0.5f * 640 * 1136);
}

TEST_F(StartupTest, TheOpeningStoryPlaysOnceAndTheTaskControllerStartsWhenItEnds)
{
    // The story flag starts false, so the story is due on this run.
    ASSERT_FALSE(GameInfo::configInstance()->getStoreShowed());
    startGame();
    EXPECT_EQ(find<OpenStoryView>(), nullptr) << "the story waits for the start overlay";
    passStartOverlay();
    auto story = find<OpenStoryView>();
    ASSERT_NE(story, nullptr) << describeScreen();
    // The flag is set as soon as the story is shown, not when it ends.
    EXPECT_TRUE(GameInfo::configInstance()->getStoreShowed());
    EXPECT_FALSE(taskControllerSetUp());
    // The story gets up to a minute to remove itself without a tap, and the controller then gets
    // two more seconds.
    EXPECT_TRUE(playUntil([&] { return story->superview() == nullptr; }, 60000)) << "the story ends by itself";
    EXPECT_TRUE(playUntil([&] { return taskControllerSetUp(); }, 2000)) << "once the covering transition is over";

    quitAndRestart();
    passStartOverlay();
    // The saved flag keeps the story from playing on the next launch.
    EXPECT_EQ(find<OpenStoryView>(), nullptr);
}

}  // namespace
