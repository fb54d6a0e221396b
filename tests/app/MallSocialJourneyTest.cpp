#include "PlayThroughTest.h"

#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/message/StorePaymentSheet.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/world/market/GameMarket.h"
#include "model/world/market/GameProduct.h"
#include "net/BHAppStore.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Settings.h"
#include "platform/services/GameCentre.h"
#include "platform/ui/CollectionView.h"
#include "screens/lab/LabController.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/call/CallController.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/mall/market/MallController.h"
#include "screens/mall/market/ProductView.h"
#include "screens/mall/purchase/FirstPurchaseView.h"
#include "screens/mall/purchase/FirstPurchasedPopView.h"
#include "screens/mall/purchase/PurchaseProgressView.h"
#include "screens/mall/purchase/PurchaseResultPopView.h"
#include "platform/ui/ImageView.h"
#include "screens/mall/treasure/OpenTreasureView.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/account/HeadImageView.h"
#include "screens/social/account/QuestSwitch.h"
#include "screens/social/friends/FriendsView.h"
#include "screens/social/me/CheckInfoItemView.h"
#include "screens/social/me/MyInfo.h"
#include "screens/social/messages/MessageView.h"
#include "screens/social/corner/SettingView.h"
#include "screens/social/settings/SettingAboutView.h"
#include "screens/social/settings/SettingPopView.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/quests/AchievementItem.h"
#include "screens/tower/quests/AchievementListView.h"
#include "screens/tower/quests/AchievementProgressBar.h"

#include "support/MainLoopWait.h"

#include <gtest/gtest.h>

#include <mutex>
#include <type_traits>

namespace {

class MallSocialJourneyTest : public PlayThroughTest {
protected:
    // The store sells the packs of both editions.
    static void stockTheStore()
    {
        Json catalogue = Json::array();
        for (bool english : {false, true})
            for (const auto& id : BHAppStore::productIdentifiers(english)) catalogue.push_back({{"id", id}, {"price", 0.99}});
        platform::Settings::shared().setOverride("store.catalogue", catalogue);
    }
    // Taps the view once nothing covers it any more (an achievement banner slides away by itself).
    void tapWhenFree(const std::shared_ptr<platform::View>& view)
    {
        ASSERT_TRUE(view) << describeScreen();
        EXPECT_TRUE(playUntil([&] { return isTappable(view); }, 15000)) << describeScreen();
        tap(view);
    }
    // Plays on until the condition holds while the game server's answers come in real time.
    bool playUntilServerAnswers(const std::function<bool()>& condition)
    {
        return brinhold_test::runMainLoopUntil([&] {
            if (condition()) return true;
            play(5);
            return false;
        });
    }
    // The round close button in the corner of a popup.
    std::shared_ptr<platform::Button> closeButtonOf(const platform::View& popup) const
    {
        const auto picture = ImageService::load("pop_btn_close");
        return find<platform::Button>([&](const platform::Button& button) {
            return button.isDescendantOf(&popup) && button.backgroundImageForState(0) == picture;
        });
    }
    // The heads shown in a view.
    std::vector<std::shared_ptr<HeadImageView>> headsIn(const platform::View& view) const
    {
        return findAll<HeadImageView>([&](const HeadImageView& head) { return head.isDescendantOf(&view); });
    }
    // Opens the mall through its tab of the bottom bar.
    std::shared_ptr<MallController> openMall()
    {
        tapTag(BottomBarView::kTabTagBase + BottomBarView::TabMall);
        play(500);
        auto mall = screen<MallController>();
        EXPECT_TRUE(mall) << describeScreen();
        return mall;
    }
    // The cell of the first catalogue entry of a type, scrolled into view as the player swipes.
    std::shared_ptr<ProductView> productCell(MallController& mall, int64_t type)
    {
        const auto& products = GameMarket::shareInstance()->products();
        for (size_t index = 0; index < products.size(); ++index) {
            if (products[index]->productType != type) continue;
            mall.grid()->scrollToItem({0, static_cast<int>(index)}, false);
            play(50);
            return find<ProductView>([&](const ProductView& cell) { return cell.product() == products[index]; });
        }
        return nullptr;
    }
    // Opens the mall and closes the purchase reminder it shows on the visit (the offer or the track).
    template <class Reminder>
    std::shared_ptr<MallController> openMallPast()
    {
        startReturningPlayer([](GameData& player) { player.setToken(30); });
        if (std::is_same_v<Reminder, PurchaseProgressView>) platform::KeyValueStore::standard().setBool("isFirstPurchase", false);
        passStartOverlay();
        auto mall = openMall();
        auto reminder = waitFor<Reminder>(3000);
        EXPECT_TRUE(reminder) << describeScreen();
        if (!reminder) return nullptr;
        tapWhenFree(reminder->knownButton());
        play(1000);
        EXPECT_FALSE(find<Reminder>()) << describeScreen();
        return mall;
    }
    // A touch on the body of a pack's cell, on its picture, away from its price button.
    std::shared_ptr<StorePaymentSheet> tapPackAndWaitForTheStoresSheet(const std::shared_ptr<ProductView>& pack)
    {
        EXPECT_TRUE(playUntil([&] { return isTappable(pack); }, 15000)) << describeScreen();
        tap(pack, platform::Point{pack->bounds().width() / 2, 35});
        auto sheet = waitFor<StorePaymentSheet>(2000);
        EXPECT_TRUE(sheet) << describeScreen();
        play(500);
        expectLooksRight("the store's sheet");
        return sheet;
    }
    // The sheet names the pack as the store sells it, with its price, and offers Buy and Cancel.
    void expectTheStoresProductOn(const StorePaymentSheet& sheet, const ProductView& pack)
    {
        const auto& identifier = pack.product()->identifier;
        ASSERT_TRUE(identifier);
        EXPECT_EQ(sheet.productIdentifier(), *identifier);
        const auto sold = BHAppStore::shareInstance()->getProduct(*identifier);
        ASSERT_TRUE(sold);
        EXPECT_NE(sheet.content().find(sold->localizedTitle), std::string::npos) << sheet.content();
        EXPECT_NE(sheet.content().find(GameProduct::localMoneyText(sold->price)), std::string::npos) << sheet.content();
        const auto titleOf = [](const std::shared_ptr<platform::Button>& button) {
            auto titled = std::dynamic_pointer_cast<PopButton>(button);
            return titled ? titled->getButtonText() : std::nullopt;
        };
        EXPECT_EQ(titleOf(sheet.sureButton()), "Buy");
        EXPECT_EQ(titleOf(sheet.cancelButton()), "Cancel");
    }
    // Plays until the purchase result shows and answers how many crystals came with it.
    int creditedByTheResult(int before)
    {
        auto result = waitFor<PurchaseResultPopView>(5000);
        EXPECT_TRUE(result) << describeScreen();
        return player()->getToken() - before;
    }
};

TEST_F(MallSocialJourneyTest, AStorePackIsCreditedOnceAndATreasureTurnsItsCardsOnATouch)
{
    stockTheStore();
    startReturningPlayer([](GameData& player) { player.setToken(30); });
    passStartOverlay();
    auto mall = openMall();
    ASSERT_TRUE(mall);
    EXPECT_TRUE(BottomBarView::shared()->buttonAt(BottomBarView::TabMall)->isSelected());

    // The first visit reminds of the first-purchase offer.
    auto offer = waitFor<FirstPurchaseView>(2000);
    ASSERT_TRUE(offer) << describeScreen();
    play(1000);
    expectLooksRight("the first-purchase offer");
    tapWhenFree(offer->knownButton());
    play(1000);
    expectLooksRight("the mall");

    const int before = player()->getToken();
    auto pack = productCell(*mall, GameProduct::typeCrystal);
    ASSERT_TRUE(pack) << describeScreen();
    auto sheet = tapPackAndWaitForTheStoresSheet(pack);
    ASSERT_TRUE(sheet);
    tapWhenFree(sheet->sureButton());
    auto result = waitFor<PurchaseResultPopView>(5000);
    ASSERT_TRUE(result) << describeScreen();
    const int credited = player()->getToken() - before;
    EXPECT_GT(credited, 0);
    play(1000);
    expectLooksRight("the purchase's result");
    EXPECT_TRUE(find<platform::Label>([&](const platform::Label& label) {
        return label.text() == std::to_string(credited) && label.isDescendantOf(result.get());
    })) << describeScreen();
    // The cells stand above the OK button.
    const float okTop = result->okButton()->frame().minY();
    for (const auto& cell : findAll<platform::ImageView>([&](const platform::ImageView& view) {
             return view.isDescendantOf(result.get()) && !view.isDescendantOf(result->okButton().get()) && view.superview() != result.get() &&
                    view.superview()->superview() != result.get();
         }))
        EXPECT_LE(cell->convertRectToView(cell->bounds(), result->okButton()->superview()).maxY(), okTop);
    tapWhenFree(result->okButton());
    play(500);
    // The track of purchases follows, step by step, until a step not reached closes it.
    ASSERT_TRUE(waitFor<PurchaseProgressView>(2000)) << describeScreen();
    play(1000);
    expectLooksRight("the purchase track");
    while (auto track = find<PurchaseProgressView>()) {
        tapWhenFree(track->knownButton());
        play(1500);
    }
    // The first-purchase gift leads to its box on the summoning screen; closing that returns to the lab.
    auto gift = waitFor<FirstPurchasedPopView>(3000);
    ASSERT_TRUE(gift) << describeScreen();
    // It names its monster as well as its runes, every name whole and at its size.
    play(2500);
    const auto monster = GameInfo::shareInstance()->getGameMonster(FirstPurchasedPopView::kGiftMonster);
    ASSERT_TRUE(monster);
    EXPECT_EQ(gift->monsterLabel()->text(), monster->getMonsterName());
    for (const auto& name : {gift->monsterLabel(), gift->runeLabel1(), gift->runeLabel2()}) {
        EXPECT_FLOAT_EQ(name->alpha(), 1) << name->text();
        EXPECT_GE(name->effectiveFont().size(), 12) << name->text();
        EXPECT_GE(name->bounds().height(), name->sizeThatFits({name->bounds().width(), 1000}).height) << name->text() << " is cut";
    }
    expectLooksRight("the first-purchase gift");
    tapWhenFree(gift->closeButton());
    play(1000);
    auto summoning = screen<CallController>();
    ASSERT_TRUE(summoning) << describeScreen();
    tapWhenFree(summoning->closeButton());
    play(1500);
    EXPECT_TRUE(screen<LabController>()) << describeScreen();
    EXPECT_EQ(player()->getToken(), before + credited);
    // The bar marks the lab again, so the mall's tab takes the player back.
    auto bar = find<BottomBarView>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getSelectIndex(), BottomBarView::TabLab);
    mall = openMall();
    ASSERT_TRUE(mall);

    // A treasure: three face-down cards that turn on a touch and show their stars.
    const int beforeTreasure = player()->getToken();
    auto treasure = productCell(*mall, GameProduct::typeTreasure);
    ASSERT_TRUE(treasure);
    tapWhenFree(treasure);
    auto confirm = waitFor<PopMsgView>(1000);
    ASSERT_TRUE(confirm) << describeScreen();
    play(500);
    expectLooksRight("the treasure's question");
    tapWhenFree(confirm->sureButton());
    auto opening = waitFor<OpenTreasureView>(1000);
    ASSERT_TRUE(opening) << describeScreen();
    EXPECT_EQ(player()->getToken(), beforeTreasure - static_cast<int>(treasure->product()->price));
    play(2000);
    const auto icons = opening->monsterIcons();
    ASSERT_EQ(icons.size(), 3u);
    for (const auto& icon : icons) {
        EXPECT_TRUE(icon->isBackMode());
        tapWhenFree(icon);
        play(1800);
        EXPECT_FALSE(icon->isBackMode());
        ASSERT_TRUE(icon->starView()) << "every drawn card is the player's, with its stars";
        EXPECT_TRUE(find<StarView>([&](const StarView& row) { return &row == icon->starView().get(); })) << describeScreen();
        EXPECT_EQ(icon->starView()->star(), icon->getMonsterCard()->getCardStar());
        EXPECT_EQ(player()->getMonsterCard(icon->getMonsterCard()->monsterId)->MonsterCardState, MonsterCard::stateCollected);
    }
    // The close button of the row that the last turn brought.
    ASSERT_TRUE(playUntil([&] { return findLabel(GameBase::getLocalString("closeLabel")) != nullptr; }, 2000)) << describeScreen();
    play(600);  // the row fades in
    expectLooksRight("the treasure's cards turned");
    tapButton(GameBase::getLocalString("closeLabel"));
    play(500);
    EXPECT_FALSE(find<OpenTreasureView>());

    // Credited once: the store does not hand the pack over again after a restart.
    const int kept = player()->getToken();
    quitAndRestart();
    passStartOverlay();
    play(2000);
    EXPECT_EQ(player()->getToken(), kept);
    EXPECT_FALSE(find<PurchaseResultPopView>());
}

// A phone's store asks before it charges; so does the game's store, whoever starts the payment.
TEST_F(MallSocialJourneyTest, AStorePackIsChargedOnlyWhenTheStoresSheetIsAnsweredWithBuy)
{
    auto mall = openMallPast<FirstPurchaseView>();
    ASSERT_TRUE(mall);
    const int before = player()->getToken();
    auto pack = productCell(*mall, GameProduct::typeCrystal);
    ASSERT_TRUE(pack) << describeScreen();
    struct Refusal {
        const char* how;
        std::function<void(const StorePaymentSheet&)> answer;
    };
    const Refusal refusals[] = {
        {"Cancel", [&](const StorePaymentSheet& sheet) { tapWhenFree(sheet.cancelButton()); }},
        {"the close button", [&](const StorePaymentSheet& sheet) { tapWhenFree(sheet.closeButton()); }},
        {"a touch beside it", [&](const StorePaymentSheet& sheet) {
             const auto panel = sheet.panel()->convertRectToView(sheet.panel()->bounds(), nullptr);
             tapAt({panel.midX(), panel.minY() / 2});
         }},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.how);
        auto sheet = tapPackAndWaitForTheStoresSheet(pack);
        ASSERT_TRUE(sheet);
        expectTheStoresProductOn(*sheet, *pack);
        refusal.answer(*sheet);
        play(1000);
        EXPECT_FALSE(find<StorePaymentSheet>()) << describeScreen();
        // The game's word on a payment that did not go through; nothing is charged or credited.
        auto notice = waitFor<PopMsgView>(2000, [](const PopMsgView& box) { return box.content() == GameBase::getLocalString("buyFailure"); });
        ASSERT_TRUE(notice) << describeScreen();
        play(500);
        expectLooksRight("the failed payment's notice");
        tapWhenFree(notice->sureButton());
        play(500);
        EXPECT_EQ(player()->getToken(), before);
        EXPECT_FALSE(find<PurchaseResultPopView>());
        EXPECT_TRUE(platform::Store::shared().unfinishedTransactions().empty());
    }

    auto sheet = tapPackAndWaitForTheStoresSheet(pack);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(player()->getToken(), before) << "nothing is charged while the store asks";
    const int32_t packCrystals = pack->product()->count;
    tapWhenFree(sheet->sureButton());
    const int credited = creditedByTheResult(before);
    EXPECT_EQ(credited, packCrystals);

    // Credited once: a start after a kill hands nothing over again.
    restartAfterKill();
    passStartOverlay();
    play(2000);
    EXPECT_EQ(player()->getToken(), before + credited);
}

// A returning buyer meets the purchase track first; the pack bought after it is asked for too.
TEST_F(MallSocialJourneyTest, AfterThePurchaseTrackAStorePackStillAsksOnTheStoresSheet)
{
    auto mall = openMallPast<PurchaseProgressView>();
    ASSERT_TRUE(mall);
    const int before = player()->getToken();
    auto pack = productCell(*mall, GameProduct::typeCrystal);
    ASSERT_TRUE(pack) << describeScreen();
    auto sheet = tapPackAndWaitForTheStoresSheet(pack);
    ASSERT_TRUE(sheet);
    expectTheStoresProductOn(*sheet, *pack);
    EXPECT_EQ(player()->getToken(), before);
    const int32_t packCrystals = pack->product()->count;
    tapWhenFree(sheet->sureButton());
    EXPECT_EQ(creditedByTheResult(before), packCrystals);
}

// The head of monster 1001 at level index 1, worn by the player and by the friend who writes.
constexpr int kHead = 1001 * 3 + 1;

TEST_F(MallSocialJourneyTest, TheCornerPanelLeadsToAchievementsAndTheAccountToHeadsAndTodaysQuests)
{
    auto& server = useGameServer();
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        auto& state = server.state();
        // The game centre's player of this installation.
        auto& user = *state.user(state.addUser(platform::GameCentre::shared().playerID(), "Rin", 3));
        user.record["head"] = kHead;
        user.friends = Json::array({{{"user", {{"id", 2001}, {"nick_name", "Ada"}, {"level", 7}, {"head", kHead}}}, {"can_require", true}}});
        user.messages = Json::array({{{"id", 1}, {"message_type", 1}, {"data", ""}, {"from", {{"id", 2001}, {"nick_name", "Ada"}, {"head", kHead}}}}});
        state.dailyQuests = Json::array({{{"id", 1}, {"name", "Win"}, {"desc", "Win battles"}, {"property", "WinCount"},
                                          {"progress", 3}, {"need", 5}, {"exp", 40}, {"crystal", 2}}});
    }
    startReturningPlayer();
    passStartOverlay();
    const auto headPicture = GameMonsterImage::getBoxImage(1001, 1);
    ASSERT_TRUE(headPicture);

    // The achievements.
    auto panel = std::dynamic_pointer_cast<SettingView>(findTag(SettingView::kTag));
    ASSERT_TRUE(panel) << describeScreen();
    tapWhenFree(panel->achievementButton());
    auto achievements = waitFor<AchievementListView>(1000);
    ASSERT_TRUE(achievements) << describeScreen();
    play(500);
    EXPECT_FALSE(findAll<AchievementItem>().empty()) << describeScreen();
    expectLooksRight("the achievements");
    tapWhenFree(closeButtonOf(*achievements));
    play(500);
    EXPECT_FALSE(find<AchievementListView>());

    // The account, once the game server has answered: the player's own head.
    ASSERT_TRUE(playUntilServerAnswers([&] { return isTappable(panel->accountButton()); })) << describeScreen();
    tapWhenFree(panel->accountButton());
    auto account = waitFor<AccountPopView>(1000);
    ASSERT_TRUE(account) << describeScreen();
    ASSERT_TRUE(playUntilServerAnswers([&] { return account->myInfoView() && !headsIn(*account->myInfoView()).empty(); }))
        << describeScreen();
    EXPECT_EQ(headsIn(*account->myInfoView()).front()->image(), headPicture);
    play(500);
    expectLooksRight("the account");

    // Friends and messages show the heads of the players they come from.
    struct Page {
        AccountPopView::Tab tab;
        std::function<std::shared_ptr<platform::View>()> view;
    };
    for (const auto& page : {Page{AccountPopView::TabFriends, [&] { return std::static_pointer_cast<platform::View>(account->friendsView()); }},
                             Page{AccountPopView::TabMessages, [&] { return std::static_pointer_cast<platform::View>(account->messageView()); }}}) {
        SCOPED_TRACE(page.tab);
        tapWhenFree(account->tabs()->switchButtons().at(page.tab));
        ASSERT_TRUE(playUntilServerAnswers([&] { return page.view() && !headsIn(*page.view()).empty(); })) << describeScreen();
        for (const auto& head : headsIn(*page.view())) EXPECT_EQ(head->image(), headPicture);
        play(500);
        expectLooksRight("the account's tab " + std::to_string(page.tab));
    }
    // Today's quests with their progress bars.
    tapWhenFree(account->tabs()->switchButtons().at(AccountPopView::TabDaily));
    std::shared_ptr<AchievementProgressBar> bar;
    ASSERT_TRUE(playUntilServerAnswers([&] { return (bar = find<AchievementProgressBar>()) != nullptr; })) << describeScreen();
    EXPECT_EQ(bar->text()->text(), "3/5");
    play(500);
    expectLooksRight("today's quests");
    tapWhenFree(closeButtonOf(*account));
    play(500);
    EXPECT_FALSE(find<AccountPopView>());
}

TEST_F(MallSocialJourneyTest, ACheckInTheServerTurnsDownStillSpendsTheDayAndGrantsItsReward)
{
    auto& server = useGameServer();
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        auto& state = server.state();
        auto& user = *state.user(state.addUser(platform::GameCentre::shared().playerID(), "Rin", 3));
        user.checkInfo = {{"can_check_in", true}, {"days", 2}};
    }
    // The server may turn a check-in down on purpose.
    server.setResult("CHECKIN", {{"check_in", false}});
    startReturningPlayer();
    passStartOverlay();
    const int32_t potionsBefore = player()->getPotion();
    const int32_t checkInsBefore = BHShareData::shareInstance()->getIntData("CheckIn");

    auto panel = std::dynamic_pointer_cast<SettingView>(findTag(SettingView::kTag));
    ASSERT_TRUE(panel) << describeScreen();
    ASSERT_TRUE(playUntilServerAnswers([&] { return isTappable(panel->accountButton()); })) << describeScreen();
    tapWhenFree(panel->accountButton());
    auto account = waitFor<AccountPopView>(1000);
    ASSERT_TRUE(account) << describeScreen();
    std::shared_ptr<MyInfo> me;
    ASSERT_TRUE(playUntilServerAnswers([&] { return (me = account->myInfoView()) && isTappable(me->checkinButton()); }))
        << describeScreen();
    ASSERT_EQ(me->checkInfoViews().size(), 7u);
    EXPECT_TRUE(me->checkInfoViews()[0]->isChecked());
    EXPECT_FALSE(me->checkInfoViews()[1]->isChecked());

    tapWhenFree(me->checkinButton());
    ASSERT_TRUE(playUntilServerAnswers([&] { return player()->getPotion() != potionsBefore; })) << describeScreen();
    play(500);
    // Day 2's two potions are granted and counted, yet the strip shows no tick and the button keeps its title.
    EXPECT_EQ(player()->getPotion(), potionsBefore + 2);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("CheckIn"), checkInsBefore + 1);
    EXPECT_FALSE(me->checkInfoViews()[1]->isChecked());
    EXPECT_TRUE(isTappable(me->checkinButton())) << describeScreen();
    EXPECT_EQ(me->checkinButton()->getButtonText(), "Check in");
    expectLooksRight("the account after the check-in");
    // Today is spent: a second tap sends nothing.
    tap(me->checkinButton());
    play(500);
    EXPECT_EQ(server.requestsFor("CHECKIN").size(), 1u);
    EXPECT_EQ(player()->getPotion(), potionsBefore + 2);
}

TEST_F(MallSocialJourneyTest, TheAboutPopupSaysWhatEachContactIsAndShowsEachAddressOnce)
{
    startReturningPlayer();
    passStartOverlay();
    auto panel = std::dynamic_pointer_cast<SettingView>(findTag(SettingView::kTag));
    ASSERT_TRUE(panel) << describeScreen();
    tapWhenFree(panel->settingButton());
    auto settings = waitFor<SettingPopView>(1000);
    ASSERT_TRUE(settings) << describeScreen();
    tapWhenFree(settings->aboutButton());
    auto about = waitFor<SettingAboutView>(1000);
    ASSERT_TRUE(about) << describeScreen();
    play(500);

    // Each row's label names its contact; the link under it is the one place its address shows.
    EXPECT_TRUE(findLabel("Web site")) << describeScreen();
    EXPECT_TRUE(findLabel("E-mail")) << describeScreen();
    EXPECT_EQ(about->siteLink()->titleLabel()->text(), SettingAboutView::siteAddress());
    EXPECT_EQ(about->mailLink()->titleLabel()->text(), SettingAboutView::mailAddress());
    // The links' titles are set to the left: each address starts under its row's label.
    const auto left = [&](const platform::View& view) { return view.convertRectToView(view.bounds(), &app->window()).minX(); };
    if (auto caption = findLabel("Web site")) EXPECT_NEAR(left(*about->siteLink()->titleLabel()), left(*caption), 1);
    if (auto caption = findLabel("E-mail")) EXPECT_NEAR(left(*about->mailLink()->titleLabel()), left(*caption), 1);
    const auto mentions = [&](const std::string& address) {
        const std::string bare = address.substr(address.find("//") == std::string::npos ? 0 : address.find("//") + 2);
        return findAll<platform::Label>([&](const platform::Label& label) { return label.text() == address || label.text() == bare; }).size();
    };
    EXPECT_EQ(mentions(SettingAboutView::siteAddress()), 1u) << describeScreen();
    EXPECT_EQ(mentions(SettingAboutView::mailAddress()), 1u) << describeScreen();
}

}  // namespace
