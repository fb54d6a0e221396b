/*
 * Lays out and fills one cell of the mall's grid. The constructor builds every subview once, on
 * phones only. setupWithProduct then places and fills them for a product, and a reused cell may
 * run it again, so each step first resets what an earlier product left behind. The price button is
 * one of two buttons, made when first needed and kept, chosen by the product's cash type. A touch
 * shrinks the cell and lets it spring back, and only a touch that ends (not one that is cancelled)
 * tells the delegate.
 */
#include "screens/mall/market/ProductView.h"

#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/market/MallIconSize.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BHTimeSpan.h"
#include "model/GameBase.h"
#include "model/world/market/GameProduct.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"

#include <cmath>

namespace {
const platform::Color kCountColor = platform::Color::rgb(107, 55, 24);
// The bonus text's place and width on a ribbon of the picture's own width.
constexpr float kCutoffTextX = 3;
constexpr float kCutoffTextWidth = 50;

platform::Font countFont() { return UiEdition::font(12, 12, UiEdition::kTrebuchet); }

// The leading space keeps a gap after the icon; a count of 3 reads " x3".
std::string countText(int32_t count) { return platform::format(" x%d", {count}); }

// Only a PopButton takes a title here; for any other button the dynamic_cast fails and nothing
// changes.
void setPriceTitle(platform::Button& button, const std::string& text)
{
    if (auto* pop = dynamic_cast<PopButton*>(&button)) pop->setButtonText(text);
}
}  // namespace

ProductView::ProductView(platform::Rect frame) : platform::CollectionViewCell(frame)
{
    // The tablet build makes nothing: the mall builds no grid there.
    if (!platform::Device::current().isTablet()) buildWithProduct();
}

void ProductView::buildWithProduct()
{
    _backgroundView = std::make_shared<platform::ImageView>(ImageService::load("product_bg"));
    addSubview(_backgroundView);
    // The card's width comes from the background picture, and the title, icon and ribbon are all
    // laid out against it.
    const float width = _backgroundView->bounds().width();

    _lblTitle = std::make_shared<UIStrokeLabel>(platform::Rect{7, 8, width - 14, 20});
    _lblTitle->setTextAlignment(platform::TextAlignment::Center);
    _lblTitle->setTextColor(platform::Color::white());
    _lblTitle->setStrokeColor(platform::Color::rgb(71, 60, 48), 3);
    addSubview(_lblTitle);

    _icon = std::make_shared<platform::ImageView>();
    addSubview(_icon);

    // The count and the struck base count share font and colour; their frames are set for each
    // product.
    for (auto* label : {&_lblCount, &_lblOriginalCount}) {
        *label = std::make_shared<platform::Label>();
        (*label)->setTextAlignment(platform::TextAlignment::Left);
        (*label)->setFont(countFont());
        (*label)->setTextColor(kCountColor);
        addSubview(*label);
    }

    _imgCutoff = ImageService::load("product_cutoff_bg");
    // With no ribbon picture the size is zero, and the bonus label below takes its height from it.
    const auto ribbonSize = _imgCutoff ? _imgCutoff->size() : platform::Size{};
    _cutoffBackground = std::make_shared<platform::ImageView>(platform::Rect{0, 64, ribbonSize.width, ribbonSize.height});
    _cutoffBackground->setImage(_imgCutoff);
    addSubview(_cutoffBackground);
    _lblCutoff = std::make_shared<platform::Label>(platform::Rect{kCutoffTextX, 0, kCutoffTextWidth, ribbonSize.height - 2});
    _lblCutoff->setTextAlignment(platform::TextAlignment::Left);
    _lblCutoff->setFont(UiEdition::font(10, 10, UiEdition::kTrebuchet));
    _lblCutoff->setTextColor(platform::Color::white());
    // Slanted like italic type: the top leans right.
    const float shear = std::tan(-12.0f * 3.14159265f / 180.0f);
    _lblCutoff->setTransform(platform::AffineTransform{1, 0, shear, 1, 0, 0});
    _cutoffBackground->addSubview(_lblCutoff);
}

void ProductView::setupWithProduct(const std::shared_ptr<GameProduct>& product)
{
    _product = product;
    // The product is stored even when nothing was built (tablet), so product() still returns it;
    // nothing else runs then, including the price button.
    if (!_backgroundView || !product) return;
    const float width = _backgroundView->bounds().width();

    const float preferred = UiEdition::isEnVersion() ? 13 : 15;
    // The title's font size comes from the name, the label's width and a preferred size of 13 in
    // the English edition or 15 otherwise.
    const float size = TextMeasure::getSimpleFontFixSize(product->productName, _lblTitle->bounds().width(), preferred);
    _lblTitle->setFont(UiEdition::font(size, size - 1));
    _lblTitle->setText(product->productName);

    auto image = ImageService::load(platform::format("product%d", {static_cast<int>(product->productType)}));
    _icon->setImage(image);
    const auto iconSize = mallIconSize(image);
    // A count of zero or less gives empty text, which adds no width to the centring below.
    const std::string count = product->count > 0 ? countText(product->count) : std::string();
    const float textWidth = TextMeasure::getTextSize(count, countFont()).width;
    // The icon and count are centred together, with the count overlapping the icon by 5: a 40-wide
    // icon and 20-wide text give a total of 55, and on a 100-wide card the icon starts at 22.5.
    const float total = textWidth + iconSize.width - 5;
    // Element products sit 6 lower, at 34 rather than 28.
    const bool element = product->productType >= GameProduct::typeFirstElement && product->productType <= GameProduct::typeLastElement;
    _icon->setFrame({(width - total) / 2, element ? 34.f : 28.f, iconSize.width, iconSize.height});

    // Each label is hidden first so a reused cell shows nothing left over from its earlier
    // product.
    _lblCount->setHidden(true);
    if (product->count >= 1) {
        _lblCount->setHidden(false);
        // Starts 5 left of the icon's right edge, the same overlap used for the centring total.
        _lblCount->setFrame({_icon->frame().maxX() - 5, 50, 100, 15});
        _lblCount->setText(count);
    }
    _lblOriginalCount->setHidden(true);
    _lblOriginalCount->setStrikethrough(false);
    // The struck base count shows only when a bonus raised the count, 15 above it at the count
    // label's x.
    if (product->originalCount < product->count) {
        _lblOriginalCount->setHidden(false);
        _lblOriginalCount->setText(countText(product->originalCount));
        _lblOriginalCount->setStrikethrough(true);
        _lblOriginalCount->setFrame({_lblCount->frame().x(), 35, 100, 15});
    }

    const auto ribbonSize = _imgCutoff ? _imgCutoff->size() : platform::Size{};
    // The ribbon goes back to the picture's width each time before it grows for this product's
    // text.
    setRibbonWidth(ribbonSize.width);
    _cutoffBackground->setHidden(true);
    if (product->cutOffDesc) {
        _cutoffBackground->setHidden(false);
        const float needed = TextMeasure::getTextSize(*product->cutOffDesc, _lblCutoff->font()).width + 10;
        // Widens past the picture only when the text plus 10 needs it: a 60-wide text on a 55-wide
        // ribbon gives 70.
        if (needed > ribbonSize.width) setRibbonWidth(needed);
        _lblCutoff->setText(*product->cutOffDesc);
    }
    showPriceButton();
}

void ProductView::setRibbonWidth(float width)
{
    const platform::Rect ribbon = _cutoffBackground->frame();
    _cutoffBackground->setFrame({ribbon.x(), ribbon.y(), width, ribbon.height()});
    // The bonus text widens with its ribbon, keeping the picture's margins, so it is never cut.
    // (Set through bounds and centre: the label is slanted, so its frame is not its own rectangle.)
    const float imageWidth = _imgCutoff ? _imgCutoff->size().width : 0;
    // A 55-wide picture widened to 70 gives a text width of 50 + 15 = 65, centred at 3 + 32.5 =
    // 35.5.
    const float textWidth = kCutoffTextWidth + width - imageWidth;
    const platform::Size text{textWidth, _lblCutoff->bounds().height()};
    _lblCutoff->setBounds({{0, 0}, text});
    _lblCutoff->setCenter({kCutoffTextX + textWidth / 2, text.height / 2});
}

void ProductView::showPriceButton()
{
    const bool money = _product->cashType == GameProduct::cashMoney;
    // Both buttons start with placeholder titles and take no touches, so taps reach the cell. The
    // one that matches is reused for later products and the other is hidden.
    if (money) {
        if (_button2) _button2->setHidden(true);
        if (!_button1) {
            _button1 = CreateButton::popEngButton({8, 83}, {}, {}, "10");
            _button1->setUserInteractionEnabled(false);
            addSubview(_button1);
        }
        _btnBuy = _button1;
    } else {
        if (_button1) _button1->setHidden(true);
        if (!_button2) {
            _button2 = CreateButton::popButtonTaregtActionTitleIcon({8, 83}, {}, {}, "100", "crystal_element_icon");
            _button2->setUserInteractionEnabled(false);
            addSubview(_button2);
        }
        _btnBuy = _button2;
    }
    _btnBuy->setHidden(false);
    // Whichever button is chosen, its title is replaced with the product's local price.
    setPriceTitle(*_btnBuy, _product->getLocalPriceDisplay());
}

void ProductView::updateLeft(double seconds)
{
    if (!_btnBuy) return;
    // At zero or less, the button shows the localised "mixLabel" string instead of a time.
    setPriceTitle(*_btnBuy, seconds <= 0 ? GameBase::getLocalString("mixLabel") : BHTimeSpan::fromInterval(seconds)->toString());
}

void ProductView::touchesBegan(const platform::TouchSet&, const platform::Event&)
{
    // Shrinks to 90% under the finger; springBack undoes this.
    platform::View::animate(0.1, [&] { setTransform(platform::AffineTransform::scale(0.9f, 0.9f)); });
}

void ProductView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    // The base handler runs first, then the cell springs back and, because the touch ended,
    // reports a click.
    platform::CollectionViewCell::touchesEnded(touches, event);
    springBack(true);
}

void ProductView::touchesCancelled(const platform::TouchSet& touches, const platform::Event& event)
{
    platform::CollectionViewCell::touchesCancelled(touches, event);
    // A cancelled touch springs back without reporting anything.
    springBack(false);
}

void ProductView::springBack(bool tap)
{
    platform::View::animate(0.2, [&] { setTransform(platform::AffineTransform::identity()); });
    if (!tap) return;
    // The delegate is held weakly; if the mall is gone, no click is reported.
    if (auto listener = delegate()) listener->onClick(this);
}
