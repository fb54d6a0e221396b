#pragma once

#include "screens/mall/market/ProductView.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "BaseFunction/BaseView/waiting/ProgressIndicatorView.h"
#include "model/world/market/GameMarketDelegate.h"
#include "platform/ui/CollectionView.h"

#include <memory>

class GameProduct;
class OwnItemControl;

// Screen 5, the mall: the market's catalogue as a grid of product cells under the strip of owned
// consumables. Crystal goods are confirmed with their cost and bought through the market; crystal
// packs go to the store under a progress indicator, and a completed purchase lays its result, the
// purchase track and the first-purchase gift over the screen. On coming on screen it reminds the
// player of the first-purchase offer or the next ladder step, at most once in 25 hours.
class MallController : public CommonBaseController,
                       public ProductViewDelegate,
                       public GameMarketDelegate,
                       public InfoViewDelegate,
                       public platform::CollectionViewDataSource,
                       public platform::CollectionViewDelegate {
public:
    void initUI() override;
    void buildView();
    void buildView_iPad() {}
    void viewWillAppear(bool animated) override;
    bool isShowSettingView() override { return false; }

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& view, platform::IndexPath indexPath) override;
    std::optional<platform::Size> sizeForItem(platform::CollectionView&, platform::IndexPath) override;

    void onClick(ProductView* view) override;
    void onPurchaseWithResult(const std::shared_ptr<PurchaseResult>& result) override;
    void onInfoViewClosed() override;
    void progressIndicatorWasHidden(ProgressIndicatorView& indicator);
    void onPurchaseCompleted(const platform::Notification& notification);
    void onPurchaseFailed(const platform::Notification& notification);

    void alertNoEnoughCrystal();
    void buttonInfoClick(platform::View* sender);
    ProductView* getMixView(int64_t productType);

    const std::shared_ptr<platform::CollectionView>& grid() const { return scrollView; }
    const std::shared_ptr<OwnItemControl>& ownItems() const { return ownItems_; }
    const std::shared_ptr<ProgressIndicatorView>& waitingControl() const { return _waitingControl; }

private:
    void confirm(const std::shared_ptr<GameProduct>& product, const std::string& text);
    void buyWithCrystals(const std::shared_ptr<GameProduct>& product);
    void buyFromStore(const std::shared_ptr<GameProduct>& product);
    void remindPurchase();
    void hideWaiting();

    std::shared_ptr<platform::CollectionView> scrollView;
    std::shared_ptr<OwnItemControl> ownItems_;
    std::shared_ptr<ProgressIndicatorView> _waitingControl;
};
