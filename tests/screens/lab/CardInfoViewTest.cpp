/*
 * Checks the card detail panel shown over the summoning screen: which button or label replaces the
 * call button for each card state, how a recipe card shows its materials, and how breaking a spare
 * star reshapes the buttons. SetUp opens the lab and then the summoning screen and keeps that
 * screen's controller. Each panel is built with that controller and added to its view. The helpers
 * set the state and star fields on the card that GameData returns, and the panel reads them when
 * it is built.
 */
#include "LabScreenTest.h"

#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "screens/lab/alchemy/BreakView.h"
#include "screens/lab/call/CallController.h"
#include "screens/lab/card/CardInfoView.h"
#include "screens/lab/monster/MonsterIconView.h"

class CardInfoViewTest : public LabScreenTest {
protected:
    // The lab is shown before the summoning screen, with time advanced after each, so that the
    // summoning controller is the last one when it is taken.
    void SetUp() override
    {
        LabScreenTest::SetUp();
        manager->showView(ViewTypeLab, false);
        app->advance(100);
        manager->showView(ViewTypeCall, false);
        app->advance(1500);
        call = std::dynamic_pointer_cast<CallController>(manager->getLastController());
    }
    // The card is used without a null check, so the id must have a card in GameData.
    std::shared_ptr<MonsterCard> card(int monsterId, int state, int star = 0)
    {
        auto c = GameData::shareInstance()->getMonsterCard(monsterId);
        c->MonsterCardState = state;
        c->star = star;
        return c;
    }
    // Places the panel 154 points tall at the bottom of the 480-point screen (y = 480 - 154 =
    // 326), across the full 320 width, with both flags false.
    std::shared_ptr<CardInfoView> panel(const std::shared_ptr<MonsterCard>& c)
    {
        auto view = CardInfoView::initWithData({0, 480 - 154, 320, 154}, c, false, false, call);
        call->view()->addSubview(view);
        return view;
    }

    std::shared_ptr<CallController> call;
};

TEST_F(CardInfoViewTest, TheCallButtonGivesWayToWhatStopsTheCall)
{
    auto listed = panel(card(1, MonsterCard::stateListed));
    EXPECT_TRUE(listed->callButton()->isHidden());
    ASSERT_NE(listed->stateLabel(), nullptr);
    EXPECT_EQ(listed->stateLabel()->text(), GameBase::getLocalString("btnNoGotText"));

    // With monster 2 ready in the first slot, its card counts as already summoned, and the panel
    // shows a title instead of the call button.
    GameData::shareInstance()->slotLists[0]->resetMonster(2, 0, SlotInfo::stateReady, false, false);
    auto inSlot = panel(card(2, MonsterCard::stateCollected));
    EXPECT_TRUE(inSlot->callButton()->isHidden());
    ASSERT_NE(inSlot->titleLab(), nullptr);
    EXPECT_EQ(inSlot->titleLab()->text(), GameBase::getLocalString("btnHaveCallText"));

    // Searches ids 1 to 199 for the first monster that has a card and a required level above 1, so
    // the test does not depend on a fixed id; that card's call button is hidden behind a state
    // label.
    int highLevel = 0;
    for (int id = 1; id < 200 && !highLevel; ++id)
        if (auto monster = GameInfo::shareInstance()->getGameMonster(id); monster && monster->reqLv > 1 && GameData::shareInstance()->getMonsterCard(id))
            highLevel = id;
    ASSERT_NE(highLevel, 0);
    auto blocked = panel(card(highLevel, MonsterCard::stateCollected));
    EXPECT_TRUE(blocked->callButton()->isHidden());
    ASSERT_NE(blocked->stateLabel(), nullptr);

    // A collected card with no stars keeps the call button, and it has no decompose button at all.
    auto free = panel(card(3, MonsterCard::stateCollected));
    EXPECT_FALSE(free->callButton()->isHidden());
    EXPECT_EQ(free->callButton()->getButtonText(), GameBase::getLocalString("callBtnText"));
    EXPECT_EQ(free->decomposeButton(), nullptr);
}

TEST_F(CardInfoViewTest, ARecipeNeverCalledShowsItsMaterialsAndMixes)
{
    // Card 1001, marked as a mix that was never called, shows a mix button and two material icons,
    // the first drawn at half scale.
    auto recipe = card(1001, MonsterCard::stateCollected);
    recipe->isMix = true;
    recipe->isCalled = false;
    auto view = panel(recipe);
    EXPECT_EQ(view->callButton()->getButtonText(), GameBase::getLocalString("mixText"));
    ASSERT_NE(view->materialIcon(0), nullptr);
    ASSERT_NE(view->materialIcon(1), nullptr);
    EXPECT_FLOAT_EQ(view->materialIcon(0)->transform().a, 0.5f);
}

TEST_F(CardInfoViewTest, BreakingTheLastSpareStarRestoresTheFullCallButton)
{
    auto spare = card(3, MonsterCard::stateCollected, 1);
    // With one star and the token count set to 1, the panel shows the decompose button and narrows
    // the call button to 60 points.
    GameData::shareInstance()->setToken(1);
    auto view = panel(spare);
    ASSERT_NE(view->decomposeButton(), nullptr);
    EXPECT_FLOAT_EQ(view->callButton()->frame().size.width, 60);
    view->DecomposeButtonTouch();
    app->advance(500);
    BreakView* popup = nullptr;
    // The break popup is looked for among the root view's subviews, and the last BreakView found
    // is kept.
    for (auto& subview : host().subviews())
        if (auto* candidate = dynamic_cast<BreakView*>(subview.get())) popup = candidate;
    ASSERT_NE(popup, nullptr);
    popup->btnBreakClick();
    app->advance(600);
    // After the break the star count is 0, the decompose button is hidden, and the call button
    // moves to x 30 and widens past 60.
    EXPECT_EQ(spare->star, 0);
    EXPECT_TRUE(view->decomposeButton()->isHidden());
    EXPECT_FLOAT_EQ(view->callButton()->frame().origin.x, 30);
    EXPECT_GT(view->callButton()->frame().size.width, 60);
}
