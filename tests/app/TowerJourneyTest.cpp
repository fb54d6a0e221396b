#include "LetterPixels.h"
#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "platform/foundation/Format.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/BattleResultView.h"
#include "screens/battle/BloodPanel.h"
#include "screens/battle/VsCardView.h"
#include "screens/battle/VsView.h"
#include "screens/mall/raffle/RaffleView.h"
#include "screens/mall/reward/RaffleIconView.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/floor/FloorView.h"
#include "screens/tower/quests/BattleTutorialView.h"
#include "screens/tower/select/TowerSelectView.h"
#include "screens/tower/story/CloseStoryView.h"
#include "platform/sdl/HeadlessRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The title of a raffle card and the counter of the player that such a card adds to.
const std::vector<std::pair<const char*, int32_t (GameData::*)()>> kCardCounters = {
    {"productName1", &GameData::getToken},    {"productName2", &GameData::getPotion},  {"productName5", &GameData::getPotion1},
    {"productName6", &GameData::getPotion2},  {"productName13", &GameData::getPotion3}, {"productName15", &GameData::getSoul},
    {"crystalPiece", &GameData::getChip},
};

class TowerJourneyTest : public PlayThroughTest {
protected:
    // A returning player whose two slots hold the monsters at the level, standing on the floor.
    void startWithTeam(int32_t towerId, int32_t floorId, std::vector<int32_t> monsters, int32_t level)
    {
        startReturningPlayer([&](GameData& data) {
            data.currentVersion = data.getAppVersion();
            data.setTowerId(towerId);
            data.setFloorId(floorId);
            for (size_t index = 0; index < data.slotLists.size() && index < monsters.size(); ++index) {
                const auto& slot = data.slotLists[index];
                slot->monsterId = monsters[index];
                slot->monsterLevel = level;
                slot->monsterState = 0;
                slot->resetHpAndAttack();
                slot->setCurrentHp(slot->getHp());
            }
        });
        passStartOverlay();
    }

    void openTowerTab()
    {
        tapTag(BottomBarView::kTabTagBase + BottomBarView::TabTower);
        ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; })) << describeScreen();
        play(500);
    }

    // Taps the floor on the tower, picks every idle slot monster in the versus popup and attacks.
    std::shared_ptr<BattleController> attackFloor(int32_t floorId)
    {
        auto cell = find<FloorView>([&](const FloorView& view) { return view.floor() && view.floor()->floorId == floorId; });
        tap(cell);
        auto versus = waitFor<VsView>();
        EXPECT_NE(versus, nullptr) << describeScreen();
        if (!versus)
            return nullptr;
        play(500);
        expectLooksRight("the versus popup");
        for (const auto& card : findAll<VsCardView>())
            if (!card->isSelected())
                tap(card);
        tapButton(GameBase::getLocalString("VsAttackText"));
        // A party of two from the third floor on is asked about first.
        if (auto question = find<PopMsgView>())
            tap(question->sureButton());
        std::shared_ptr<BattleController> battle;
        EXPECT_TRUE(playUntil([&] { return (battle = screen<BattleController>()) != nullptr; }, 3000)) << describeScreen();
        return battle;
    }

    // The rating that a stop of the bar has just put over the battle: the picture laid on the
    // navigation view since `before`, named after the score.
    std::shared_ptr<platform::ImageView> shownRating(const std::vector<std::shared_ptr<platform::View>>& before, int32_t score,
                                                     std::string& name)
    {
        name = score >= 20 ? "battle_perfect" : score >= 15 ? "battle_great" : score >= 1 ? "battle_good" : "battle_bad";
        for (const auto& view : ViewManager::shareInstance()->NavigationController()->view()->subviews())
            if (auto picture = std::dynamic_pointer_cast<platform::ImageView>(view);
                picture && std::find(before.begin(), before.end(), view) == before.end())
                return picture;
        return nullptr;
    }

    // The window as it is drawn now.
    platform::ImagePtr drawnWindow()
    {
        auto& window = app->window();
        platform::HeadlessRenderer renderer(int(std::lround(window.bounds().width() * window.scale())),
                                            int(std::lround(window.bounds().height() * window.scale())));
        return renderer.render(window, window.scale());
    }

    // The contrast that most of the rating's pixels reach against the battle drawn behind them.
    double ratingContrast(platform::ImageView& rating)
    {
        const auto shown = drawnWindow();
        rating.setHidden(true);
        const auto behind = drawnWindow();
        rating.setHidden(false);
        std::vector<double> contrasts;
        for (int y = 0; y < shown->pixelHeight(); ++y)
            for (int x = 0; x < shown->pixelWidth(); ++x) {
                const uint8_t* with = shown->pixelAt(x, y);
                const uint8_t* without = behind->pixelAt(x, y);
                if (LetterPixels::change(with, without) >= 24)
                    contrasts.push_back(LetterPixels::contrast(with, without));
            }
        if (contrasts.empty())
            return 0;
        std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
        return contrasts[contrasts.size() / 2];
    }

    // The share of the view's pixels, as drawn on the window, that stand out from the view's own middle
    // tone by a contrast of 3 or more: what is drawn on a plate, which a plain plate does not have.
    double figureShare(const platform::View& view)
    {
        const auto drawn = drawnWindow();
        const float scale = app->window().scale();
        const platform::Rect area = view.convertRectToView(view.bounds(), &app->window());
        std::vector<const uint8_t*> pixels;
        for (int y = std::max(0, int(area.minY() * scale)); y < std::min(drawn->pixelHeight(), int(area.maxY() * scale)); ++y)
            for (int x = std::max(0, int(area.minX() * scale)); x < std::min(drawn->pixelWidth(), int(area.maxX() * scale)); ++x)
                pixels.push_back(drawn->pixelAt(x, y));
        if (pixels.empty())
            return 0;
        auto byTone = pixels;
        std::nth_element(byTone.begin(), byTone.begin() + byTone.size() / 2, byTone.end(),
                         [](const uint8_t* a, const uint8_t* b) { return LetterPixels::luminance(a) < LetterPixels::luminance(b); });
        const uint8_t* middle = byTone[byTone.size() / 2];
        const auto standingOut = std::count_if(pixels.begin(), pixels.end(), [&](const uint8_t* pixel) {
            return LetterPixels::contrast(pixel, middle) >= 3;
        });
        return double(standingOut) / double(pixels.size());
    }

    // Turns the first card of the raffle (a new round lays out new cards) and answers it once its
    // face shows. The counter that the card names has grown by the amount on it.
    std::shared_ptr<RaffleIconView> turnCard(const std::shared_ptr<RaffleView>& raffle)
    {
        auto data = player();
        std::vector<int32_t> before;
        for (const auto& [title, counter] : kCardCounters)
            before.push_back(((*data).*counter)());
        tapWhenReady([&] { return raffle->cards()[0]; });
        auto card = raffle->cards()[0];
        EXPECT_TRUE(playUntil([&] { return card->flipped(); }, 3000));
        play(2000);
        expectLooksRight("the raffle after a pick");
        const std::string won = card->lblTitle() ? card->lblTitle()->text() : std::string();
        const std::string count = card->lblCount() ? card->lblCount()->text() : std::string();
        for (size_t index = 0; index < kCardCounters.size(); ++index) {
            const auto& [title, counter] = kCardCounters[index];
            if (GameBase::getLocalString(title) == won && count.size() > 1) {
                SCOPED_TRACE(title);
                EXPECT_EQ(((*data).*counter)(), before[index] + std::stoi(count.substr(1)));
            }
        }
        return card;
    }

    // Once the buttons are up, the button to draw again shows its whole title with the draws left.
    void expectDrawsLeftShown(const RaffleView& raffle)
    {
        ASSERT_TRUE(playUntil([&] {
            dismissTips();
            return reaches(raffle.retryButton());
        }, 5000)) << describeScreen();
        auto* title = dynamic_cast<platform::Label*>(raffle.retryButton()->viewWithTag(CreateButton::kTitleTag));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), platform::format(GameBase::getLocalString("raffleAgain"), {raffle.reRaffleCount()}));
        EXPECT_FALSE(title->isTruncated()) << ScreenLook::describe(*title);
    }
};

TEST_F(TowerJourneyTest, AWinOnATowerFloorDrawsTheRaffleAndGoesOnToTheNextFloor)
{
    startWithTeam(1, 3, {92, 94}, 2);
    openTowerTab();
    expectLooksRight("the tower");
    auto battle = attackFloor(3);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->floor->floorId, 3);
    ASSERT_TRUE(playUntil([&] { return battle->battleBarView->isPointAnimal(); }, 3000)) << describeScreen();
    expectLooksRight("the battle as its bar runs");
    const int32_t level = player()->getLevel();
    const int32_t exp = player()->getExp();
    fight(battle, [&] { return find<RaffleView>() != nullptr; });
    auto raffle = find<RaffleView>();
    ASSERT_NE(raffle, nullptr);

    turnCard(raffle);
    // The win is credited with the first card: experience and the way up the tower.
    EXPECT_TRUE(player()->getLevel() > level || player()->getExp() > exp);
    EXPECT_EQ(player()->getFloorId(), 4);
    expectDrawsLeftShown(*raffle);

    // Another turn costs a crystal.
    const int32_t crystals = player()->getToken();
    tapWhenReady([&] { return raffle->retryButton(); });
    EXPECT_EQ(player()->getToken(), crystals - 1);
    EXPECT_EQ(raffle->reRaffleCount(), RaffleView::kReRaffles - 1);
    turnCard(raffle);
    expectDrawsLeftShown(*raffle);

    tapWhenReady([&] { return raffle->nextButton(); });
    std::shared_ptr<BattleController> next;
    ASSERT_TRUE(playUntil([&] { return (next = screen<BattleController>()) && next != battle; }, 3000)) << describeScreen();
    EXPECT_EQ(next->floor->floorId, 4);
    EXPECT_EQ(find<RaffleView>(), nullptr);

    fight(next, [&] { return find<RaffleView>() != nullptr; });
    raffle = find<RaffleView>();
    ASSERT_NE(raffle, nullptr);
    turnCard(raffle);
    EXPECT_EQ(player()->getFloorId(), 5);
    tapWhenReady([&] { return raffle->closeButton(); });
    ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; }, 3000)) << describeScreen();
    EXPECT_EQ(find<RaffleView>(), nullptr);
}

// The loss panel says at a glance that the battle was lost, and its OK answers the first tap once the
// panel is shown.
TEST_F(TowerJourneyTest, ALostBattleShowsTheLossAndReturnsToTheTower)
{
    startWithTeam(1, 19, {1}, 0);
    const int32_t crystals = player()->getToken();
    openTowerTab();
    auto battle = attackFloor(19);
    ASSERT_NE(battle, nullptr);
    fight(battle, [&] { return find<BattleResultView>() != nullptr; });
    auto result = find<BattleResultView>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(result->btnNext, nullptr);
    // The player looks at the panel a while, as players do, before tapping.
    play(8000);
    expectLooksRight("the loss panel");
    const auto lost = ImageService::load("battle_lost_bg");
    ASSERT_NE(lost, nullptr);
    auto picture = find<platform::ImageView>([&](const platform::ImageView& view) {
        return view.isDescendantOf(result.get()) && view.image() && view.image()->pixelKey() == lost->pixelKey();
    });
    ASSERT_NE(picture, nullptr) << "the loss panel shows no loss picture\n" << describeScreen();
    // Its emblem and word: a plain panel has no pixel that stands out from its grey.
    EXPECT_GE(figureShare(*picture), 0.005) << "the loss picture is a blank panel";
    tap(result->okButton());
    ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; }, 3000)) << describeScreen();
    EXPECT_EQ(find<BattleResultView>(), nullptr);
    EXPECT_EQ(player()->getFloorId(), 19);
    EXPECT_EQ(player()->getToken(), crystals);
}

// The player stops the bar by tapping the bar itself, on the pointer as it passes. Such a tap never
// reaches a potion, however close the potion buttons stand above the bar: the potions are spent only
// by a tap on them, and a team too weak for the floor loses. Each stop's rating stands out from the
// battle behind it and floats up under the potion counts.
TEST_F(TowerJourneyTest, TapsOnTheBarStopItAndNeverSpendAPotion)
{
    startWithTeam(1, 19, {1}, 0);
    auto data = player();
    data->setPotion(3);
    data->setPotion2(3);
    data->setPotion3(3);
    openTowerTab();
    auto battle = attackFloor(19);
    ASSERT_NE(battle, nullptr);
    const auto bar = battle->battleBarView;
    const auto lost = [&] { return find<BattleResultView>() != nullptr; };
    ASSERT_TRUE(playUntil([&] { return bar->isPointAnimal(); }, 3000)) << describeScreen();

    auto& window = app->window();
    const auto barArea = bar->convertRectToView(bar->bounds(), &window);
    for (float y = barArea.minY(); y < barArea.maxY(); y += 1)
        for (float x = barArea.minX(); x < barArea.maxX(); x += 1) {
            const auto hit = window.hitTest({x + 0.5f, y + 0.5f});
            for (auto* view = hit.get(); view; view = view->superview())
                ASSERT_EQ(dynamic_cast<BloodButtonBase*>(view), nullptr) << "a tap on the bar at (" << x << ", " << y << ") reaches a potion";
        }

    std::vector<platform::Rect> counts;
    for (const auto& button : findAll<BloodButtonBase>())
        counts.push_back(button->labCount->convertRectToView(button->labCount->bounds(), &window));
    ASSERT_EQ(counts.size(), 3u) << describeScreen();
    // A miss, a fair stop, then the centre.
    const float middle = std::floor(bar->bounds().width() / 2);
    const float radius = static_cast<float>(bar->monster()->size / 2);
    const std::vector<float> aims = {middle - radius - 4, middle - radius / 2, middle};
    std::vector<std::string> ratings;
    for (size_t round = 0; round < 60 && !lost(); ++round) {
        ASSERT_TRUE(playUntil([&] { return bar->isPointAnimal() || lost(); }, 60000)) << describeScreen();
        if (lost())
            break;
        ASSERT_TRUE(waitForPointerAt(*bar, aims[std::min(round, aims.size() - 1)])) << describeScreen();
        const auto pointer = bar->pointView()->convertRectToView(bar->pointView()->bounds(), &window);
        const auto before = ViewManager::shareInstance()->NavigationController()->view()->subviews();
        tapAt({pointer.midX(), barArea.minY() + 1});
        EXPECT_FALSE(bar->isPointAnimal()) << "round " << round << ": the tap did not stop the bar";
        EXPECT_EQ(data->getPotion(), 3);
        EXPECT_EQ(data->getPotion2(), 3);
        EXPECT_EQ(data->getPotion3(), 3) << "round " << round;
        std::string name;
        if (auto rating = shownRating(before, bar->attackPercent(), name); rating && round < aims.size()) {
            SCOPED_TRACE(name + " at " + ScreenLook::describe(*rating));
            ratings.push_back(name);
            EXPECT_GE(ratingContrast(*rating), ScreenLook::kMinimumContrast);
            // Where it floats to (the perfect stop's grows as it floats instead).
            if (name != "battle_perfect")
                for (const auto& count : counts)
                    EXPECT_FALSE(rating->frame().intersects(count)) << "the rating floats over a potion count";
        }
    }
    ASSERT_TRUE(playUntil(lost, 10000)) << describeScreen();
    EXPECT_FALSE(find<BattleResultView>()->isWin);
    // The team may fall before the stop in the centre.
    ASSERT_GE(ratings.size(), 2u);
    EXPECT_EQ(ratings[0], "battle_bad");
    EXPECT_EQ(ratings[1], "battle_good");
}

// Leaving a battle that has begun costs crystals, and the message says what the player then finds:
// the enemy back at full strength.
TEST_F(TowerJourneyTest, LeavingABattleCostsCrystalsAndTheEnemyComesBackWhole)
{
    startWithTeam(1, 19, {1}, 0);
    openTowerTab();
    auto battle = attackFloor(19);
    ASSERT_NE(battle, nullptr);
    const auto bar = battle->battleBarView;
    ASSERT_TRUE(playUntil([&] { return bar->isPointAnimal(); }, 3000)) << describeScreen();
    ASSERT_TRUE(waitForPointerAt(*bar, std::floor(bar->bounds().width() / 2))) << describeScreen();
    tap(battle->battleView, platform::Point{160, 200});
    ASSERT_TRUE(playUntil([&] { return bar->isPointAnimal(); }, 30000)) << describeScreen();
    ASSERT_LT(battle->floor->getBattleCurrentHp(), battle->floor->getBattleHp());

    const int32_t crystals = player()->getToken();
    const int32_t cost = GameInfo::configInstance()->exitBattleToken;
    tap(battle->btnClose);
    auto message = waitFor<PopMsgView>(2000);
    ASSERT_NE(message, nullptr) << describeScreen();
    const std::string text = message->contentLabel()->text();
    EXPECT_NE(text.find(std::to_string(cost) + " crystals"), std::string::npos) << text;
    EXPECT_NE(text.find("full strength"), std::string::npos) << text;
    play(500);
    expectLooksRight("the question before leaving");
    tapWhenReady([&] { return message->sureButton(); });
    ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; }, 3000)) << describeScreen();
    EXPECT_EQ(player()->getToken(), crystals - cost);
    // The cover transition ends before the tower takes taps again.
    play(1500);

    auto again = attackFloor(19);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(playUntil([&] { return again->battleBarView->isPointAnimal(); }, 3000)) << describeScreen();
    EXPECT_EQ(again->floor->getBattleCurrentHp(), again->floor->getBattleHp());
}

TEST_F(TowerJourneyTest, TheLastFloorOfTheLastTowerEndsInTheClosingStory)
{
    auto info = GameInfo::shareInstance();
    int32_t lastTower = 1;
    while (info->getGameTower(lastTower + 1))
        ++lastTower;
    const int32_t lastFloor = info->getGameTower(lastTower)->floors.back()->floorId;
    startWithTeam(lastTower, lastFloor, {92, 94}, 2);
    openTowerTab();
    auto battle = attackFloor(lastFloor);
    fight(battle, [&] { return find<RaffleView>() != nullptr; });
    auto raffle = find<RaffleView>();
    ASSERT_NE(raffle, nullptr);
    turnCard(raffle);
    tapWhenReady([&] { return raffle->closeButton(); });
    auto story = waitFor<CloseStoryView>(3000);
    ASSERT_NE(story, nullptr) << describeScreen();
    EXPECT_TRUE(GameInfo::configInstance()->getEndStoreShowed());
    // The credits appear first; only then a tap closes the story.
    tap(story);
    play(500);
    EXPECT_NE(find<CloseStoryView>(), nullptr);
    play(3500);
    expectLooksRight("the closing story's credits");
    tap(story);
    ASSERT_TRUE(playUntil([&] { return find<CloseStoryView>() == nullptr; }, 3000));
    EXPECT_NE(screen<TowerController>(), nullptr);
}

}  // namespace

TEST_F(TowerJourneyTest, AClosedTowerInTheChoiceSaysWhatOpensIt)
{
    startWithTeam(1, 3, {92, 94}, 2);
    openTowerTab();
    auto tower = screen<TowerController>();
    tapWhenReady([&]() -> std::shared_ptr<platform::View> { return tower->towerButton(); });
    auto choice = waitFor<TowerSelectView>(2000);
    ASSERT_NE(choice, nullptr) << describeScreen();
    play(1000);
    expectLooksRight("the tower choice");
    auto closed = std::dynamic_pointer_cast<platform::Button>(findTag(TowerSelectView::kTowerTagBase + 2));
    ASSERT_NE(closed, nullptr) << describeScreen();
    EXPECT_TRUE(closed->state() & platform::ControlState::Disabled) << "drawn as the open towers are";
    const int shownTower = tower->shownTower()->towerId;
    // Its name reads, whole, on its card.
    const std::string name = closed->titleLabel()->text();
    for (const auto& problem : ScreenLook(app->window()).problems()) EXPECT_EQ(problem.find(name), std::string::npos) << problem;
    const platform::Rect card = closed->bounds();
    const platform::Rect shown = closed->titleLabel()->frame();
    EXPECT_TRUE(shown.minX() > card.minX() && shown.maxX() < card.maxX()) << name << " runs past its card";

    tap(closed);
    auto message = waitFor<PopMsgView>(2000);
    ASSERT_NE(message, nullptr) << "the closed tower says nothing\n" << describeScreen();
    EXPECT_EQ(message->contentLabel()->text(), GameBase::getLocalString("towerLockedMsg"));
    play(500);
    expectLooksRight("the closed tower's message");
    tap(message->sureButton());
    EXPECT_TRUE(playUntil([&] { return message->superview() == nullptr; }, 2000));
    // The choice stays open and the closed tower is not shown.
    EXPECT_NE(choice->superview(), nullptr);
    EXPECT_EQ(tower->shownTower()->towerId, shownTower);
}
