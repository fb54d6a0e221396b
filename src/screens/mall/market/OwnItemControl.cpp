/*
 * Shows the player's owned consumables as a strip of icons with counts and keeps the counts
 * current. Every setup overload fills in false for the flags it lacks and ends in the seven-flag
 * one, which copies the tag list, builds the phone or tablet layout and subscribes to user-change
 * notifications. An item's position in the tag list gives the tags of its icon and count label,
 * and onUpdateValue finds them again by the notified property name to rewrite the count and
 * animate the icon. Removing the strip from its parent drops its observers.
 */
#include "screens/mall/market/OwnItemControl.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/market/MallIconSize.h"
#include "screens/mall/market/ProductInfoPopView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace {
// Translucent black, with 178/255 opacity, drawn behind the icons.
const platform::Color kBand = platform::Color::black(178.0f / 255.0f);

// The counter of the player record named by a strip tag.
int32_t counterValue(const std::string& name)
{
    // Maps a tag name to the matching GameData getter; an unknown name counts as 0.
    auto data = GameData::shareInstance();
    if (name == "potion") return data->getPotion();
    if (name == "potion1") return data->getPotion1();
    if (name == "potion2") return data->getPotion2();
    if (name == "potion3") return data->getPotion3();
    if (name == "soul") return data->getSoul();
    if (name == "endlessKey") return data->getEndlessKey();
    return 0;
}
}  // namespace

const std::vector<std::string>& OwnItemControl::tags()
{
    // The order fixes each item's tag offset, so potion is 0, soul is 4 and endlessKey is 5; the
    // list is built once, on first use.
    static const std::vector<std::string> names = {"potion", "potion1", "potion2", "potion3", "soul", "endlessKey"};
    return names;
}

void OwnItemControl::setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool infoIconVisible)
{
    // Each shorter overload passes false for the flags it lacks, so the four-flag form hides the
    // fourth potion, the soul and the key.
    setup(potionVisible, potion2Visible, potion3Visible, false, infoIconVisible);
}

void OwnItemControl::setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool infoIconVisible)
{
    setup(potionVisible, potion2Visible, potion3Visible, potion4Visible, false, infoIconVisible);
}

void OwnItemControl::setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool soulVisible,
                           bool infoIconVisible)
{
    setup(potionVisible, potion2Visible, potion3Visible, potion4Visible, soulVisible, false, infoIconVisible);
}

void OwnItemControl::setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool soulVisible,
                           bool keyVisible, bool infoIconVisible)
{
    // Copied before building, because createIconView and onUpdateValue look positions up in _tags.
    _tags = tags();
    // The tablet layout takes only the first three potion flags and the info flag, so the fourth
    // potion, soul and key never show there.
    if (platform::Device::current().isTablet()) buildView_iPad(potionVisible, potion2Visible, potion3Visible, infoIconVisible);
    else buildView(potionVisible, potion2Visible, potion3Visible, potion4Visible, soulVisible, keyVisible, infoIconVisible);
    std::weak_ptr<OwnItemControl> weak = std::static_pointer_cast<OwnItemControl>(shared_from_this());
    // The handler holds a weak pointer, so it does nothing once the strip is destroyed.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak), "NotifyUserChanaged",
                                                              [weak](const platform::Notification& notification) {
                                                                  if (auto self = weak.lock()) self->onUpdateValue(notification);
                                                              });
}

std::shared_ptr<platform::View> OwnItemControl::infoButton(platform::Point point)
{
    std::weak_ptr<OwnItemControl> weak = std::static_pointer_cast<OwnItemControl>(shared_from_this());
    return CreateButton::imgButton(point, platform::Owner::of(weak), [weak](platform::Control& sender) {
        if (auto self = weak.lock()) self->buttonInfoClick(&sender);
    }, "product_info", {}, {});
}

void OwnItemControl::buildView(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool soulVisible,
                               bool keyVisible, bool infoIconVisible)
{
    const float width = platform::Screen::size().width;
    // The container takes its height from the strip's own bounds, so the frame must be set before
    // setup.
    auto container = std::make_shared<platform::View>(platform::Rect{0, 0, width, bounds().height()});
    auto band = std::make_shared<platform::View>(platform::Rect{0, 5, width, 32});
    band->setBackgroundColor(kBand);
    container->addSubview(band);

    struct Item {
        bool visible;
        const char* image;
        const char* property;
    };
    // This order, not the tag order, sets the left-to-right layout, so the soul comes first even
    // though its tag offset is 4.
    const Item items[] = {{soulVisible, "product15", "soul"},      {potionVisible, "product2", "potion"},
                          {potion2Visible, "product6", "potion2"}, {potion3Visible, "product5", "potion1"},
                          {potion4Visible, "product13", "potion3"}, {keyVisible, "endless_key", "endlessKey"}};
    // Each visible item advances x by its width plus 10; with 36-wide icons, items start at 5, 51
    // and 97.
    float x = 5;
    for (const auto& item : items) {
        if (!item.visible) continue;
        auto view = createIconView(x, item.image, item.property);
        container->addSubview(view);
        // An invincibility potion shows only once owned; its place stays.
        if (std::string(item.property) == "potion3" && GameData::shareInstance()->getPotion3() < 1) view->setHidden(true);
        x += view->bounds().width() + 10;
    }
    // The info button sits at a fixed x of 280, whatever items came before it.
    if (infoIconVisible) container->addSubview(infoButton({280, 6}));
    addSubview(container);
}

std::shared_ptr<platform::View> OwnItemControl::createIconView(float x, const std::string& imageKey, const std::string& propertyName)
{
    // A name missing from the list gives the list size, 6, as its offset.
    const auto position = static_cast<int>(std::find(_tags.begin(), _tags.end(), propertyName) - _tags.begin());
    auto image = ImageService::load(imageKey);
    // A large picture is shrunk to fit 36 points; a missing picture gives a zero size and an empty
    // view.
    const auto size = mallIconSize(image);
    auto view = std::make_shared<platform::View>(platform::Rect{x, 0, size.width, size.height});
    auto icon = std::make_shared<platform::ImageView>(platform::Rect{0, 0, size.width, size.height});
    icon->setImage(image);
    // Icon and count share the offset, so onUpdateValue finds both again with kIconTag and
    // kCountTag plus the position.
    icon->setTag(kIconTag + position);
    view->addSubview(icon);
    auto count = std::make_shared<UIStrokeLabel>(platform::Rect{0, 4, size.width, 14});
    count->setTextColor(platform::Color::white());
    count->setStrokeColor(platform::Color::black(), 1);
    count->setFont(UiEdition::font(14, 14, UiEdition::kTrebuchet));
    count->setTextAlignment(platform::TextAlignment::Right);
    // The starting count is read here; later changes arrive through onUpdateValue.
    count->setText(std::to_string(counterValue(propertyName)));
    count->setTag(kCountTag + position);
    view->addSubview(count);
    return view;
}

void OwnItemControl::buildView_iPad(bool potionVisible, bool potion2Visible, bool potion3Visible, bool infoIconVisible)
{
    const float width = platform::Screen::size().width;
    const float height = bounds().height();
    auto container = std::make_shared<platform::View>(platform::Rect{0, 0, width, height});
    auto band = std::make_shared<platform::View>(platform::Rect{0, 10, width, height - 12});
    band->setBackgroundColor(kBand);
    container->addSubview(band);
    const auto caption = GameBase::getLocalString("ownLabel");
    // The caption's measured width sets where the potions start: a 60-wide caption puts the first
    // icon at 10 + 60 + 15 = 85.
    const float captionWidth = TextMeasure::getTextSize(caption, UiEdition::font(22)).width;
    container->addSubview(CreateLable::CreateSimpleLable({10, 19, captionWidth, 32}, platform::Color::white(), 22, caption, false,
                                                          platform::TextAlignment::Left));
    _baseLeft = 10 + captionWidth + 15;
    auto data = GameData::shareInstance();
    struct Potion {
        bool visible;
        const char* image;
        int32_t count;
    };
    float x = _baseLeft;
    for (const auto& potion : {Potion{potionVisible, "product2", data->getPotion()}, Potion{potion2Visible, "product6", data->getPotion2()},
                               Potion{potion3Visible, "product5", data->getPotion1()}}) {
        if (!potion.visible) continue;
        // Tablet icons keep the picture's own size, with the count shown beside them as "x"
        // followed by the number.
        auto icon = std::make_shared<platform::ImageView>(ImageService::load(potion.image));
        const auto iconSize = icon->bounds().size;
        icon->setFrame({x, 0, iconSize.width, iconSize.height});
        container->addSubview(icon);
        const auto text = platform::format("x%d", {potion.count});
        const auto font = UiEdition::font(24, 24, UiEdition::kTrebuchet);
        const auto textSize = TextMeasure::getTextSize(text, font);
        auto label = std::make_shared<UIStrokeLabel>(
            platform::Rect{icon->frame().maxX() + 5, (height - textSize.height) / 2 + 10, textSize.width, textSize.height});
        label->setFont(font);
        label->setText(text);
        label->setStrokeColor(platform::Color::black(), 1);
        container->addSubview(label);
        // The next potion starts 15 points after this label's right edge.
        x = label->frame().maxX() + 15;
    }
    if (infoIconVisible) {
        auto button = infoButton({0, 0});
        const auto size = button->bounds().size;
        // The button is placed 20 from the right edge, centred vertically and 6 lower.
        button->setFrame({width - 20 - size.width, (height - size.height) / 2 + 6, size.width, size.height});
        container->addSubview(button);
    }
    addSubview(container);
}

void OwnItemControl::buttonInfoClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    ProductInfoPopView::create()->showView();
}

void OwnItemControl::onUpdateValue(const platform::Notification& notification)
{
    // A notification without an object payload or a propertyName key gives an empty name and is
    // ignored.
    const auto name = notification.userInfo.is_object() ? notification.userInfo.value("propertyName", std::string()) : std::string();
    const auto found = std::find(_tags.begin(), _tags.end(), name);
    if (name.empty() || found == _tags.end()) return;
    const int position = static_cast<int>(found - _tags.begin());
    // The count is read fresh from GameData rather than from the notification; the cast skips a
    // tag that does not hold a label.
    if (auto* count = dynamic_cast<platform::Label*>(viewWithTag(kCountTag + position))) count->setText(std::to_string(counterValue(name)));
    if (auto icon = sharedViewWithTag(kIconTag + position)) AnimationHelper::animateOnCountChanged(icon);
}

void OwnItemControl::removeFromSuperview()
{
    // Holds a strong reference so the strip lives until its observers are removed after it is
    // detached.
    auto self = shared_from_this();
    platform::View::removeFromSuperview();
    // Removes this strip's observers from the default centre, so a detached strip stops updating.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}
