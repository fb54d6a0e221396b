/*
 * Tests the mall screen's controller over a headless app. The fixture fakes a store catalogue in
 * which every product id of both editions costs 1.5, marks the internet as reachable and the
 * player as past the tutorial, and creates the market before the mall is opened through the view
 * manager. Tests tap grid cells as the player does, answer the crystal-cost message boxes, and
 * then read tokens, potions, popups on the navigation host and the sounds played. Most tests set
 * the first-purchase reminder as already given, so that the topmost message box is the one the tap
 * raised.
 */
#include "MallTest.h"

#include "screens/mall/market/MallController.h"
#include "screens/mall/market/OwnItemControl.h"
#include "screens/mall/purchase/FirstPurchaseView.h"
#include "screens/mall/purchase/FirstPurchasedPopView.h"
#include "screens/mall/purchase/PurchaseProgressView.h"
#include "screens/mall/purchase/PurchaseResultPopView.h"
#include "screens/mall/treasure/OpenRuneView.h"
#include "screens/mall/treasure/OpenTreasureView.h"

#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/world/market/GameMarket.h"
#include "net/BHAppStore.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Settings.h"
#include "platform/services/Reachability.h"
#include "platform/services/Store.h"
#include "screens/tower/bars/BottomBarView.h"

#include <gtest/gtest.h>

namespace {

class MallControllerTest : public MallTest {
protected:
    void SetUp() override
    {
        MallTest::SetUp();
        auto& settings = platform::Settings::shared();
        settings.setOverride("IsEnVersion", false);
        Json catalogue = Json::array();
        // Ids from both editions are listed, so every id the market asks the store for has a
        // price, whichever edition is active.
        for (bool edition : {false, true})
            for (const auto& id : BHAppStore::productIdentifiers(edition)) catalogue.push_back({{"id", id}, {"price", 1.5}});
        settings.setOverride("store.catalogue", catalogue);
        platform::Reachability::shared().setInternetReachable(true);
        // isNewer 0 keeps the tutorial off. The tutorial test sets it to 1.
        data->isNewer = 0;
        GameMarket::shareInstance();
        // Lets work that the market queued while being created finish before any test opens the
        // mall.
        runUntilIdle();
    }
    std::shared_ptr<MallController> openMall()
    {
        manager->showView(ViewTypeMall, false);
        app->advance(10);
        auto mall = std::dynamic_pointer_cast<MallController>(manager->getLastController());
        // Lays out the grid at once, so that cellForItem can return cells without a frame being
        // run.
        if (mall) mall->grid()->layoutIfNeeded();
        return mall;
    }
    // Collects the host's direct subviews of type T in subview order, so back() is the one added
    // last.
    template <class T> std::vector<std::shared_ptr<T>> popups()
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& view : host().subviews())
            if (auto popup = std::dynamic_pointer_cast<T>(view)) found.push_back(popup);
        return found;
    }
    // Returns the first catalogue product of the type, or null if there is none.
    std::shared_ptr<GameProduct> productOfType(int64_t type) const
    {
        for (const auto& product : GameMarket::shareInstance()->products())
            if (product->productType == type) return product;
        return nullptr;
    }
    // The cell of the first catalogue entry of a type, tapped as the player does.
    void tapProduct(MallController& mall, int64_t type)
    {
        const auto& products = GameMarket::shareInstance()->products();
        for (size_t index = 0; index < products.size(); ++index) {
            if (products[index]->productType != type) continue;
            // Scrolls to the item and lays out the grid, so that its cell exists even when it lies
            // below the first screen.
            mall.grid()->scrollToItem({0, static_cast<int>(index)}, false);
            mall.grid()->layoutIfNeeded();
            auto cell = std::dynamic_pointer_cast<ProductView>(mall.grid()->cellForItem({0, static_cast<int>(index)}));
            ASSERT_NE(cell, nullptr);
            mall.onClick(cell.get());
            return;
        }
        // Reached only when no product has the type.
        FAIL() << "no product of type " << type;
    }
    // Expects the newest message box to be a crystal-cost question. Yes taps its sure button, and
    // no taps near the screen's corner, away from the box's buttons. Either way the box is then
    // given time to close.
    void answerCostBox(bool buy)
    {
        auto boxes = popups<PopMsgView>();
        ASSERT_FALSE(boxes.empty());
        ASSERT_EQ(boxes.back()->popStyle(), PopMsgView::CostCrystal);
        if (buy) tapView(*boxes.back()->sureButton());
        else app->tap({5, 5});
        app->advance(300);
    }
};

TEST_F(MallControllerTest, WithoutAnAccountTheGridLeavesOutTheSoulOffers)
{
    auto mall = openMall();
    ASSERT_NE(mall, nullptr);
    // Twenty-one cells: without an account the grid leaves out the soul offers, as the test's name
    // says. The first cell shows the market's first product.
    EXPECT_EQ(mall->grid()->numberOfItems(0), 21);
    const auto& products = GameMarket::shareInstance()->products();
    auto first = std::dynamic_pointer_cast<ProductView>(mall->grid()->cellForItem({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->product(), products[0]);
    EXPECT_NE(mall->ownItems(), nullptr);
    // The own-items strip is placed under the top area at (0, 50), full width, 44 high.
    EXPECT_EQ(mall->ownItems()->frame(), (platform::Rect{0, 50, 320, 44}));
}

TEST_F(MallControllerTest, TheFirstPurchaseOfferIsRemindedAtMostOnceIn25Hours)
{
    auto mall = openMall();
    EXPECT_EQ(popups<FirstPurchaseView>().size(), 1u);
    popups<FirstPurchaseView>()[0]->closeWithoutAnimal();
    // Reappearing right after closing the offer must not remind again.
    mall->viewWillAppear(false);
    EXPECT_TRUE(popups<FirstPurchaseView>().empty());
    // 25 hours = 25 × 3600 × 1000 = 90,000,000 ms past the last reminder, so the offer shows once
    // more.
    clock->setWallMs(clock->wallMs() + 25 * 3600 * 1000LL);
    mall->viewWillAppear(false);
    EXPECT_EQ(popups<FirstPurchaseView>().size(), 1u);
}

TEST_F(MallControllerTest, OpeningTheMallMarksItsTabOfTheBottomBar)
{
    auto bar = BottomBarView::shared();
    ASSERT_TRUE(bar);
    // The tab is set to the lab first, so the check proves that opening the mall moved it.
    bar->setSelectIndex(BottomBarView::TabLab, false, false);
    openMall();
    EXPECT_EQ(bar->getSelectIndex(), BottomBarView::TabMall);
}

TEST_F(MallControllerTest, DuringTheTutorialTheGridStaysStillAndNothingIsReminded)
{
    // In the tutorial the grid cannot scroll, and neither the first-purchase offer nor the
    // progress view appears.
    data->isNewer = 1;
    auto mall = openMall();
    EXPECT_FALSE(mall->grid()->isScrollEnabled());
    EXPECT_TRUE(popups<FirstPurchaseView>().empty());
    EXPECT_TRUE(popups<PurchaseProgressView>().empty());
}

TEST_F(MallControllerTest, ATreasureIsConfirmedWithItsCostThenPaidAndOpened)
{
    GameMarket::shareInstance()->setHasReminded(true);
    data->setToken(15);
    auto mall = openMall();
    auto treasure = productOfType(GameProduct::typeTreasure);
    tapProduct(*mall, GameProduct::typeTreasure);
    // Declining the cost box leaves the 15 tokens untouched and opens no treasure.
    answerCostBox(false);
    EXPECT_EQ(data->getToken(), 15);
    EXPECT_TRUE(popups<OpenTreasureView>().empty());

    tapProduct(*mall, GameProduct::typeTreasure);
    answerCostBox(true);
    // The price is cut to an int before being subtracted from the tokens. The first sound played
    // is number 4.
    EXPECT_EQ(data->getToken(), 15 - static_cast<int>(treasure->price));
    EXPECT_EQ(popups<OpenTreasureView>().size(), 1u);
    EXPECT_EQ(playedSounds().at(0), 4);
}

TEST_F(MallControllerTest, ShortCrystalsBuyNothingAndSaySo)
{
    GameMarket::shareInstance()->setHasReminded(true);
    data->setToken(0);
    auto mall = openMall();
    // With no tokens, every crystal-priced type, type 8 included, reports "crystalNotEnough" after
    // the Yes. Each report is closed, so that back() in the next round is the new box.
    for (int64_t type : {GameProduct::typeTreasure, GameProduct::typeRuneTreasure, GameProduct::typePotion, int64_t{8}}) {
        SCOPED_TRACE(type);
        tapProduct(*mall, type);
        answerCostBox(true);
        auto boxes = popups<PopMsgView>();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back()->content(), GameBase::getLocalString("crystalNotEnough"));
        boxes.back()->closeWithoutAnimal();
    }
    EXPECT_TRUE(popups<OpenTreasureView>().empty());
    EXPECT_TRUE(popups<OpenRuneView>().empty());
}

TEST_F(MallControllerTest, PotionsAndEnergiesAreCreditedAfterTheYes)
{
    GameMarket::shareInstance()->setHasReminded(true);
    data->setToken(100);
    auto mall = openMall();
    const int potions = data->getPotion();
    auto potion = productOfType(GameProduct::typePotion);
    tapProduct(*mall, GameProduct::typePotion);
    auto box = popups<PopMsgView>().back();
    // The question uses the singular for a count of 1 and the plural otherwise.
    EXPECT_EQ(box->content(), platform::format(potion->count == 1 ? "Buy %d Heal potion?" : "Buy %d Heal potions?", {potion->count}));
    answerCostBox(true);
    EXPECT_EQ(data->getPotion(), potions + potion->count);
    EXPECT_EQ(data->getToken(), 100 - static_cast<int>(potion->price));
}

TEST_F(MallControllerTest, OffersAreNamedAsTheyReadWithTheirCount)
{
    GameMarket::shareInstance()->setHasReminded(true);
    auto mall = openMall();
    auto energy = productOfType(8);
    tapProduct(*mall, 8);
    // Type 8 reads "Fire energy" at both 1 and 20, while souls take an s from 20.
    EXPECT_EQ(popups<PopMsgView>().back()->content(), platform::format("Buy %d Fire energy?", {energy->count}));
    const std::tuple<int64_t, int32_t, const char*> names[] = {
        {GameProduct::typeSoul, 1, "Soul"}, {GameProduct::typeSoul, 20, "Souls"}, {GameProduct::typePotion, 1, "Heal potion"},
        {8, 1, "Fire energy"}, {8, 20, "Fire energy"},
    };
    for (const auto& [type, count, name] : names) EXPECT_EQ(GameMarket::getProductName(type, count), name) << type << " " << count;
}

TEST_F(MallControllerTest, AFirstStorePurchaseQueuesResultTrackAndGiftInOrder)
{
    GameMarket::shareInstance()->setHasReminded(true);
    auto mall = openMall();
    // A crystal pack is bought through the store. A waiting control covers the screen until the
    // store answers.
    tapProduct(*mall, GameProduct::typeCrystal);
    ASSERT_NE(mall->waitingControl(), nullptr);
    EXPECT_NE(mall->waitingControl()->superview(), nullptr);
    runUntilIdle();
    app->advance(400);
    // Once the store answers, the waiting control is gone and only the result popup shows. The
    // progress view waits until the result is closed, and the first-purchase gift waits until the
    // progress view is closed.
    EXPECT_EQ(mall->waitingControl(), nullptr);
    ASSERT_EQ(popups<PurchaseResultPopView>().size(), 1u);
    EXPECT_TRUE(popups<PurchaseProgressView>().empty());
    popups<PurchaseResultPopView>()[0]->btnCloseClick(nullptr);
    app->advance(300);
    ASSERT_EQ(popups<PurchaseProgressView>().size(), 1u);
    EXPECT_TRUE(popups<FirstPurchasedPopView>().empty());
    popups<PurchaseProgressView>()[0]->closeWithoutAnimal();
    app->advance(10);
    EXPECT_EQ(popups<FirstPurchasedPopView>().size(), 1u);
}

TEST_F(MallControllerTest, AStoreFailureTellsWhetherPaymentsAreAllowed)
{
    GameMarket::shareInstance()->setHasReminded(true);
    auto mall = openMall();
    struct Case {
        bool allowed;
        const char* key;
    };
    for (const auto& c : {Case{true, "buyFailure"}, Case{false, "cantMakePayments"}}) {
        SCOPED_TRACE(c.key);
        // The store is shared across tests, so each case scripts one failed payment and sets
        // whether payments are allowed. The end of the test restores payments to allowed.
        platform::Store::shared().setCanMakePayments(c.allowed);
        platform::Store::shared().scriptPayments({platform::Store::Outcome::failed});
        tapProduct(*mall, GameProduct::typeCrystal);
        runUntilIdle();
        app->advance(400);
        auto boxes = popups<PopMsgView>();
        ASSERT_FALSE(boxes.empty());
        // A failure shows "buyFailure" when payments are allowed and "cantMakePayments" when they
        // are not, never a result popup.
        EXPECT_EQ(boxes.back()->content(), GameBase::getLocalString(c.key));
        boxes.back()->closeWithoutAnimal();
        EXPECT_TRUE(popups<PurchaseResultPopView>().empty());
    }
    platform::Store::shared().setCanMakePayments(true);
}

}  // namespace
