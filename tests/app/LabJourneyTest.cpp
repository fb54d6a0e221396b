/*
 * Drives the game's UI through a returning player's visits to the island, the lab, the tower and
 * the summoning screen, tapping and dragging as a player would. App time moves on through play and
 * playUntil. Each test edits the save through startReturningPlayer's callback, passes the start
 * overlay, then reaches screens by the bottom bar's tags. Checks cover game state (tokens, chips,
 * slots, card states) and what is drawn: texts shown, ScreenLook's readability problems, layout
 * bounds and expectLooksRight. The helpers share the fixture's running app, so they are called in
 * the player's order: save, overlay, tab, screen.
 */
#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "model/monster/MonsterBox.h"
#include "model/world/market/GameProduct.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/Format.h"
#include "screens/lab/LabController.h"
#include "screens/lab/alchemy/AlchemistPopView.h"
#include "screens/lab/call/CallController.h"
#include "screens/lab/call/CallTopSwitch.h"
#include "screens/lab/card/CardInfoView.h"
#include "screens/lab/info/MonsterInfoView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/lab/skill/SkillHView.h"
#include "screens/lab/skill/SkillPopView.h"
#include "screens/lab/slot/MonsterFullView.h"
#include "screens/lab/strips/EnergyView.h"
#include "screens/lab/strips/HpVerticalView.h"
#include "screens/lab/strips/TopMaterialControl.h"
#include "screens/lab/update/UpdateExView.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/ImageView.h"
#include "screens/mall/reward/ClearRewardView.h"
#include "screens/mall/treasure/OpenTreasureView.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/bars/TopEnergyView.h"
#include "screens/tower/island/CollectController.h"
#include "screens/tower/island/IslandView.h"
#include "screens/tower/quests/BattleTutorialView.h"
#include "screens/tower/quests/TaskPopView.h"

#include <map>

// Adds helpers that seed a save, reach the lab and summoning screens, dismiss quest speeches and
// read counter figures, all acting on the app run by PlayThroughTest.
class LabJourneyTest : public PlayThroughTest {
protected:
    // A returning player with one idle monster in the first slot and means to raise it.
    void startWithMonster(int monsterId)
    {
        // The callback edits the save before the game uses it: 100 tokens, 3 soul and 20 of each
        // of the five energies, the figures the update popup test expects in the top counters.
        startReturningPlayer([monsterId](GameData& data) {
            data.setToken(100);
            data.setSoul(3);
            // Member-function pointers let one loop call each of the five energy setters with the
            // same amount.
            for (auto set : {&GameData::setEnergy1, &GameData::setEnergy2, &GameData::setEnergy3, &GameData::setEnergy4, &GameData::setEnergy5})
                (data.*set)(20);
            // Only slot 0 is filled: its level is reset to 0, its state is set to ready, and the
            // matching monster card is marked collected.
            auto slot = data.slotLists.at(0);
            slot->monsterId = monsterId;
            slot->monsterLevel = 0;
            slot->monsterState = SlotInfo::stateReady;
            data.getMonsterCard(monsterId)->MonsterCardState = MonsterCard::stateCollected;
        });
        passStartOverlay();
        tapTab(BottomBarView::TabLab);
    }
    // A tab's button is found by tag, the bar's base tag plus the tab index.
    void tapTab(int tab) { tapTag(BottomBarView::kTabTagBase + tab); }
    // A returning player, `change` made to the save, opens the summoning screen from the lab.
    std::shared_ptr<CallController> openSummoning(const std::function<void(GameData&)>& change)
    {
        startReturningPlayer(change);
        passStartOverlay();
        tapTab(BottomBarView::TabLab);
        tapTag(LabController::kCallButtonTag);
        // Waits up to 3000 of play time for the summoning controller, then plays 1500 more before
        // the caller inspects it; the result is null if the screen never appeared.
        EXPECT_TRUE(playUntil([&] { return screen<CallController>() != nullptr; }, 3000)) << describeScreen();
        play(1500);
        return screen<CallController>();
    }
    // A screen may greet the player with the quest guide's speech; the player taps it away.
    void tapThroughQuestDialogues()
    {
        // At most five speeches are tapped away; the loop returns as soon as a second of play
        // shows no TaskPopView.
        for (int speeches = 0; speeches < 5; ++speeches) {
            play(1000);
            auto dialogue = find<TaskPopView>();
            if (!dialogue) return;
            tap(dialogue);
        }
    }
    static std::shared_ptr<BottomBarView> bar() { return BottomBarView::shared(); }
    // The figures of the item counters inside a view, by item index.
    static std::map<int, std::string> figuresIn(const platform::View& view)
    {
        std::map<int, std::string> figures;
        // The search recurses through subviews but stops at a TopEnergyView, whose own subviews
        // are not searched. A counter met directly overwrites its index, while merge keeps an
        // index already recorded.
        for (const auto& subview : view.subviews()) {
            if (auto counter = std::dynamic_pointer_cast<TopEnergyView>(subview)) figures[counter->index()] = counter->numberLabel()->text();
            else figures.merge(figuresIn(*subview));
        }
        return figures;
    }
    // Opens the details of the first slot's monster from its panel.
    std::shared_ptr<MonsterInfoView> openMonsterDetails()
    {
        // Only a panel with slot info for slot 0 qualifies; tapping its monster view opens the
        // details, waited for up to 2000.
        auto panel = find<MonsterFullView>([](const MonsterFullView& view) { return view.slotInfo() && view.slotInfo()->slotIndex == 0; });
        EXPECT_NE(panel, nullptr) << describeScreen();
        if (!panel) return nullptr;
        tap(panel->monsterView());
        return waitFor<MonsterInfoView>(2000);
    }
};

TEST_F(LabJourneyTest, AReturningPlayerStartsOnTheEnergyIslandAndTheTabsRespond)
{
    startReturningPlayer();
    passStartOverlay();
    // After the start overlay the island controller is up, with the lab beneath it and not yet
    // found.
    ASSERT_NE(screen<CollectController>(), nullptr);
    EXPECT_NE(find<IslandView>(), nullptr) << describeScreen();
    EXPECT_EQ(find<MonsterFullView>(), nullptr) << "the lab lies under the island";
    EXPECT_EQ(bar()->getSelectIndex(), BottomBarView::TabIsland);
    expectLooksRight("the island");

    struct Step {
        int tab;
        std::function<bool()> shown;
    };
    // Each step pairs a tab with the condition that proves its screen is up. The lab comes last
    // again, so it must be reachable after the tower too.
    const Step steps[] = {
        {BottomBarView::TabLab, [&] { return screen<LabController>() && find<MonsterFullView>(); }},
        {BottomBarView::TabIsland, [&] { return screen<CollectController>() && find<IslandView>(); }},
        {BottomBarView::TabTower, [&] { return screen<TowerController>() != nullptr; }},
        {BottomBarView::TabLab, [&] { return screen<LabController>() && find<MonsterFullView>(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tab);
        tapTab(step.tab);
        // Speeches that greet a tab are dismissed before the wait, so they are gone when the
        // screen and its look are checked.
        tapThroughQuestDialogues();
        EXPECT_TRUE(playUntil(step.shown, 2000)) << describeScreen();
        EXPECT_EQ(bar()->getSelectIndex(), step.tab);
        play(500);
        expectLooksRight("tab " + std::to_string(step.tab));
    }
}

TEST_F(LabJourneyTest, TheUpdatePopupShowsTheCostBesideWhatThePlayerHolds)
{
    startWithMonster(1);
    auto info = openMonsterDetails();
    ASSERT_NE(info, nullptr) << describeScreen();
    play(1000);
    expectLooksRight("the monster's details");
    // The details' captions and figures show whole.
    for (const auto& label : findAll<platform::Label>([&](const platform::Label& view) { return view.isDescendantOf(info->infoView().get()); }))
        EXPECT_FALSE(label->isTruncated()) << label->text();
    tap(info->infoView()->updateButton());
    auto update = waitFor<UpdateExView>(2000);
    ASSERT_NE(update, nullptr) << describeScreen();

    // Holdings across the top: crystals, the five energies and soul.
    auto holdings = find<TopMaterialControl>();
    ASSERT_NE(holdings, nullptr);
    // Keys are item indexes: 6 holds the 100 from setToken, 1 to 5 the energies set to 20 each,
    // and 9 the soul of 3, all seeded by startWithMonster.
    const std::map<int, std::string> held = {{6, "100"}, {1, "20"}, {2, "20"}, {3, "20"}, {4, "20"}, {5, "20"}, {9, "3"}};
    EXPECT_EQ(figuresIn(*holdings), held);
    // The energy payment shows the cost of each energy.
    auto cost = find<EnergyView>();
    ASSERT_NE(cost, nullptr);
    std::map<int, std::string> costs;
    // Expected cost figures come from the popup's own energy cost, one per element 1 to 5, so the
    // test checks the display against the cost the popup computed.
    for (int element = 1; element <= 5; ++element) costs[element] = std::to_string(update->energy->getEnergy(element));
    EXPECT_EQ(figuresIn(*cost), costs);
    // The crystal cost is the token part of that same cost, shown after the multiplication sign.
    const std::string crystals = platform::format(" × %d", {update->energy->token});
    EXPECT_TRUE(showsText(crystals));
    // The crystal cost reads on its button, once the popup is up.
    play(1000);
    // So do both rows' names in their rarity colour and their pale figures.
    std::vector<std::string> texts = {"'" + crystals + "'", "UIStrokeLabel '" + GameInfo::shareInstance()->getGameMonster(1)->getMonsterName() + "'"};
    // Only stroke labels that are visible and sit inside one of the popup's HpVerticalView rows
    // are added.
    for (const auto& figures : findAll<HpVerticalView>([&](const HpVerticalView& view) { return view.isDescendantOf(update.get()); }))
        for (const auto& figure : findAll<UIStrokeLabel>([&](const UIStrokeLabel& label) { return label.isDescendantOf(figures.get()) && !label.isHidden(); }))
            texts.push_back("UIStrokeLabel '" + figure->text() + "'");
    // Seven means the crystal cost and monster name plus at least five visible row figures.
    EXPECT_GE(texts.size(), 7u);
    std::vector<std::string> unreadable;
    for (const auto& problem : ScreenLook(app->window()).problems())
        for (const auto& text : texts)
            if (problem.find(text) != std::string::npos) unreadable.push_back(problem);
    EXPECT_TRUE(unreadable.empty()) << ::testing::PrintToString(unreadable);
    expectLooksRight("the upgrade popup");

    // Both rows' names and level names end on the panel behind them.
    std::shared_ptr<platform::View> panel;
    // The widest ImageView directly under the popup is taken as the panel behind the rows.
    for (const auto& view : update->subviews())
        if (std::dynamic_pointer_cast<platform::ImageView>(view) && (!panel || view->frame().width() > panel->frame().width())) panel = view;
    ASSERT_NE(panel, nullptr);
    const auto levelNames = findAll<platform::Label>([&](const platform::Label& label) {
        // Level names are the popup's labels starting with "("; exactly two are expected, one per
        // row.
        return label.isDescendantOf(update.get()) && label.text().starts_with("(");
    });
    ASSERT_EQ(levelNames.size(), 2u) << describeScreen();
    for (const auto& label : levelNames) {
        // The measured width of the text in the label's own font is converted into the popup's
        // coordinates. There it can be compared with the panel's frame, which is also in the
        // popup's coordinates, since the panel is a direct subview.
        const auto textEnd = label->convertPointToView(
            {platform::TextLayout::measure(label->text(), label->effectiveFont()).width, 0}, update.get());
        EXPECT_LE(textEnd.x, panel->frame().maxX()) << label->text() << " runs past the panel";
    }
}

TEST_F(LabJourneyTest, TheSkillListOpensFromTheMonstersCard)
{
    startWithMonster(1);
    auto info = openMonsterDetails();
    ASSERT_NE(info, nullptr);
    auto strip = info->infoView()->skillView();
    ASSERT_NE(strip, nullptr);
    // The tap lands at point (10, 11) of the skill strip rather than at its centre.
    tap(strip, platform::Point{10, 11});
    auto list = waitFor<SkillPopView>(2000);
    ASSERT_NE(list, nullptr) << describeScreen();
    play(500);
    expectLooksRight("the skill list");
    // Any tap closes the list; the monster's details stay.
    tapAt({160, 240});
    // The list must disappear within 2000 of play after the tap anywhere.
    EXPECT_TRUE(playUntil([&] { return find<SkillPopView>() == nullptr; }, 2000));
    EXPECT_NE(find<MonsterInfoView>(), nullptr);
}

// The grey form name beside the monster's name reads on the dimmed foot of the details' backdrop.
TEST_F(LabJourneyTest, TheMonstersFormNameReadsOnItsDetails)
{
    startWithMonster(1);
    auto info = openMonsterDetails();
    ASSERT_NE(info, nullptr);
    play(1000);
    // The form name is the level-0 name in parentheses, quoted as ScreenLook quotes a label; the
    // quotes are stripped for showsText.
    const std::string formName = "'(" + GameMonster::getLevelName(0) + ")'";
    ASSERT_TRUE(showsText(formName.substr(1, formName.size() - 2))) << describeScreen();
    for (const auto& problem : ScreenLook(app->window()).problems()) EXPECT_EQ(problem.find(formName), std::string::npos) << problem;
}

TEST_F(LabJourneyTest, ReleasingAMonsterShowsWhatItReturnedReadably)
{
    startWithMonster(1);
    auto info = openMonsterDetails();
    ASSERT_NE(info, nullptr);
    // Chips are read before the release so the reward can be checked as the exact increase.
    const int32_t chips = player()->getChip();
    tap(info->infoView()->clearButton());
    auto question = waitFor<PopMsgView>(2000);
    ASSERT_NE(question, nullptr);
    play(500);
    expectLooksRight("the release question");
    tap(question->sureButton());
    auto reward = waitFor<ClearRewardView>(2000);
    ASSERT_NE(reward, nullptr) << describeScreen();
    // A released slot holds monsterId -1.
    EXPECT_EQ(player()->slotLists[0]->monsterId, -1);
    // The amount comes from the reward view's own record. It must be at least 1, match the chip
    // increase and be shown as "+N".
    const int32_t returned = reward->clearReward()->rewChip();
    EXPECT_GE(returned, 1);
    EXPECT_EQ(player()->getChip(), chips + returned);
    EXPECT_TRUE(showsText(platform::format("+%d", {returned})));
    // The white amounts in their red outline read on the box.
    play(1000);
    // Any ScreenLook problem about a stroke label whose text begins with "+" fails the test.
    for (const auto& problem : ScreenLook(app->window()).problems()) EXPECT_EQ(problem.find("UIStrokeLabel '+"), std::string::npos) << problem;
    expectLooksRight("what the release returned");
}

TEST_F(LabJourneyTest, TheAlchemyLabGreetsItsFirstVisitWithATip)
{
    startReturningPlayer();
    passStartOverlay();
    tapTab(BottomBarView::TabLab);
    // The alchemy lab is opened twice in one run, and the tip is expected only on the first visit.
    for (bool firstVisit : {true, false}) {
        SCOPED_TRACE(firstVisit);
        // The make button (the top bar's second energy counter carries the same tag).
        tap(find<platform::Button>([](const platform::Button& button) { return button.tag() == LabController::kMakeButtonTag; }));
        auto alchemy = waitFor<AlchemistPopView>(2000);
        ASSERT_NE(alchemy, nullptr) << describeScreen();
        play(500);
        auto tip = find<BattleTutorialView>();
        EXPECT_EQ(tip != nullptr, firstVisit) << describeScreen();
        if (tip) {
            EXPECT_TRUE(showsText(GameBase::getLocalString("mixEnterFirstInfo")));
            expectLooksRight("the alchemy lab's first-visit tip");
            tap(tip);
            // The tip must leave the view tree before the lab is closed.
            EXPECT_TRUE(playUntil([&] { return tip->superview() == nullptr; }, 2000));
        } else {
            expectLooksRight("the alchemy lab");
        }
        tap(alchemy->subviews().back());  // the close button, laid over the rest
        // The lab must be removed before the second visit opens it again.
        EXPECT_TRUE(playUntil([&] { return alchemy->superview() == nullptr; }, 2000)) << describeScreen();
    }
}

TEST_F(LabJourneyTest, ATreasureBoughtOnTheSummoningScreenOpensAndItsCardsJoinTheGrid)
{
    // The save gets 1000 tokens before the summoning screen opens.
    auto call = openSummoning([](GameData& data) { data.setToken(1000); });
    ASSERT_NE(call, nullptr);
    expectLooksRight("the summoning screen");

    // The treasure button is the last cell of the box's grid: the player swipes down to it.
    auto grid = call->collectionView();
    // The tag check is limited to views inside the summoning grid.
    const auto inGrid = [&](const platform::View& view) { return view.tag() == CallController::kTreasureTag && view.isDescendantOf(grid.get()); };
    std::shared_ptr<platform::View> treasure;
    // Up to ten upward drags, each with a second of play, run until the treasure cell exists and
    // is tappable. The assignment in the condition keeps the last view found for the assert that
    // follows.
    for (int swipes = 0; swipes < 10 && !((treasure = find<platform::View>(inGrid)) && isTappable(treasure)); ++swipes) {
        app->drag({160, 500}, {160, 200});
        play(1000);
    }
    ASSERT_NE(treasure, nullptr) << describeScreen();
    // The price is read from the controller's treasure product, so the token checks follow
    // whatever it costs.
    const int price = int(call->treasureProduct()->price);
    tap(treasure);
    auto confirm = waitFor<PopMsgView>(2000);
    ASSERT_NE(confirm, nullptr);
    play(500);
    expectLooksRight("the treasure's question");
    tap(confirm->sureButton());
    auto opening = waitFor<OpenTreasureView>(2000);
    ASSERT_NE(opening, nullptr) << describeScreen();
    // Tokens are taken once the purchase is confirmed; the checks after turning and closing show
    // nothing more is charged.
    EXPECT_EQ(player()->getToken(), 1000 - price);

    // The drawn cards spread face down; each turns on a touch, and then the buttons come.
    const auto drawn = opening->cards();
    // Exactly three cards are drawn.
    ASSERT_EQ(drawn.size(), 3u);
    const auto inOpening = [&](const MonsterIconStartView& card) { return card.isDescendantOf(opening.get()); };
    // The cards count as laid out once as many icons as drawn cards sit in the opening view.
    ASSERT_TRUE(playUntil([&] { return findAll<MonsterIconStartView>(inOpening).size() == drawn.size(); }, 3000)) << describeScreen();
    // The button row is absent until every card is turned.
    EXPECT_EQ(opening->buttonRow(), nullptr);
    for (const auto& card : findAll<MonsterIconStartView>(inOpening)) {
        EXPECT_TRUE(card->isBackMode());
        tap(card);
        EXPECT_TRUE(playUntil([&] { return !card->isBackMode(); }, 2000));
        // Once turned, each card's monster name must be shown.
        EXPECT_TRUE(card->getMonsterCard() && showsText(GameInfo::shareInstance()->getGameMonster(card->getMonsterCard()->monsterId)->getMonsterName()));
    }
    ASSERT_TRUE(playUntil([&] { return opening->buttonRow() && isTappable(opening->buttonRow()); }, 2000)) << describeScreen();
    EXPECT_EQ(player()->getToken(), 1000 - price);
    play(600);  // the row fades in
    expectLooksRight("the treasure's cards turned");

    // Closed, the summoning screen shows the drawn cards as owned in their box.
    tapButton(GameBase::getLocalString("closeLabel"));
    ASSERT_TRUE(playUntil([&] { return opening->superview() == nullptr; }, 2000));
    EXPECT_EQ(player()->getToken(), 1000 - price);
    // Counts drawn cards found in the current box; a card from another box is skipped, but at
    // least one must be found.
    int seen = 0;
    for (const auto& card : drawn) {
        const std::string name = GameInfo::shareInstance()->getGameMonster(card->monsterId)->getMonsterName();
        const auto inGridOwned = [&](const MonsterIconStartView& icon) {
            return icon.isDescendantOf(grid.get()) && icon.getMonsterCard() && icon.getMonsterCard()->monsterId == card->monsterId;
        };
        // Drags go downward this time, back up the grid from where the treasure cell was reached.
        for (int swipes = 0; swipes < 10 && !find<MonsterIconStartView>(inGridOwned); ++swipes) {
            app->drag({160, 200}, {160, 500});
            play(1000);
        }
        auto icon = find<MonsterIconStartView>(inGridOwned);
        if (!icon) continue;  // a card of another box
        ++seen;
        EXPECT_EQ(icon->getMonsterCard()->MonsterCardState, MonsterCard::stateCollected);
        // The owned icon must carry the monster's name in a label of its own.
        EXPECT_TRUE(find<platform::Label>([&](const platform::Label& label) { return label.text() == name && label.isDescendantOf(icon.get()); }))
            << name << "\n" << describeScreen();
    }
    EXPECT_GT(seen, 0);
}

TEST_F(LabJourneyTest, TheLockedSlotNamesItsLevelAndPriceAndOpensForThatPrice)
{
    // The third slot asks for level 2 and 10 crystals; the player is well past that level.
    startReturningPlayer([](GameData& data) {
        // Level 4 and 30 tokens cover the third slot's level and price.
        data.setLevel(4);
        data.setToken(30);
    });
    passStartOverlay();
    tapTab(BottomBarView::TabLab);
    auto lab = screen<LabController>();
    ASSERT_NE(lab, nullptr) << describeScreen();
    const size_t slots = player()->slotLists.size();
    // The last full view is taken as the locked slot.
    auto lock = lab->fullViews().back();
    ASSERT_TRUE(lock->isLock());
    // Up to five leftward drags across the lab bring the lock button into a tappable place.
    for (int swipes = 0; swipes < 5 && !(lock->lockButton() && isTappable(lock->lockButton())); ++swipes) {
        app->drag({300, 250}, {20, 250});
        play(1000);
    }
    ASSERT_TRUE(lock->lockButton() && isTappable(lock->lockButton())) << describeScreen();
    expectLooksRight("the locked slot");
    // Both terms hold at once: the level opens the slot, the crystals pay for it.
    EXPECT_EQ(lock->lockLabel()->text(), "Opens at level 2 for 10 crystals");
    // The lock label's text must not appear in any ScreenLook problem.
    for (const auto& problem : ScreenLook(app->window()).problems())
        EXPECT_EQ(problem.find(lock->lockLabel()->text()), std::string::npos) << problem;
    tap(lock->lockButton());
    auto question = waitFor<PopMsgView>(2000);
    ASSERT_NE(question, nullptr) << describeScreen();
    // The question formats unlockSlotMsg with the price, 10.
    EXPECT_EQ(question->contentLabel()->text(), platform::format(GameBase::getLocalString("unlockSlotMsg"), {10}));
    play(500);
    expectLooksRight("the slot's price question");
    tap(question->sureButton());
    // Opening adds one slot to the save, and the tokens drop from 30 to 20.
    EXPECT_TRUE(playUntil([&] { return player()->slotLists.size() == slots + 1; }, 2000));
    EXPECT_EQ(player()->getToken(), 20);
}

TEST_F(LabJourneyTest, AClosedBoxOnTheSummoningScreenLooksClosedAndSaysWhatOpensIt)
{
    // A treasure gave a card of the second tower to a player still on the first.
    auto call = openSummoning([](GameData& data) {
        // The first card of box 2 is marked collected and new; the test takes that box to be the
        // second tower's.
        auto card = data.getMonsterBox(2)->monsters.front();
        card->MonsterCardState = MonsterCard::stateCollected;
        card->isNew = true;
    });
    ASSERT_NE(call, nullptr);
    // getTowerBoxIndex(2) gives that box's index among the switch buttons; a negative result stops
    // the test.
    const int closed = call->getTowerBoxIndex(2);
    ASSERT_GE(closed, 0);
    auto tab = call->topSwitch()->switchButtons()[size_t(closed)];
    EXPECT_FALSE(call->topSwitch()->isButtonEnabled(closed));
    EXPECT_TRUE(tab->state() & platform::ControlState::Disabled) << "drawn as the open tabs are";
    // The badge stays visible on the closed tab because its card is flagged new.
    EXPECT_FALSE(tab->viewWithTag(CallTopSwitch::kNewBadgeTag)->isHidden());
    const int selected = call->topSwitch()->getSelectIndex();

    tap(tab);
    auto message = waitFor<PopMsgView>(2000);
    ASSERT_NE(message, nullptr) << "the closed tab says nothing\n" << describeScreen();
    EXPECT_EQ(message->contentLabel()->text(),
              platform::format(GameBase::getLocalString("callBoxLockedMsg"), {GameInfo::shareInstance()->getGameTower(2)->getTowerName()}));
    // Tapping the closed tab leaves the selected tab as it was.
    EXPECT_EQ(call->topSwitch()->getSelectIndex(), selected);
    play(500);
    expectLooksRight("the closed box's message");
    tap(message->sureButton());
    EXPECT_TRUE(playUntil([&] { return message->superview() == nullptr; }, 2000));
}

TEST_F(LabJourneyTest, TheSummoningGridsCardsKeepTheirNamePlatesAndStarsOnTheCard)
{
    auto call = openSummoning([](GameData& data) {
        // Card 1 is collected with three stars so that some icon is expected to show a star view.
        auto card = data.getMonsterCard(1);
        card->MonsterCardState = MonsterCard::stateCollected;
        card->star = 3;
    });
    ASSERT_NE(call, nullptr);
    auto grid = call->collectionView();
    // Rects are compared in window coordinates; inside allows half a point of slack on each edge
    // for rounding.
    const auto onScreen = [&](const platform::View& view) { return view.convertRectToView(view.bounds(), &app->window()); };
    const auto inside = [](const platform::Rect& outer, const platform::Rect& inner) {
        return inner.minX() >= outer.minX() - 0.5f && inner.maxX() <= outer.maxX() + 0.5f && inner.minY() >= outer.minY() - 0.5f &&
               inner.maxY() <= outer.maxY() + 0.5f;
    };
    const auto icons = findAll<MonsterIconStartView>([&](const MonsterIconStartView& icon) { return icon.isDescendantOf(grid.get()); });
    ASSERT_FALSE(icons.empty()) << describeScreen();
    bool sawStars = false;
    for (const auto& icon : icons) {
        // The face is the card's back-most picture; its frame is drawn round it.
        const platform::Rect face = onScreen(*icon->frontView->subviews().front());
        const platform::Rect plate = onScreen(*icon->monsterNameView());
        EXPECT_TRUE(inside(face, plate)) << "the name plate overhangs the card of monster " << icon->getMonsterCard()->monsterId;
        // Only a visible star view is checked, and within it only visible stars.
        if (auto stars = icon->starView(); stars && !stars->isHidden()) {
            sawStars = true;
            for (const auto& star : stars->subviews())
                if (!star->isHidden()) EXPECT_TRUE(inside(face, onScreen(*star))) << "a star overhangs the card";
        }
    }
    // Fails if no icon showed stars, so the star bounds were checked at least once.
    EXPECT_TRUE(sawStars);
}

// The summoning grid stands every row in the columns of the first, the last one too, whether the
// treasure cell after the cards fills it or leaves it short: the player goes through every open box.
TEST_F(LabJourneyTest, TheSummoningGridsRowsStandInTheSameColumns)
{
    // The save is moved to tower id 7 before the screen opens; only enabled tabs are visited.
    auto call = openSummoning([](GameData& data) { data.setTowerId(7); });
    ASSERT_NE(call, nullptr);
    auto grid = call->collectionView();
    const auto& tabs = call->topSwitch()->switchButtons();
    size_t lastRowsOfTwoOrMore = 0;
    for (size_t tab = 0; tab < tabs.size(); ++tab) {
        if (!call->topSwitch()->isButtonEnabled(long(tab))) continue;
        tap(tabs[tab]);
        play(1000);
        const int items = grid->numberOfItems(0);
        std::vector<platform::Rect> frames;
        // A cell without a frame counts as an empty rect.
        for (int item = 0; item < items; ++item) frames.push_back(grid->frameForItem({0, item}).value_or(platform::Rect{}));
        size_t columns = 0;
        while (columns < frames.size() && frames[columns].y() == frames.front().y()) ++columns;
        // A box whose cells all share one row has no later rows to compare and is skipped.
        if (columns == frames.size()) continue;  // one row
        EXPECT_EQ(columns, 3u) << "box tab " << tab;
        for (size_t item = columns; item < frames.size(); ++item)
            EXPECT_EQ(frames[item].x(), frames[item % columns].x()) << "cell " << item << " of " << items << " in box tab " << tab;
        // A box counts when its last row holds two or more cells. With 3 columns, 8 cells leave 8
        // % 3 = 2 and count; 7 leave 1 and do not; 9 leave 0, a full row, and count.
        if (frames.size() % columns != 1) ++lastRowsOfTwoOrMore;
    }
    EXPECT_GT(lastRowsOfTwoOrMore, 0u) << "no box has a last row of two or more cells";
}
