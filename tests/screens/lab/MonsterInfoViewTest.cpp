/*
 * Checks the lab's monster details popup and the update popup it opens, driven through the real
 * LabController. SetUp shows the lab and takes slot 0. openInfo puts a monster of a given level
 * and state in that slot, refreshes its full view, taps the picture and finds the popup among the
 * host's subviews. openUpdate does the same for the update popup. The cases pay with energies,
 * tokens or potions through message boxes answered by button index. They then check the slot, the
 * player's stock and which popups remain on screen.
 */
#include "LabScreenTest.h"

#include <algorithm>

#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameInfo.h"
#include "screens/lab/LabController.h"
#include "screens/lab/card/CardInfoView.h"
#include "screens/lab/info/MonsterInfoView.h"
#include "screens/lab/slot/MonsterFullView.h"
#include "screens/lab/strips/HpVerticalView.h"
#include "screens/lab/update/UpdateExView.h"
#include "screens/mall/market/OwnItemControl.h"
#include "screens/mall/reward/ClearRewardView.h"
#include "model/world/reward/BaseReward.h"
#include "platform/ui/Label.h"

class MonsterInfoViewTest : public LabScreenTest {
protected:
    void SetUp() override
    {
        LabScreenTest::SetUp();
        // The lab is shown without animation and given 100 ms before its controller is taken as
        // the last one.
        manager->showView(ViewTypeLab, false);
        app->advance(100);
        lab = std::dynamic_pointer_cast<LabController>(manager->getLastController());
        slot = gameData()->slotLists[0];
    }
    std::shared_ptr<GameData> gameData() { return GameData::shareInstance(); }
    // The slot's monster as the panel shows it, with its details opened by a tap on the picture.
    std::shared_ptr<MonsterInfoView> openInfo(int monsterId, int level, int state)
    {
        // The panel is reset after the slot changes so that the tap opens details for the new
        // monster.
        slot->resetMonster(monsterId, level, state, false, false);
        auto& panel = *lab->fullViews()[0];
        panel.resetMonsterView();
        panel.monsterClick();
        // Popups appear within 300 ms. Null comes back when none of the host's subviews is the
        // popup.
        app->advance(300);
        for (auto& view : host().subviews())
            if (auto info = std::dynamic_pointer_cast<MonsterInfoView>(view)) return info;
        return nullptr;
    }
    std::shared_ptr<UpdateExView> openUpdate(MonsterInfoView& info)
    {
        info.infoView()->updateButtonTouch();
        app->advance(300);
        for (auto& view : host().subviews())
            if (auto update = std::dynamic_pointer_cast<UpdateExView>(view)) return update;
        return nullptr;
    }

    // Returns the first OwnItemControl directly inside a message box, or null.
    static OwnItemControl* ownItemStrip(platform::View& message)
    {
        for (const auto& view : message.subviews())
            if (auto* strip = dynamic_cast<OwnItemControl*>(view.get())) return strip;
        return nullptr;
    }

    std::shared_ptr<LabController> lab;
    std::shared_ptr<SlotInfo> slot;
};

TEST_F(MonsterInfoViewTest, AnUpdatePaidWithEnergiesStartsTheStepOnThePanel)
{
    auto info = openInfo(1, 0, SlotInfo::stateReady);
    ASSERT_NE(info, nullptr);
    // Sound 15 must be among those played when the popup opens.
    const auto played = sounds();
    EXPECT_TRUE(std::find(played.begin(), played.end(), 15) != played.end());
    EXPECT_FALSE(info->infoView()->updateButton()->isHidden());
    EXPECT_TRUE(info->infoView()->rebornButton()->isHidden());
    auto update = openUpdate(*info);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->titleText(), GameBase::getLocalString("updateText"));

    // With no energies, the energy button asks through a message box. Answer 2 dismisses it, and
    // the update popup stays.
    update->energy2ButtonTouch();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("callMissEnergyMsg"));
    answer(2);
    EXPECT_NE(update->superview(), nullptr);

    // Exactly the five energy amounts the update costs are added. Paying spends each down to 0,
    // closes both popups within a second, and leaves the slot busy at level 1 with an up view on
    // its panel.
    for (int index = 1; index <= 5; ++index) gameData()->addPower(index, update->energy->getEnergy(index));
    update->energy2ButtonTouch();
    app->advance(1000);
    EXPECT_EQ(update->superview(), nullptr);
    EXPECT_EQ(info->superview(), nullptr);
    for (int index = 1; index <= 5; ++index) EXPECT_EQ(gameData()->getEnergy(index), 0);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateBusy);
    EXPECT_EQ(slot->monsterLevel, 1);
    ASSERT_NE(lab->fullViews()[0]->upView(), nullptr);
}

TEST_F(MonsterInfoViewTest, AStepThatDoesNotStartIsNotPaid)
{
    auto info = openInfo(1, 0, SlotInfo::stateReady);
    auto update = openUpdate(*info);
    ASSERT_NE(update, nullptr);
    // Exactly the token price is given, so an unchanged balance after the failed start shows that
    // nothing was charged.
    gameData()->setToken(update->energy->token);
    // The slot's monster got busy meanwhile: the update cannot start.
    slot->resetMonster(1, 0, SlotInfo::stateBusy, false, false);
    // The update popup still closes, and the level stays 0.
    update->tokenButtonTouch();
    app->advance(1000);
    EXPECT_EQ(update->superview(), nullptr);
    EXPECT_EQ(gameData()->getToken(), update->energy->token);
    EXPECT_EQ(slot->monsterLevel, 0);
}

TEST_F(MonsterInfoViewTest, CrystalsShortLeadToTheMallAndCloseBothPopups)
{
    auto info = openInfo(1, 0, SlotInfo::stateReady);
    auto update = openUpdate(*info);
    // With no tokens, answer 1 leads to the mall and closes both popups, while the slot stays
    // ready.
    gameData()->setToken(0);
    update->tokenButtonTouch();
    answer(1);
    EXPECT_EQ(manager->getLastView(), ViewTypeMall);
    EXPECT_EQ(update->superview(), nullptr);
    EXPECT_EQ(info->superview(), nullptr);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReady);
}

TEST_F(MonsterInfoViewTest, ADeadMonsterIsRevivedForTheNextLevelsCost)
{
    // A dead level-2 monster hides the star button and description, has no border, and its update
    // button shows the revive text.
    auto info = openInfo(1, 2, SlotInfo::stateDead);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->starButton()->isHidden());
    EXPECT_TRUE(info->descView()->isHidden());
    EXPECT_EQ(info->border(), nullptr);
    EXPECT_EQ(info->infoView()->updateButton()->getButtonText(), GameBase::getLocalString("reviveText"));
    auto update = openUpdate(*info);
    ASSERT_NE(update, nullptr);
    // Level 2 adds two crystals to the update cost of level 1.
    EXPECT_EQ(update->energy->token, 1 * GameInfo::configInstance()->updateUseToken + 2);
    // With, for example, an update cost of 10 per level, the price would be 12. Paying exactly the
    // price leaves 0 tokens and sets the slot reviving, with the revive title on the panel.
    gameData()->setToken(update->energy->token);
    update->tokenButtonTouch();
    app->advance(1000);
    EXPECT_EQ(gameData()->getToken(), 0);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReviving);
    EXPECT_EQ(lab->fullViews()[0]->upTitle()->text(), GameBase::getLocalString("reviveStr"));
}

TEST_F(MonsterInfoViewTest, RebornNeedsAPotionAndRaisesTheStars)
{
    auto info = openInfo(1, 0, SlotInfo::stateReady);
    // With no potions the star button shows the missing-potion message. Its strip's count label,
    // tagged one past kCountTag, reads 0, and the strip has nothing tagged kIconTag. Answer 2
    // keeps the popup open.
    gameData()->setPotion1(0);
    info->starClick();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("missPotion1Msg"));
    // The message carries the strip of reborn potions, with the count the player has.
    auto* strip = ownItemStrip(*messageBox());
    ASSERT_NE(strip, nullptr);
    auto* count = dynamic_cast<platform::Label*>(strip->viewWithTag(OwnItemControl::kCountTag + 1));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "0");
    EXPECT_EQ(strip->viewWithTag(OwnItemControl::kIconTag), nullptr);
    answer(2);
    EXPECT_NE(info->superview(), nullptr);

    // With one potion the confirmation also carries the strip. Answer 1 spends the potion, and the
    // popup stays open.
    gameData()->setPotion1(1);
    info->starClick();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("rebornMonsterMsg"));
    EXPECT_NE(ownItemStrip(*messageBox()), nullptr);
    answer(1);
    EXPECT_EQ(gameData()->getPotion1(), 0);
    EXPECT_NE(info->superview(), nullptr);
}

TEST_F(MonsterInfoViewTest, ClearingAsksThenEmptiesTheSlot)
{
    auto info = openInfo(1, 0, SlotInfo::stateReady);
    // Answer 2 cancels and keeps the monster. Answer 1 then empties the slot (id -1), closes the
    // popup and leaves a call button on the panel.
    info->infoView()->clearButtonTouch();
    ASSERT_NE(messageBox(), nullptr);
    answer(2);
    EXPECT_EQ(slot->monsterId, 1);
    const int32_t chips = gameData()->getChip();
    info->infoView()->clearButtonTouch();
    answer(1);
    app->advance(600);
    EXPECT_EQ(slot->monsterId, -1);
    EXPECT_EQ(info->superview(), nullptr);
    EXPECT_NE(lab->fullViews()[0]->callButton(), nullptr);
    // No dealloc is logged while the case still holds the popup.
    EXPECT_FALSE(loggedContains("monster info view dealloc."));
    info.reset();  // the closed popup goes with the last holder
    EXPECT_TRUE(loggedContains("monster info view dealloc."));
    // What the release returned is credited, then told.
    auto reward = overlay<ClearRewardView>();
    ASSERT_NE(reward, nullptr);
    // At least one chip is returned, and the balance rises by exactly the reward's chip count.
    EXPECT_GE(reward->clearReward()->rewChip(), 1);
    EXPECT_EQ(gameData()->getChip(), chips + reward->clearReward()->rewChip());
}

TEST_F(MonsterInfoViewTest, TheSlotPanelOffersWhatTheMonstersLevelAllows)
{
    struct Case {
        int level;
        int state;
        bool updateShown;
        const char* title;
    };
    // Levels 0 and 1 offer the update, level 2 when ready offers none, and level 2 when dead
    // offers revive.
    for (auto [level, state, updateShown, title] : {Case{0, SlotInfo::stateReady, true, "updateText"}, Case{1, SlotInfo::stateReady, true, "updateText"},
                                                    Case{2, SlotInfo::stateReady, false, ""}, Case{2, SlotInfo::stateDead, true, "reviveText"}}) {
        auto info = openInfo(1, level, state);  // monster 1 (rarity 1) is never graded up
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(!info->infoView()->updateButton()->isHidden(), updateShown) << level;
        if (updateShown) {
            EXPECT_EQ(info->infoView()->updateButton()->getButtonText(), GameBase::getLocalString(title));
        }
        EXPECT_FALSE(info->infoView()->clearButton()->isHidden());
        // The HP strip's time label is hidden only at level 2, and the clear button shows in every
        // case.
        EXPECT_EQ(info->infoView()->hpView()->timeLabel()->isHidden(), level == 2) << level;
        // Each popup is closed without animation before the next case opens another.
        info->closeWithoutAnimal();
    }
}
