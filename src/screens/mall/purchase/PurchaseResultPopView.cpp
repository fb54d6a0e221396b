/*
 * Shows what a purchase granted as a centred row of product cells on a result panel, with one
 * button that closes it. setupWith builds everything from the product list, calling
 * shared_from_this, so it needs the popup held by a shared pointer. The registered factory feeds
 * it the grant for the catalogue's first crystal pack bought with money.
 */
#include "screens/mall/purchase/PurchaseResultPopView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/ResultPanel.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/world/market/GameMarket.h"
#include "model/world/market/GameProduct.h"
#include "model/world/market/PurchaseResult.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

POPUP_CLASS_REGISTER_WITH(PurchaseResultPopView, [] {
    // What buying the catalogue's first crystal pack grants: its crystals and the bonus potions.
    PurchaseResult result;
    for (const auto& product : GameMarket::shareInstance()->products())
        if (product->productType == GameProduct::typeCrystal && product->cashType == GameProduct::cashMoney) {
            result.addProduct(product->productType, product->count, product->identifier);
            // Bonus potions are a tenth of the original count, rounded down by integer division:
            // 25 gives 2.
            result.addProduct(GameProduct::typeInvinciblePotion, product->originalCount / 10, std::nullopt);
            break;
        }
    auto popup = PopViewBase::create<PurchaseResultPopView>();
    popup->setupWith(result.products);
    return popup;
});

namespace {
constexpr float kCellGap = 5;
}  // namespace

void PurchaseResultPopView::initParam()
{
    PopViewBase::initParam();
    // Only the button closes this popup.
    _isTouchClose = false;
}

void PurchaseResultPopView::setupWith(const std::vector<std::shared_ptr<GameProduct>>& products)
{
    auto cellImage = ImageService::load("market_result_item_bg");
    const auto cell = cellImage ? cellImage->size() : platform::Size{};
    const auto shown = static_cast<float>(products.size() > 3 ? 4 : products.size());
    // The row is sized for at most four cells, 5 points apart: two 60-point cells give 2 * 65 - 5
    // = 125, and an empty list gives 0 through the max.
    row_ = std::make_shared<platform::View>(platform::Rect{0, 0, std::max(0.f, shown * (cell.width + kCellGap) - kCellGap), cell.height});
    const auto countFont = UiEdition::font(14, 14, UiEdition::kTrebuchet);
    for (size_t index = 0; index < products.size(); ++index) {
        const auto& product = products[index];
        auto view = std::make_shared<platform::View>(
            platform::Rect{static_cast<float>(index) * (cell.width + kCellGap), 0, cell.width, cell.height});
        view->addSubview(std::make_shared<platform::ImageView>(cellImage));
        auto icon = std::make_shared<platform::ImageView>(
            ImageService::load(platform::format("product%d", {static_cast<int>(product ? product->productType : 0)})));
        icon->setCenter({cell.width / 2, cell.height / 2});
        view->addSubview(icon);
        const auto text = platform::format("%d", {product ? product->count : 0});
        const auto size = TextMeasure::getTextSize(text, countFont);
        // The count is right-aligned 5 points inside the cell's right edge, 4 points from its top.
        auto count = std::make_shared<platform::Label>(platform::Rect{cell.width - 5 - size.width, 4, size.width, size.height});
        count->setFont(countFont);
        count->setTextColor(platform::Color::white());
        count->setText(text);
        view->addSubview(count);
        row_->addSubview(view);
    }

    // A 192-point panel centred vertically; the row sits centred on it at y 65 and the button at y
    // 140.
    auto panel = makeResultPanel(bounds().width(), (bounds().height() - 192) / 2, 192);
    const float panelWidth = panel->bounds().width();
    row_->setFrame({(panelWidth - row_->bounds().width()) / 2, 65, row_->bounds().width(), row_->bounds().height()});
    panel->addSubview(row_);
    std::weak_ptr<PurchaseResultPopView> weak = std::static_pointer_cast<PurchaseResultPopView>(shared_from_this());
    // Centred for an 87-point width; the weak capture means a click after the popup is gone does
    // nothing.
    button_ = CreateButton::popButton({(panelWidth - 87) / 2, 140}, platform::Owner::of(weak), [weak](platform::Control& sender) {
        if (auto self = weak.lock()) self->btnCloseClick(&sender);
    }, GameBase::getLocalString("btnSureText"));
    panel->addSubview(button_);
    addSubview(panel);
}

void PurchaseResultPopView::btnCloseClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClear);
    closeWithAnimal();
}
