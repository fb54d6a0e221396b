/*
 * Builds the level panel. A level label sits beside an experience bar, and below them are two
 * stretched plates, each with an icon and a centred number. The first plate shows GameData's token
 * and the second its chip count. A transparent button over the panel's left part sends taps to the
 * mall. updateValue rewrites all three labels at once, while onUpdateValue uses the changed
 * property's name to choose which icon to pulse before that refresh.
 */
#include "screens/tower/bars/TopLevelView.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/tower/bars/LvProcessView.h"

namespace {
const platform::Color kLevelTextColor = platform::Color::rgb(240, 230, 215);

using TowerLayout::imageSize;

// Wraps an image in an image view with the given frame.
std::shared_ptr<platform::ImageView> levelImageAt(platform::Rect frame, platform::ImagePtr image)
{
    auto view = std::make_shared<platform::ImageView>(frame);
    view->setImage(std::move(image));
    return view;
}

// A plate "top_pre_bg" stretched sideways to the width.
std::shared_ptr<platform::ImageView> plate(float x, float y, float width)
{
    auto image = ImageService::load("top_pre_bg");
    // The plate's height comes from the image, and its width is stretched to the requested value.
    // A missing image yields a plate with no image.
    return levelImageAt({x, y, width, imageSize(image).height}, image ? image->stretchable(10, 0) : nullptr);
}

std::shared_ptr<platform::ImageView> icon(float x, float y, const std::string& name)
{
    auto image = ImageService::load(name);
    // Places the icon at its own image size, so only its origin is chosen here.
    return levelImageAt({{x, y}, imageSize(image)}, image);
}
}  // namespace

std::shared_ptr<TopLevelView> TopLevelView::initWithFrame(platform::Rect frame)
{
    auto view = std::make_shared<TopLevelView>(frame);
    view->initUI();
    return view;
}

void TopLevelView::initUI()
{
    labLv = CreateLable::CreateEngLable({0, 0, 31, 10}, kLevelTextColor, 10, "", false, platform::TextAlignment::Left);
    addSubview(labLv);
    processView = LvProcessView::initWithFrame({32, 1, 60, 9});
    addSubview(processView);
    imgTokenBg = plate(17, 18, 44);
    addSubview(imgTokenBg);
    // The icon overlaps its plate's left end, sitting 4 points left and 6 points above it; the
    // chip icon does the same.
    imgIcon = icon(13, 12, "top_energy_6");
    addSubview(imgIcon);
    // Both number labels take the plate's height at y 18, so the text lines up vertically with its
    // plate.
    const float numberHeight = imgTokenBg->frame().height();
    labToken = CreateLable::CreateEngLable({32, 18, 28, numberHeight}, kLevelTextColor, 9, "", false, platform::TextAlignment::Center);
    addSubview(labToken);
    imgChipBg = plate(69, 18, 33);
    addSubview(imgChipBg);
    imgChip = icon(65, 12, "top_energy_7");
    addSubview(imgChip);
    labChip = CreateLable::CreateEngLable({79, 18, 20, numberHeight}, kLevelTextColor, 9, "", false, platform::TextAlignment::Center);
    addSubview(labChip);

    // The button's width reaches 5 points past the chip label's right edge, 79 + 20 + 5 = 104, and
    // it spans the panel's full height.
    btnAdd = std::make_shared<platform::Button>(platform::Rect{0, 0, labChip->frame().maxX() + 5, frame().height()});
    btnAdd->setBackgroundColor(platform::Color::clear());
    btnAdd->addTarget(platform::ControlEvent::TouchUpInside, [this](platform::Control& sender) { BtnAddClick(&sender); },
                      platform::Owner::of(weak_from_this()));
    // Added last, so it lies above every other subview and receives touches anywhere in its frame.
    addSubview(btnAdd);

    // Fills the labels before subscribing, so they show current values without waiting for a
    // change.
    updateValue();
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(weak_from_this()), "NotifyUserChanaged", [this](const platform::Notification& note) { onUpdateValue(note); });
}

void TopLevelView::updateValue()
{
    auto gameData = GameData::shareInstance();
    labLv->setText(platform::format("Lv.%d", {gameData->getLevel()}));
    labToken->setText(platform::format("%d", {gameData->getToken()}));
    labChip->setText(platform::format("%d", {gameData->getChip()}));
}

void TopLevelView::onUpdateValue(const platform::Notification& notification)
{
    const auto& info = notification.userInfo;
    if (!info.is_object() || !info.contains("propertyName") || !info["propertyName"].is_string()) return;
    const auto name = info["propertyName"].get<std::string>();
    // A level change pulses the token icon, and every other property name is ignored here.
    if (name == "token" || name == "level") {
        AnimationHelper::animateOnCountChanged(imgIcon);
        // Both branches rewrite all three labels, not only the one that changed.
        updateValue();
    } else if (name == "clip" || name == "chip") {
        AnimationHelper::animateOnCountChanged(imgChip);
        updateValue();
    }
}

void TopLevelView::BtnAddClick(platform::View*)
{
    ViewManager::shareInstance()->showView(ViewTypeMall, false);
}
