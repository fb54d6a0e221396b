#include "PlayThroughTest.h"

#include "BaseFunction/BHReview.h"
#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "model/GameBase.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/world/quest/GameQuest.h"
#include "platform/foundation/Format.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Control.h"
#include "platform/ui/ShapeView.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/TopBloodView.h"
#include "screens/lab/LabController.h"
#include "screens/mall/raffle/RaffleView.h"
#include "screens/mall/reward/QuestRewardView.h"
#include "platform/ui/ImageView.h"
#include "screens/mall/reward/RaffleIconView.h"
#include "screens/mall/reward/UpgradeView.h"
#include "screens/lab/skill/SkillHView.h"
#include "screens/social/review/ReviewPopView.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/bars/TopLevelView.h"
#include "screens/tower/island/IslandView.h"
#include "screens/tower/quests/BattleTutorialView.h"
#include "screens/tower/quests/TaskPopView.h"
#include "screens/tower/quests/TutorialView.h"
#include "screens/tower/story/GameStartView.h"
#include "screens/tower/story/OpenStoryView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A quest of the tutorial: what its reward popup shows and the crystals it adds.
struct QuestStep {
    int questId;
    // The screen the tutorial of the quest ends on (none when the quest needs no tutorial).
    int tutorialEndsOn;
    std::vector<std::string> rewardAmounts;
    int crystals;
};

class NewGameJourneyTest : public PlayThroughTest {
protected:
    int shownScreen() const
    {
        auto shown = std::dynamic_pointer_cast<ControllerBase>(topScreen());
        return shown ? shown->CurrentViewType : -1;
    }

    int crystalsShown() const
    {
        auto bar = find<TopLevelView>();
        return bar ? std::stoi(bar->tokenLabel()->text()) : -1;
    }

    // The texts of the visible labels inside the view, in drawing order.
    static std::vector<std::string> textsIn(const platform::View& view)
    {
        std::vector<std::string> texts;
        for (const auto& subview : view.subviews()) {
            if (subview->isHidden()) continue;
            if (auto* label = dynamic_cast<const platform::Label*>(subview.get())) texts.push_back(label->text());
            for (auto& text : textsIn(*subview)) texts.push_back(text);
        }
        return texts;
    }

    // A returning player with the quests after the tutorial up to `lastRewarded` done and the next
    // one accepted; `change` edits the rest of the save.
    void startOnQuest(int lastRewarded, const std::function<void(GameData&)>& change)
    {
        startReturningPlayer([&](GameData& data) {
            data.currentVersion = data.getAppVersion();
            auto counters = BHShareData::shareInstance();
            for (int quest = 9; quest <= lastRewarded; ++quest)
                counters->setData(platform::format("QuestProcessState%d", {quest}), Json(GameQuest::stateRewarded), false);
            counters->setData(platform::format("QuestProcessState%d", {lastRewarded + 1}), Json(GameQuest::stateAccepted), false);
            change(data);
        });
        passStartOverlay();
        ASSERT_EQ(shownScreen(), ViewTypeCollect) << describeScreen();
    }

    void harvest(int field)
    {
        tapPicture(find<IslandView>([&](const IslandView& view) { return view.tag() == field; }));
        play(300);
    }

    // Taps a view whose picture is its touch mask where the picture takes the touch, nearest its middle.
    void tapPicture(const std::shared_ptr<platform::View>& view)
    {
        ASSERT_NE(view, nullptr) << describeScreen();
        const auto bounds = view->bounds();
        std::optional<platform::Point> best;
        float bestDistance = 0;
        for (float y = 1; y < bounds.height(); y += 2)
            for (float x = 1; x < bounds.width(); x += 2) {
                auto hit = app->window().hitTest(view->convertPointToView({x, y}, &app->window()));
                if (!hit || (hit != view && !hit->isDescendantOf(view.get()))) continue;
                const float distance = std::abs(x - bounds.width() / 2) + std::abs(y - bounds.height() / 2);
                if (!best || distance < bestDistance) best = platform::Point{x, y}, bestDistance = distance;
            }
        ASSERT_TRUE(best.has_value()) << "nothing of the picture takes a touch\n" << describeScreen();
        tap(view, *best);
    }

    // Taps through the guide's lines until the dialogue has gone; answers the quest it told.
    std::shared_ptr<GameQuest> listenToGuide()
    {
        auto dialogue = waitFor<TaskPopView>(5000);
        EXPECT_NE(dialogue, nullptr) << describeScreen();
        if (!dialogue) return nullptr;
        auto quest = dialogue->currentQuest();
        play(400);
        expectLooksRight("the guide's speech");
        for (int line = 0; line < 20 && isTappable(dialogue); ++line) {
            tap(dialogue);
            play(400);
        }
        EXPECT_TRUE(playUntil([&] { return dialogue->superview() == nullptr; }, 2000)) << describeScreen();
        return quest;
    }

    // Where a player taps for the step the arrow points at: the middle of the part of the control
    // under the arrow that lies in the step's rectangle, else the rectangle's middle.
    platform::Point arrowTarget(const TutorialView& overlay) const
    {
        const auto step = overlay.currentTutorial()->rect();
        const platform::Rect rect{float(step.x), float(step.y), float(step.width), float(step.height)};
        auto controlAt = [&](platform::Point point) -> platform::View* {
            auto hit = app->window().hitTest(point);
            for (platform::View* view = hit.get(); view; view = view->superview())
                if (dynamic_cast<platform::Control*>(view)) return view;
            return nullptr;
        };
        for (float y = rect.y() + 1; y < rect.maxY(); y += 2)
            for (float x = rect.x() + 1; x < rect.maxX(); x += 2)
                if (auto* control = controlAt({x, y}))
                    return control->convertRectToView(control->bounds(), &app->window()).intersection(rect).center();
        return rect.center();
    }

    // Follows the tutorial's arrows, one tap each, until the overlay has gone; each tap moves it on.
    void followTutorial()
    {
        auto overlay = waitFor<TutorialView>(3000);
        ASSERT_NE(overlay, nullptr) << describeScreen();
        ASSERT_TRUE(playUntil([&] { return !overlay->arrow()->isHidden(); }, 5000)) << describeScreen();
        expectLooksRight("the tutorial's first arrow");
        while (overlay->superview()) {
            ASSERT_TRUE(playUntil([&] { return !overlay->superview() || !overlay->arrow()->isHidden(); }, 5000)) << describeScreen();
            if (!overlay->superview()) break;
            const int step = overlay->tutorialIndex();
            // A first-time tip lying over the step takes the first tap, as it takes any.
            if (find<BattleTutorialView>()) {
                tapAt(arrowTarget(*overlay));
                play(400);
                continue;
            }
            tapAt(arrowTarget(*overlay));
            play(600);
            ASSERT_TRUE(!overlay->superview() || overlay->tutorialIndex() > step)
                << "the arrow of step " << step << " on screen " << shownScreen() << " stays\n"
                << describeScreen();
        }
    }

    // Plays the battle with a sure hand, stopping the pointer in the bar's centre each round, until
    // the raffle of the win is drawn; turns its first card and closes it.
    void winBattle()
    {
        std::shared_ptr<BattleController> battle;
        ASSERT_TRUE(playUntil([&] { return (battle = screen<BattleController>()) != nullptr; }, 3000)) << describeScreen();
        fight(battle, [&] { return find<RaffleView>() != nullptr; });
        auto raffle = find<RaffleView>();
        ASSERT_NE(raffle, nullptr) << describeScreen();
        tapWhenReady([&] { return raffle->cards()[0]; });
        ASSERT_TRUE(playUntil([&] { return raffle->cards()[0]->flipped(); }, 3000)) << describeScreen();
        play(2000);
        expectLooksRight("the raffle after a pick");
        // The tutorial's first floors lead nowhere further: the next-floor and replay buttons show
        // that they do not answer.
        for (const auto& closed : {raffle->nextButton(), raffle->rebattleButton()}) {
            EXPECT_FALSE(closed->isEnabled());
            EXPECT_LT(drawnWeight(*closed, false), drawnWeight(*closed, true)) << "drawn as when it answers";
        }
        tapWhenReady([&] { return raffle->closeButton(); });
        ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; }, 3000)) << describeScreen();
    }

    // How much the button draws (the sum of its pixels' opacity), as enabled or not.
    static uint64_t drawnWeight(platform::Button& button, bool enabled)
    {
        const bool was = button.isEnabled();
        button.setEnabled(enabled);
        button.layoutIfNeeded();
        auto drawn = platform::HeadlessRenderer::snapshot(button, 2);
        button.setEnabled(was);
        button.layoutIfNeeded();
        uint64_t weight = 0;
        for (int y = 0; y < drawn->pixelHeight(); ++y)
            for (int x = 0; x < drawn->pixelWidth(); ++x) weight += drawn->pixelAt(x, y)[3];
        return weight;
    }

    // The second battle greets a new player with a tip whose text speaks of what it leaves clear of
    // its dimming: the enemy's skills, which a tap on the enemy's strip lists.
    void readSecondBattleTip()
    {
        std::shared_ptr<BattleController> battle;
        ASSERT_TRUE(playUntil([&] { return (battle = screen<BattleController>()) != nullptr; }, 3000)) << describeScreen();
        auto tip = waitFor<BattleTutorialView>(3000);
        ASSERT_NE(tip, nullptr) << describeScreen();
        // The skill row slides in under the enemy's HP bar.
        play(1500);
        const auto row = battle->bloodView->skillView();
        ASSERT_NE(row, nullptr);
        std::shared_ptr<platform::ImageView> icon;
        for (const auto& view : row->tapButton()->subviews())
            if (auto picture = std::dynamic_pointer_cast<platform::ImageView>(view); !icon && picture && picture->image() &&
                                                                                    picture != row->tapButton()->imageView())
                icon = picture;
        ASSERT_NE(icon, nullptr) << "the enemy shows no skill\n" << describeScreen();
        const auto spot = icon->convertPointToView(icon->bounds().center(), tip->dimming().get());
        EXPECT_FALSE(tip->dimming()->containsPoint(spot)) << "the tip leaves the enemy's skill row dimmed";
        const std::string text = tip->textLabel()->text();
        EXPECT_NE(text.find("skills"), std::string::npos) << text;
        expectLooksRight("the second battle's tip");
    }

    // Takes the quest's reward: its popup shows the amounts; OK closes it, and the top bar shows the
    // crystals it added to those shown before.
    void takeReward(const QuestStep& quest, int crystalsBefore)
    {
        auto reward = waitFor<QuestRewardView>(3000);
        ASSERT_NE(reward, nullptr) << describeScreen();
        ASSERT_TRUE(playUntil([&] { return isTappable(reward->okButton()) && reward->okButton()->isUserInteractionEnabled(); }, 5000));
        expectLooksRight("the reward of quest " + std::to_string(quest.questId));
        auto amounts = textsIn(*reward->rewardArea());
        // Nothing the reward shows lies under the OK button, also with every row and a card.
        const float okTop = reward->okButton()->convertRectToView(reward->okButton()->bounds(), &app->window()).minY();
        for (const auto& shown : findAll<platform::View>([&](const platform::View& view) {
                 return view.isDescendantOf(reward->rewardArea().get()) && (dynamic_cast<const platform::ImageView*>(&view) ||
                                                                             dynamic_cast<const platform::Label*>(&view));
             }))
            EXPECT_LE(shown->convertRectToView(shown->bounds(), &app->window()).maxY(), okTop) << "in quest " << quest.questId;
        for (const auto& amount : quest.rewardAmounts)
            EXPECT_NE(std::find(amounts.begin(), amounts.end(), amount), amounts.end()) << amount << " in quest " << quest.questId;
        tap(reward->okButton());
        ASSERT_TRUE(playUntil([&] { return reward->superview() == nullptr; }, 2000));
        EXPECT_EQ(crystalsShown(), crystalsBefore + quest.crystals) << "after quest " << quest.questId;
    }

    // Listens to the guide telling the quest as done and takes its reward.
    void finishQuest(const QuestStep& step)
    {
        const int crystals = crystalsShown();
        auto done = listenToGuide();
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->questId, step.questId);
        EXPECT_EQ(done->processState(), GameQuest::stateRewarded);
        takeReward(step, crystals);
    }

    // One tutorial quest from its dialogue through its tutorial to its reward.
    void playQuest(const QuestStep& step)
    {
        SCOPED_TRACE(step.questId);
        const int crystals = crystalsShown();
        auto quest = listenToGuide();
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->questId, step.questId);
        if (step.tutorialEndsOn < 0) {
            // Accepting completed it at once.
            EXPECT_EQ(quest->processState(), GameQuest::stateRewarded);
            takeReward(step, crystals);
            return;
        }
        followTutorial();
        EXPECT_EQ(shownScreen(), step.tutorialEndsOn);
        expectLooksRight("the screen quest " + std::to_string(step.questId) + "'s tutorial ends on");
        finishQuest(step);
    }
};

TEST_F(NewGameJourneyTest, ANewPlayerIsToldTheStoryAndLedThroughTheTutorialQuests)
{
    startGame();
    ASSERT_NE(find<GameStartView>(), nullptr) << describeScreen();
    EXPECT_EQ(crystalsShown(), 30);
    expectLooksRight("the start overlay");
    passStartOverlay();
    ASSERT_NE(find<OpenStoryView>(), nullptr) << describeScreen();
    EXPECT_TRUE(showsText(GameBase::getLocalString("openStorySentence1")) || playUntil([&] {
        return showsText(GameBase::getLocalString("openStorySentence1"));
    }));
    // The guide speaks once the story has ended.
    ASSERT_TRUE(playUntil([&] { return find<TaskPopView>() != nullptr; }, 30000)) << describeScreen();
    EXPECT_EQ(find<OpenStoryView>(), nullptr);

    const std::vector<QuestStep> quests = {
        // Accepting the first quest completes it: a card, a potion, crystals and energy.
        {1, -1, {"+5", "+1", "+10"}, 5},
        // Summon the card in the lab (finishing the summon at once costs a crystal).
        {2, ViewTypeLab, {"+1"}, 0},
        // Collect energy on the island.
        {3, ViewTypeCollect, {"+5"}, 0},
        // Summon the second card.
        {4, ViewTypeLab, {"+5", "+1"}, 5},
        // Open the tower.
        {5, ViewTypeTower, {}, 0},
    };
    for (const auto& quest : quests) {
        playQuest(quest);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(crystalsShown(), 38);

    // The sixth quest: its tutorial leads into the first floor's battle, and a tutorial after the
    // win into the second floor's.
    {
        SCOPED_TRACE(6);
        auto quest = listenToGuide();
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->questId, 6);
        followTutorial();
        winBattle();
        if (HasFatalFailure()) return;
        followTutorial();
        readSecondBattleTip();
        winBattle();
        if (HasFatalFailure()) return;
        finishQuest({6, -1, {"+5", "+2"}, 5});
        if (HasFatalFailure()) return;
    }

    // Unlock the third slot in the lab, then buy a treasure in the mall and open it.
    playQuest({7, ViewTypeLab, {"+30"}, 30});
    if (HasFatalFailure()) return;
    playQuest({8, ViewTypeMall, {"+10", "+2", "+1"}, 10});
    if (HasFatalFailure()) return;

    // The tutorial is over: the guide's next quest brings no arrow, and the lab tab leads home.
    auto next = listenToGuide();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->questId, 9);
    play(1000);
    EXPECT_EQ(find<TutorialView>(), nullptr);
    tapTag(BottomBarView::kTabTagBase + BottomBarView::TabLab);
    EXPECT_TRUE(playUntil([&] { return screen<LabController>() != nullptr; }, 2000)) << describeScreen();
}

TEST_F(NewGameJourneyTest, AnEnergyQuestFinishedOnTheIslandPaysItsRewardAndThenTheLevelUp)
{
    // Quests up to 11 are done, the twelfth asks for 50 fire and water energy; one harvest each
    // is missing, and its experience finishes level 4 (the harvests alone do not).
    startOnQuest(11, [](GameData& data) {
        data.setEnergy1(49);
        data.setEnergy2(49);
        data.setLevel(4);
        data.setExp(127);
        data.setToken(30);
    });
    const int potions = player()->getPotion();
    harvest(1);
    harvest(2);
    // The guide tells the finished quest; closing the dialogue pays it.
    auto quest = listenToGuide();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questId, 12);
    // The level-up waits in the queue while the quest's reward is on screen.
    ASSERT_NE(waitFor<QuestRewardView>(3000), nullptr) << describeScreen();
    EXPECT_EQ(find<UpgradeView>(), nullptr);
    takeReward({12, -1, {"+5", "+2"}, 5}, 30);
    // The level reached with the quest's experience is shown next, with its potions.
    auto levelUp = waitFor<UpgradeView>(3000);
    ASSERT_NE(levelUp, nullptr) << describeScreen();
    EXPECT_EQ(levelUp->levelLabel()->text(), "Lv.5");
    EXPECT_EQ(find<TopLevelView>()->levelLabel()->text(), "Lv.5");
    ASSERT_TRUE(playUntil([&] { return isTappable(levelUp->okButton()) && levelUp->okButton()->isUserInteractionEnabled(); }, 5000));
    expectLooksRight("the level-up");
    auto amounts = textsIn(*levelUp->rewardArea());
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), "+1"), amounts.end());
    EXPECT_EQ(player()->getPotion(), potions + 2 + 1);
    tap(levelUp->okButton());
    EXPECT_TRUE(playUntil([&] { return levelUp->superview() == nullptr; }, 2000));
}

TEST_F(NewGameJourneyTest, TheRewardOfTheSecondTowersQuestAsksForARating)
{
    // The player stands in the second tower; the quest that asks for it completes with the next
    // change the quests look at, a harvest.
    startOnQuest(10, [](GameData& data) {
        data.setTowerId(2);
        data.setFloorId(1);
        data.setLevel(4);
        data.setExp(0);
        data.setToken(30);
    });
    EXPECT_FALSE(BHReview::shareInstance()->hasRate());
    harvest(1);
    auto quest = listenToGuide();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questId, 11);
    ASSERT_NE(waitFor<QuestRewardView>(3000), nullptr) << describeScreen();
    EXPECT_EQ(find<ReviewPopView>(), nullptr);
    takeReward({11, -1, {"+20", "+3", "+1"}, 20}, 30);
    // The guide asks whether the player likes the game; yes twice leads to the rating page.
    auto review = waitFor<ReviewPopView>(3000);
    ASSERT_NE(review, nullptr) << describeScreen();
    play(400);
    EXPECT_TRUE(showsText(GameBase::getLocalString("reviewIfLike")));
    expectLooksRight("the rating question");
    tap(review->yesButton());
    play(400);
    EXPECT_TRUE(showsText(GameBase::getLocalString("reviewYes")));
    expectLooksRight("the rating's second question");
    tap(review->yesButton());
    EXPECT_TRUE(playUntil([&] { return review->superview() == nullptr; }, 2000)) << describeScreen();
    EXPECT_TRUE(BHReview::shareInstance()->hasRate());
}

}  // namespace
