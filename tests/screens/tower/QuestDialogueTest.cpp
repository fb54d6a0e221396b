/*
 * Tests quest dialogues: TaskPopView walking a quest from its accept lines to the reward, the
 * message shown when no quest is in play, NPCSpeakerView's bubble layout and its close report, and
 * AlchemistGuide handing over to the alchemy tutorial. Each dialogue moves forward on taps
 * anywhere on the screen. After the last step it leaves once the clock runs about 600 ms. Quests
 * come from GameQuestManager's list and have their states set directly before the dialogue opens.
 */
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "ClosingListener.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "TowerScreenTest.h"
#include "model/GameBase.h"
#include "model/world/quest/GameQuest.h"
#include "model/world/quest/GameQuestManager.h"
#include "platform/ui/ImageView.h"
#include "screens/mall/reward/QuestRewardView.h"
#include "screens/tower/quests/AlchemistGuide.h"
#include "screens/tower/quests/NPCSpeakerView.h"
#include "screens/tower/quests/TaskPopView.h"
#include "screens/tower/quests/TutorialView.h"

class QuestDialogueTest : public TowerScreenTest {
protected:
    // A point near the left edge, away from any button, so the tap only moves the dialogue on.
    void tapScreen() { app->tap({20, 300}); }
    // Looks the quest up by id in the manager's list; returns nullptr when no quest has that id.
    std::shared_ptr<GameQuest> quest(int questId)
    {
        for (auto& quest : GameQuestManager::shareInstance()->quests)
            if (quest->questId == questId) return quest;
        return nullptr;
    }
    // Gives an empty string while the view has no sentence label.
    std::string shownLine(const GuideSpeechView& view) { return view.sentenceLabel() ? view.sentenceLabel()->text() : ""; }
};

TEST_F(QuestDialogueTest, TellsTheLinesAcceptsAndCreditsACompletedQuest)
{
    auto first = quest(1);
    ASSERT_NE(first, nullptr);
    first->updateProcessState(GameQuest::stateAcceptable);
    auto dialogue = TaskPopView::init();
    dialogue->setupWithQuest(first);
    dialogue->showView();
    EXPECT_TRUE(TaskPopView::isShow());
    EXPECT_EQ(shownLine(*dialogue), GameBase::getLocalString("QuestAccept1_1"));
    // The first line shows on opening, so one tap fewer than the number of accept sentences
    // reaches the last line.
    for (size_t line = 1; line < first->acceptSentences().size(); ++line) tapScreen();
    EXPECT_EQ(shownLine(*dialogue), GameBase::getLocalString("QuestAccept1_5"));
    tapScreen();
    // Quest 1 asks for nothing more: accepting completes it and its completed line follows.
    EXPECT_EQ(first->processState(), GameQuest::stateCompleted);
    EXPECT_EQ(shownLine(*dialogue), GameBase::getLocalString("QuestDone1_1"));
    // One tap puts the dialogue into its suspended state; the next tap closes it and marks the
    // quest rewarded.
    tapScreen();
    EXPECT_TRUE(dialogue->isSuspendHit());
    tapScreen();
    app->advance(600);
    EXPECT_EQ(dialogue->superview(), nullptr);
    EXPECT_FALSE(TaskPopView::isShow());
    EXPECT_EQ(first->processState(), GameQuest::stateRewarded);
    // The reward popup shows the quest's own bundle: its card and its experience.
    auto reward = hostedPopup<QuestRewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->reward().get(), static_cast<GameReward*>(first.get()));
    EXPECT_EQ(reward->reward()->rewExp(), 10);
}

TEST_F(QuestDialogueTest, WithoutAQuestInPlayOnlyAMessageOpens)
{
    // With every quest rewarded, showView never hosts the dialogue and opens only a message box.
    for (auto& each : GameQuestManager::shareInstance()->quests) each->updateProcessState(GameQuest::stateRewarded);
    auto dialogue = TaskPopView::init();
    dialogue->setupWithDefaultQuest();
    dialogue->showView();
    EXPECT_EQ(dialogue->superview(), nullptr);
    EXPECT_FALSE(TaskPopView::isShow());
    auto box = hostedPopup<PopMsgView>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), GameBase::getLocalString("noProcessingQuest"));
}

TEST_F(QuestDialogueTest, LongLinesMakeTallerBubblesAboveTheCharacter)
{
    auto speaker = NPCSpeakerView::init();
    // A short line followed by a 400-character line, so the second bubble has to grow.
    speaker->setupWithSentences({"short", std::string(400, 'w')});
    speaker->showView();
    const auto npc = speaker->npcView()->frame();
    // With 320 and 290 in the formula, the character's right edge sits at 305, half of the
    // 30-point margin in from the right.
    EXPECT_FLOAT_EQ(npc.maxX(), 320 - (320 - 290) / 2.0f);
    // The first bubble is 80 points tall with its bottom 10 points above the character. After the
    // tap and 400 ms the taller bubble keeps that same bottom.
    EXPECT_FLOAT_EQ(speaker->bubbleView()->frame().height(), 80);
    EXPECT_FLOAT_EQ(speaker->bubbleView()->frame().maxY(), npc.y() - 10);
    tapScreen();
    app->advance(400);
    EXPECT_GT(speaker->bubbleView()->frame().height(), 80);
    EXPECT_FLOAT_EQ(speaker->bubbleView()->frame().maxY(), npc.y() - 10);
}

TEST_F(QuestDialogueTest, TheSpeakerTellsItsOpenerWhenItHasClosed)
{
    auto listener = std::make_shared<ClosingListener>();
    auto speaker = NPCSpeakerView::init();
    speaker->setDelegate(listener);
    // With no sentences a single tap ends the speaker, and the delegate hears of the close once.
    speaker->setupWithSentences({});
    speaker->showView();
    tapScreen();
    app->advance(600);
    EXPECT_EQ(speaker->superview(), nullptr);
    EXPECT_EQ(listener->closed, 1);
}

TEST_F(QuestDialogueTest, TheAlchemistGuideSpeaksThenStartsTheAlchemyTutorial)
{
    // Only a weak pointer outlives the scope, so whether the guide still exists shows who holds
    // it.
    std::weak_ptr<AlchemistGuide> weakGuide;
    {
        auto guide = AlchemistGuide::init();
        weakGuide = guide;
        guide->showView();
        EXPECT_EQ(shownLine(*guide->speaker()), "主人获得了一个配方，现在来试试制作图鉴吧");
    }
    // Its opener has let go: the guide still waits for its speaker.
    ASSERT_FALSE(weakGuide.expired());
    EXPECT_EQ(TutorialView::currentTutorialView(), nullptr);
    // The tap ends the speaker. The tutorial that starts is the AlchemistTutorial group's first
    // step, matched by its rect, and then the guide is released.
    tapScreen();
    app->advance(600);
    EXPECT_EQ(hostedPopup<NPCSpeakerView>(), nullptr);
    auto tutorial = TutorialView::currentTutorialView();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->currentTutorial(), nullptr);
    EXPECT_EQ(tutorial->currentTutorial()->rect(), TutorialOption::getTutorialGroup("AlchemistTutorial")->front()->rect());
    EXPECT_TRUE(weakGuide.expired());
}
