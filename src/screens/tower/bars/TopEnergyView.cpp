/*
 * Builds one item counter in one of two styles, chosen once at creation. initUI lays a backdrop, a
 * centred icon and an outlined number over the frame, fills the number from GameData and
 * subscribes to user-change notifications. initEnergyUI places only the icon at its own size plus
 * a number that the owner writes through updateText. A change notification names a property;
 * indexForProperty turns that name into an item index, and the counter animates and refreshes only
 * when that index matches its tag.
 */
#include "screens/tower/bars/TopEnergyView.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"

#include <map>

namespace {
const platform::Color kNumberColor = platform::Color::rgb(230, 230, 230);
const platform::Color kNumberStroke = platform::Color::rgb(28, 28, 29);
constexpr int kNumberSize = 9;

using TowerLayout::imageSize;
}  // namespace

std::shared_ptr<TopEnergyView> TopEnergyView::initWithIndex(platform::Rect frame, int index, bool isSet)
{
    auto view = std::make_shared<TopEnergyView>(frame);
    view->_index = index;
    view->_isSet = isSet;
    if (isSet) view->initUI();
    else view->initEnergyUI();
    return view;
}

int TopEnergyView::indexForProperty(const std::string& propertyName)
{
    // Any name missing from this table, such as anything for item 7, maps to 0, and onUpdateValue
    // ignores it.
    static const std::map<std::string, int> indexes = {{"energy1", 1}, {"energy2", 2}, {"energy3", 3}, {"energy4", 4},
                                                       {"energy5", 5}, {"token", 6},   {"dust", 8},    {"soul", 9}};
    auto it = indexes.find(propertyName);
    return it == indexes.end() ? 0 : it->second;
}

std::shared_ptr<UIStrokeLabel> TopEnergyView::makeNumberLabel(platform::Rect frame)
{
    // Both styles share the same colour, size and outline, and only the frame differs.
    return CreateLable::CreateStrokeLable(frame, kNumberColor, kNumberSize, kNumberStroke, 1, "", false,
                                          platform::TextAlignment::Left);
}

void TopEnergyView::initUI()
{
    const platform::Size size = frame().size;
    imgEnergyBg = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, size});
    imgEnergyBg->setImage(ImageService::load("top_energy_bg"));
    addSubview(imgEnergyBg);

    auto icon = ImageService::load(platform::format("top_energy_%d", {_index}));
    const platform::Size iconSize = imageSize(icon);
    // Centres the icon and lifts it one point. For example, a 20×20 icon in a 28×29 counter lands
    // at (4, 3.5).
    imgEnergy = std::make_shared<platform::ImageView>(
        platform::Rect{{(size.width - iconSize.width) / 2, (size.height - iconSize.height) / 2 - 1}, iconSize});
    imgEnergy->setImage(icon);
    // The icon and the number sit inside the backdrop view, not directly on the counter.
    imgEnergyBg->addSubview(imgEnergy);

    labNumber = makeNumberLabel({{15, 1}, {30, 11}});
    imgEnergyBg->addSubview(labNumber);
    // Fills the number before subscribing, so the counter is correct even if no change ever
    // arrives.
    updateValue();
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(weak_from_this()), "NotifyUserChanaged", [this](const platform::Notification& note) { onUpdateValue(note); });
}

void TopEnergyView::initEnergyUI()
{
    auto icon = ImageService::load(platform::format("top_energy_%d", {_index}));
    imgEnergy = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, imageSize(icon)});
    imgEnergy->setImage(icon);
    addSubview(imgEnergy);
    // The cost style has no backdrop, so the number is offset against the icon's own frame.
    labNumber = makeNumberLabel({{12, -1}, {30, 11}});
    addSubview(labNumber);
}

void TopEnergyView::updateValue()
{
    // Reads the player's value fresh on every call, for whichever item _index names.
    labNumber->setText(platform::format("%d", {GameData::shareInstance()->getEnergy(_index)}));
}

void TopEnergyView::onUpdateValue(const platform::Notification& notification)
{
    const auto& info = notification.userInfo;
    // Notifications without a string propertyName are dropped silently.
    if (!info.is_object() || !info.contains("propertyName") || !info["propertyName"].is_string()) return;
    const int index = indexForProperty(info["propertyName"].get<std::string>());
    // The tag decides, not the stored index: only a counter tagged 10000 + index follows its value.
    if (index == 0 || index != tag() - kTagBase) return;
    // Pulses the icon first, then rewrites the number.
    AnimationHelper::animateOnCountChanged(imgEnergy);
    updateValue();
}

void TopEnergyView::updateText(const std::string& text, bool isNeed)
{
    labNumber->setText(text);
    // Anything other than red falls back to the default light grey.
    labNumber->setTextColor(isNeed ? platform::Color::rgb(255, 0, 0) : kNumberColor);
}
