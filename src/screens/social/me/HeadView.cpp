/*
 * Builds one head tile of the head-selection grid and reports taps to a delegate held weakly.
 * setupWith stores the head, layers a rounded photo, a border and a top-right current-head mark,
 * and then adds at most one bottom strip. The default head gets a centred "autoset" label. A web
 * head not yet owned gets a price strip, which is kept so hideBottomView can hide it later.
 * setupWith adds fresh subviews on each call.
 */
#include "screens/social/me/HeadView.h"

#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "net/entities/BHWebHead.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Touch.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/account/HeadImageView.h"

void HeadView::setupWith(const std::shared_ptr<BHHead>& head)
{
    _head = head;
    platform::Rect tile = bounds();
    // The photo fills the whole tile and is clipped to 8-point rounded corners. AspectFill crops
    // rather than letterboxes.
    auto photo = std::make_shared<HeadImageView>(tile);
    photo->setContentMode(platform::ContentMode::AspectFill);
    photo->setCornerRadius(8);
    photo->setClipsToBounds(true);
    photo->setupWithHead(head, SocialStyle::image("head_selector_default"));
    addSubview(photo);
    auto border = std::make_shared<platform::ImageView>(tile);
    border->setImage(SocialStyle::image("head_selector_border"));
    addSubview(border);

    // The mark is pinned to the tile's top-right corner at its own size. It is shown only for a
    // non-null head that reports itself as the current one.
    _imageCheck = SocialStyle::imageAt("account_head_set", {0, 0});
    _imageCheck->setFrame({tile.width() - _imageCheck->bounds().size.width, 0, _imageCheck->bounds().size.width,
                           _imageCheck->bounds().size.height});
    _imageCheck->setHidden(!head || !head->isCurrentHead());
    addSubview(_imageCheck);

    // Identity is compared by pointer with the shared default head, so only that exact object gets
    // the autoset strip.
    if (head && head == BHHead::defaultHead()) {
        auto strip = SocialStyle::imageAt("account_head_bottom", {0, 0});
        platform::Size size = strip->bounds().size;
        strip->setFrame({(tile.width() - size.width) / 2, tile.height() - size.height, size.width, size.height});
        addSubview(strip);
        auto label = std::make_shared<platform::Label>(strip->frame());
        label->setTextColor(platform::Color::white());
        label->setTextAlignment(platform::TextAlignment::Center);
        label->setFont(UiEdition::font(11));
        label->setText(SocialStyle::text("autosetHead"));
        addSubview(label);
    } else if (auto webHead = std::dynamic_pointer_cast<BHWebHead>(head); webHead && !webHead->own) {
        addPriceStrip(webHead->price);
    }
}

void HeadView::addPriceStrip(int32_t price)
{
    auto stripImage = SocialStyle::image("account_head_bottom");
    // If the strip image is missing, the height is 0 and the strip, icon and label collapse onto
    // the tile's bottom edge.
    float stripHeight = stripImage ? stripImage->size().height : 0;
    platform::Rect tile = bounds();
    _bottomView = std::make_shared<platform::View>(platform::Rect{0, tile.height() - stripHeight, tile.width(), stripHeight});
    auto strip = std::make_shared<platform::ImageView>(_bottomView->bounds());
    strip->setImage(stripImage);
    _bottomView->addSubview(strip);
    auto icon = SocialStyle::imageAt("crystal_element_icon", {0, 0});
    platform::Size iconSize = icon->bounds().size;
    // The crystal icon sits at the strip's left, with its bottom aligned to the strip's bottom.
    icon->setFrame({0, stripHeight - iconSize.height, iconSize.width, iconSize.height});
    _bottomView->addSubview(icon);
    std::string text = platform::format("x%d", {price});
    platform::Font font = UiEdition::font(11, 11, UiEdition::kTrebuchet);
    platform::Size textSize = TextMeasure::getTextSize(text, font);
    // The label is sized to the measured text, starts right after the icon, and is centred
    // vertically in the strip. A price of 30 reads "x30".
    auto label = std::make_shared<platform::Label>(
        platform::Rect{iconSize.width, (stripHeight - textSize.height) / 2, textSize.width, textSize.height});
    label->setFont(font);
    label->setTextColor(platform::Color::white());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setText(text);
    _bottomView->addSubview(label);
    // The strip is kept in _bottomView so hideBottomView can hide it after the head is bought.
    addSubview(_bottomView);
}

void HeadView::hideBottomView()
{
    // Does nothing when no price strip was ever built.
    if (_bottomView) _bottomView->setHidden(true);
}

void HeadView::setIsChecked(bool checked)
{
    if (_imageCheck) _imageCheck->setHidden(!checked);
}

void HeadView::touchesEnded(const platform::TouchSet& touches, const platform::Event&)
{
    if (touches.empty()) return;
    // Only the first touch counts, and a lift outside the tile's bounds is ignored, so a drag off
    // the tile does not select it.
    if (!bounds().contains(touches.front()->locationInView(this))) return;
    SocialStyle::playClick();
    // The delegate is weak, so once its owner is gone a tap only plays the click.
    if (auto delegate = _delegate.lock()) delegate->onChecked(*this);
}
