/*
 * Covers the reward popups other than the main reward view: the level-up view, the quest reward
 * view and the clear reward box. Each test builds a BaseReward and hands it to the popup's setup
 * call or factory, then checks labels, positions and sounds. The level-up test also checks that
 * the extend data's isUpgradeShow flag clears only once the popup has been released and the
 * application has run idle.
 */
#include "MallTest.h"

#include "screens/mall/reward/ClearRewardView.h"
#include "screens/mall/reward/QuestRewardView.h"
#include "screens/mall/reward/UpgradeView.h"

#include "model/GameBase.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/ImageView.h"

#include <gtest/gtest.h>

namespace {

class RewardVariantsTest : public MallTest {};

TEST_F(RewardVariantsTest, TheLevelUpShowsTheLevelAndTheBonusAndReleasesTheFlag)
{
    platform::Settings::shared().setOverride("IsEnVersion", false);  // the bonus stands at 175 in this edition
    data->updateLevel(7);
    auto extend = GameData::extendInstance();
    extend->isUpgradeShow = true;
    {
        // The popup lives only inside this block, so it is released before runUntilIdle below.
        auto reward = BaseReward::create();
        auto popup = PopViewBase::create<UpgradeView>();
        popup->setupWithReward(reward);
        EXPECT_EQ(popup->levelLabel()->text(), "Lv.7");
        // The bonus label shows the configured level HP reward as a percentage, such as "+10%" for
        // 10.
        EXPECT_EQ(popup->bonusLabel()->text(), platform::format("+%d%%", {GameInfo::configInstance()->userLevelHpReward}));
        EXPECT_FLOAT_EQ(popup->bonusLabel()->frame().x(), 175);
        EXPECT_TRUE(popup->rewardArea()->subviews().empty());
        popup->showView();
        EXPECT_EQ(playedSounds(), std::vector<int>{9});
        app->advance(1500);
        popup->btnOKClick(nullptr);
        app->advance(300);
        // Closing alone leaves the flag set while the popup is still held.
        EXPECT_TRUE(extend->isUpgradeShow);
    }
    app->runUntilIdle();
    EXPECT_FALSE(extend->isUpgradeShow);
}

TEST_F(RewardVariantsTest, TheLevelUpPotionsStartLowerThanAQuestsRows)
{
    auto reward = BaseReward::create();
    reward->setRewPotion(2);
    auto upgrade = PopViewBase::create<UpgradeView>();
    upgrade->setupWithReward(reward);
    ASSERT_EQ(upgrade->rewardArea()->subviews().size(), 1u);
    // A single potion sits at y 287 in the level-up view but at 227 in a quest view, 60 points
    // higher.
    EXPECT_FLOAT_EQ(upgrade->rewardArea()->subviews()[0]->frame().y(), 287);
    auto quest = PopViewBase::create<QuestRewardView>();
    quest->setupWithReward(std::static_pointer_cast<GameReward>(reward));
    EXPECT_FLOAT_EQ(quest->rewardArea()->subviews()[0]->frame().y(), 227);
    quest->showView();
    EXPECT_EQ(playedSounds(), std::vector<int>{2});
}

TEST_F(RewardVariantsTest, TheClearRewardShowsItsAmountsOnlyWithFivePowers)
{
    auto reward = BaseReward::create();
    reward->setRewChip(3);
    reward->setRewExp(50);
    reward->setRewPowers({0, 2, 0, 0, 1});
    // Powers {0,2,0,0,1} skip their zero entries, so the row holds one icon-and-amount pair for
    // the chips and one for each nonzero power: three pairs, six views. The 2 in the second slot
    // uses power_icon2 and the 1 in the fifth uses power_icon5.
    auto box = ClearRewardView::initWithClearMonster(reward);
    EXPECT_EQ(box->contentLabel()->text(), GameBase::getLocalString("ClearEndMonsterMsg"));
    ASSERT_NE(box->amountRow(), nullptr);
    const auto& parts = box->amountRow()->subviews();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(textOf(parts[1].get()), "+3");
    EXPECT_EQ(dynamic_cast<platform::ImageView*>(parts[2].get())->image(), ImageService::load("power_icon2"));
    // Pairs are spaced 20 points apart.
    EXPECT_FLOAT_EQ(parts[2]->frame().x(), parts[1]->frame().maxX() + 20);
    EXPECT_EQ(textOf(parts[3].get()), "+2");
    EXPECT_EQ(dynamic_cast<platform::ImageView*>(parts[4].get())->image(), ImageService::load("power_icon5"));
    EXPECT_EQ(textOf(parts[5].get()), "+1");

    // Four powers instead of five produce no amount row at all.
    reward->setRewPowers({1, 1, 1, 1});
    EXPECT_EQ(ClearRewardView::initWithClearMonster(reward)->amountRow(), nullptr);
}

TEST_F(RewardVariantsTest, EveryWayOfClosingTheClearRewardPlaysTheClearSound)
{
    auto reward = BaseReward::create();
    reward->setRewPowers({0, 0, 0, 0, 0});
    const int tokens = data->getToken();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        auto box = ClearRewardView::initWithClearMonster(reward);
        box->showView();
        app->advance(300);
        // Way 0 taps the sure button, way 1 the close button, and way 2 a point outside at (5, 5);
        // each must remove the box.
        if (way == 0) tapView(*box->sureButton());
        else if (way == 1) tapView(*box->closeButton());
        else app->tap({5, 5});
        app->advance(300);
        EXPECT_EQ(box->superview(), nullptr);
    }
    EXPECT_EQ(playedSounds(), (std::vector<int>{6, 6}));
    // No way of closing changes the crystal balance.
    EXPECT_EQ(data->getToken(), tokens);
}

}  // namespace
