/*
 * Runs the mall screen: a grid of the market's products with a strip of owned items over it. A
 * tapped cell goes through the tutorial wrapper, then either asks for a crystal-cost confirmation
 * and buys through the market, or sends a crystal pack to the store behind a progress indicator
 * that the purchase-completed and purchase-failed notifications hide. The market calls back with a
 * purchase result, which queues the result, track and first-purchase pop-ups and reloads the grid.
 * Each appearance marks the mall tab and, outside the tutorial, offers one purchase reminder.
 */
#include "screens/mall/market/MallController.h"

#include "BaseFunction/SoundId.h"
#include "screens/mall/TutorialTap.h"
#include "screens/mall/market/OwnItemControl.h"
#include "screens/mall/market/ProductInfoPopView.h"
#include "screens/mall/purchase/FirstPurchaseView.h"
#include "screens/mall/purchase/FirstPurchasedPopView.h"
#include "screens/mall/purchase/PurchaseProgressView.h"
#include "screens/mall/purchase/PurchaseResultPopView.h"
#include "screens/mall/treasure/OpenRuneView.h"
#include "screens/mall/treasure/OpenTreasureView.h"
#include "screens/tower/bars/BottomBarView.h"

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/world/market/GameMarket.h"
#include "model/world/market/PurchaseResult.h"
#include "net/BHAccountClient.h"
#include "net/BHAppStore.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

SCREEN_CLASS_REGISTER(ViewTypeMall, MallController);

namespace {
// Height of the top bar; the grid and the owned-items strip both start below it.
constexpr int kMallBarHeight = 50;
// Without a server account the last three offers (soul) are not sold.
constexpr int kAccountOnlyOffers = 3;
}  // namespace

void MallController::initUI()
{
    CommonBaseController::initUI();
    auto market = GameMarket::shareInstance();
    // Set as the market's delegate first, so that onPurchaseWithResult receives the results of
    // purchases started here.
    market->setDelegate(std::static_pointer_cast<MallController>(shared_from_this()));
    market->refreshCutOffInfo();
    // The background goes in first, so the grid and strip added by the builders lie over it.
    view()->addSubview(std::make_shared<platform::ImageView>(ImageService::load("market_bg")));
    if (platform::Device::current().isTablet()) buildView_iPad();
    else buildView();

    // The observers capture a weak pointer so that the notification centre does not keep the
    // screen alive; a notification that arrives after the screen is gone does nothing.
    std::weak_ptr<MallController> weak = std::static_pointer_cast<MallController>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(platform::Owner::of(weak), "NotifyPurchaseFailed", [weak](const platform::Notification& notification) {
        if (auto self = weak.lock()) self->onPurchaseFailed(notification);
    });
    center.addObserver(platform::Owner::of(weak), "NotifyPurchaseCompleted", [weak](const platform::Notification& notification) {
        if (auto self = weak.lock()) self->onPurchaseCompleted(notification);
    });
}

void MallController::buildView()
{
    const auto screen = platform::Screen::size();
    platform::FlowLayout layout;
    layout.minimumInteritemSpacing = 2.5f;
    layout.minimumLineSpacing = 8;
    layout.itemSize = {100, 122};
    // The grid fills the screen below the bar; for example, a 480-high screen gives a 430-high
    // grid starting at y 50.
    scrollView = std::make_shared<platform::CollectionView>(platform::Rect{0, kMallBarHeight, screen.width, screen.height - kMallBarHeight}, layout);
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    auto self = std::static_pointer_cast<MallController>(shared_from_this());
    scrollView->dataSource = self;
    scrollView->setDelegate(self);
    const bool modern = platform::Device::current().systemVersion() >= 7.0f;
    scrollView->setContentInset({50, modern ? 2.f : 0.f, 60, modern ? 5.f : 0.f});
    scrollView->registerCell(ProductView::kIdentifier, [] { return std::make_shared<ProductView>(); });
    view()->addSubview(scrollView);

    // Added after the grid at the same y, so the strip sits on top of the grid's upper edge.
    ownItems_ = std::make_shared<OwnItemControl>(platform::Rect{0, kMallBarHeight, screen.width, 44});
    // Six arguments pick the overload that shows all four potions, the soul and the info button,
    // and leaves out the endless key.
    ownItems_->setup(true, true, true, true, true, true);
    view()->addSubview(ownItems_);
}

// Hides the last three products when the account client has no current user; for example, 12
// products show 9, and fewer than three give 0 rather than a negative count.
int MallController::numberOfItems(platform::CollectionView&, int)
{
    const int count = static_cast<int>(GameMarket::shareInstance()->products().size());
    return BHAccountClient::shareInstance()->me() ? count : std::max(0, count - kAccountOnlyOffers);
}

std::shared_ptr<platform::CollectionViewCell> MallController::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto cell = std::static_pointer_cast<ProductView>(view.dequeueReusableCell(ProductView::kIdentifier, indexPath));
    const auto& products = GameMarket::shareInstance()->products();
    // Guards the index against the product list; an out-of-range cell is returned without new
    // setup.
    if (indexPath.item >= 0 && static_cast<size_t>(indexPath.item) < products.size())
        cell->setupWithProduct(products[static_cast<size_t>(indexPath.item)]);
    cell->setDelegate(std::static_pointer_cast<MallController>(shared_from_this()));
    return cell;
}

std::optional<platform::Size> MallController::sizeForItem(platform::CollectionView&, platform::IndexPath)
{
    return platform::Size{100, 122};
}

void MallController::viewWillAppear(bool animated)
{
    CommonBaseController::viewWillAppear(animated);
    if (auto bar = BottomBarView::shared()) bar->setSelectIndex(BottomBarView::TabMall, false, false);
    const bool tutorial = GameData::shareInstance()->isNewer != 0;
    // While the tutorial runs, the grid cannot scroll and no reminder is shown; onInfoViewClosed
    // turns scrolling back on.
    if (scrollView) scrollView->setScrollEnabled(!tutorial);
    if (tutorial) return;
    remindPurchase();
}

void MallController::remindPurchase()
{
    auto market = GameMarket::shareInstance();
    // The flag is set at the end on both branches, even when no ladder step qualified, so the
    // reminder is offered once.
    if (market->hasReminded()) return;
    if (market->isFirstPurchase()) {
        PopViewBase::create<FirstPurchaseView>()->shedule();
    } else {
        const auto& steps = market->purchaseProgresses();
        // Skips steps whose hasReward() is true and opens the track at the first other step; for
        // example, with the first two true it begins at index 2, with the current accumulation as
        // both start and end total.
        for (size_t index = 0; index < steps.size(); ++index) {
            if (steps[index]->hasReward()) continue;
            const int32_t total = GameData::shareInstance()->getAccumulation2();
            auto track = PopViewBase::create<PurchaseProgressView>();
            track->setupWithBeginIndex(static_cast<int32_t>(index), total, total);
            track->showView();
            break;
        }
    }
    market->setHasReminded(true);
}

void MallController::onClick(ProductView* cell)
{
    // Ignores taps on cells that were never given a product.
    if (!cell || !cell->product()) return;
    auto product = cell->product();
    // The lambda captures by reference; tutorialTap runs it before returning, so product and this
    // stay valid.
    tutorialTap(shared_from_this(), [&] {
        SoundEngine::shareInstance()->playSound(SoundId::kClick);
        const int64_t type = product->productType;
        // The potion text is built for every crystal-priced product, but only treasure, rune
        // treasure, the potion kinds, the element range and soul get a confirmation; any other
        // type gets only the click sound.
        if (product->cashType == GameProduct::cashCrystal) {
            const std::string counted = GameMarket::getProductName(type, product->count);
            const std::string potionText = platform::format(GameBase::getLocalString("buyPotionConfirm"), {product->count, counted});
            if (type == GameProduct::typeTreasure || type == GameProduct::typeRuneTreasure)
                confirm(product, platform::format(GameBase::getLocalString("buyItemConfirm"), {product->productName}));
            else if (type == GameProduct::typePotion || type == GameProduct::typeRebornPotion || type == GameProduct::typeGroupHealPotion ||
                     (type >= GameProduct::typeFirstElement && type <= GameProduct::typeLastElement) || type == GameProduct::typeSoul)
                confirm(product, potionText);
        } else if (type == GameProduct::typeCrystal) {
            // A product not priced in crystals reaches the store only when it is a crystal pack.
            buyFromStore(product);
        }
    });
}

void MallController::confirm(const std::shared_ptr<GameProduct>& product, const std::string& text)
{
    std::weak_ptr<MallController> weak = std::static_pointer_cast<MallController>(shared_from_this());
    // Only the sure answer buys; if the screen is gone, the weak pointer fails to lock and the
    // answer is ignored.
    PopMsgView::initCostCrystalPop(text, static_cast<int>(product->price))->showView([weak, product](int answer) {
        auto self = weak.lock();
        if (self && answer == PopMsgView::kAnswerSure) self->buyWithCrystals(product);
    });
}

void MallController::buyWithCrystals(const std::shared_ptr<GameProduct>& product)
{
    auto market = GameMarket::shareInstance();
    const int64_t type = product->productType;
    // Each market call returns empty or false when nothing is bought, and that is reported as too
    // few crystals; a type outside the listed ones also reaches the alert.
    bool bought = false;
    if (type == GameProduct::typeTreasure) {
        if (auto cards = market->buyTreasure(product)) {
            auto popup = PopViewBase::create<OpenTreasureView>();
            // Only the treasure pop-up gets this screen as delegate; the rune pop-up is shown
            // without one.
            popup->setDelegate(std::static_pointer_cast<MallController>(shared_from_this()));
            popup->setup(false, *cards, product);
            popup->showView();
            bought = true;
        }
    } else if (type == GameProduct::typeRuneTreasure) {
        if (auto runes = market->buyRuneTreasure(product)) {
            auto popup = PopViewBase::create<OpenRuneView>();
            popup->setup(*runes, product);
            popup->showView();
            bought = true;
        }
    } else if (type == GameProduct::typePotion || type == GameProduct::typeRebornPotion || type == GameProduct::typeGroupHealPotion) {
        bought = market->buyPotion(product);
    } else if (type >= GameProduct::typeFirstElement && type <= GameProduct::typeLastElement) {
        bought = market->buyElement(product);
    } else if (type == GameProduct::typeSoul) {
        bought = market->buySoul(product);
    }
    if (!bought) alertNoEnoughCrystal();
}

void MallController::buyFromStore(const std::shared_ptr<GameProduct>& product)
{
    // A zero or negative price skips the indicator but still calls the store.
    if (product->price > 0) {
        auto host = ViewManager::shareInstance()->NavigationController()->view();
        std::weak_ptr<MallController> weak = std::static_pointer_cast<MallController>(shared_from_this());
        // The indicator covers the navigation controller's view; once hidden, it is removed
        // through this screen, or removes itself if the screen is gone.
        _waitingControl = ProgressIndicatorView::showOver(*host, [weak](ProgressIndicatorView& indicator) {
            if (auto self = weak.lock()) self->progressIndicatorWasHidden(indicator);
            else ProgressIndicatorView::removeWhenHidden(indicator);
        });
        _waitingControl->show(true);
    }
    // The outcome comes back later through onPurchaseWithResult and the purchase notifications.
    GameMarket::shareInstance()->buyCrystal(product);
}

void MallController::onPurchaseWithResult(const std::shared_ptr<PurchaseResult>& result)
{
    if (!result) return;
    auto resultPopup = PopViewBase::create<PurchaseResultPopView>();
    resultPopup->setupWith(result->products);
    resultPopup->shedule();
    // A negative index skips the track; otherwise the track starts from the total before this
    // purchase, so a total of 500 after buying 100 crystals runs from 400 to 500.
    if (result->purchaseIndex >= 0) {
        const int32_t total = GameData::shareInstance()->getAccumulation2();
        auto track = PopViewBase::create<PurchaseProgressView>();
        track->setupWithBeginIndex(result->purchaseIndex, total - result->crystalCount(), total);
        track->shedule();
    }
    if (result->isFirstPurchase) PopViewBase::create<FirstPurchasedPopView>()->shedule();
    if (scrollView) scrollView->reloadData();
}

void MallController::hideWaiting()
{
    // Hides with animation; the pointer is cleared later in progressIndicatorWasHidden, not here.
    if (_waitingControl) _waitingControl->hide(true);
}

void MallController::onPurchaseCompleted(const platform::Notification&)
{
    hideWaiting();
}

void MallController::onPurchaseFailed(const platform::Notification&)
{
    hideWaiting();
    const bool allowed = BHAppStore::shareInstance()->canMakePayments();
    // The text depends on whether the store allows payments at all: buyFailure if it does,
    // cantMakePayments if not.
    PopMsgView::initWithSure(GameBase::getLocalString(allowed ? "buyFailure" : "cantMakePayments"))->showView();
}

void MallController::progressIndicatorWasHidden(ProgressIndicatorView& indicator)
{
    indicator.removeFromSuperview();
    // Clears the pointer only if it still names this indicator, so an older indicator finishing
    // late does not clear a newer one.
    if (_waitingControl.get() == &indicator) _waitingControl.reset();
}

void MallController::onInfoViewClosed()
{
    // Restores the scrolling that viewWillAppear turned off during the tutorial.
    if (scrollView && !scrollView->isScrollEnabled()) scrollView->setScrollEnabled(true);
}

void MallController::alertNoEnoughCrystal()
{
    PopMsgView::initWithSure(GameBase::getLocalString("crystalNotEnough"))->showView();
}

void MallController::buttonInfoClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    ProductInfoPopView::create()->showView();
}

ProductView* MallController::getMixView(int64_t productType)
{
    if (!scrollView) return nullptr;
    // Looks only among cells now on screen; a matching product scrolled out of view gives null.
    for (const auto& cell : scrollView->visibleCells()) {
        auto* product = dynamic_cast<ProductView*>(cell.get());
        if (product && product->product() && product->product()->productType == productType && product->product()->cashType == 2)
            return product;
    }
    return nullptr;
}
