/*
 * Builds the shared title and element plates. Each factory loads its picture through ImageService,
 * sizes a view from that picture's size, and layers the picture with a centred label (through
 * addTitleLabel) or a centred icon. tabletLayout is asked again on each call to pick tablet or
 * phone metrics. A picture that fails to load counts as size zero, so the views still build but
 * come out empty.
 */
#include "BaseFunction/BaseView/element/UIElementFactory.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"

using platform::Font;
using platform::ImagePtr;
using platform::Rect;
using platform::Size;

namespace {
constexpr int32_t kCrystalType = 6;

bool tabletLayout() { return platform::Device::current().isTablet(); }

// Zero size for a missing picture keeps the frame arithmetic below defined.
Size pictureSize(const ImagePtr& image) { return image ? image->size() : Size{}; }
}  // namespace

void UIElementFactory::addTitleLabel(platform::View& view, Rect frame, const std::string& title, const Font& font)
{
    auto label = std::make_shared<platform::Label>(frame);
    label->setBackgroundColor(platform::Color::clear());
    label->setText(title);
    label->setFont(font);
    label->setTextColor(titleColor());
    label->setTextAlignment(platform::TextAlignment::Center);
    view.addSubview(label);
}

std::shared_ptr<platform::View> UIElementFactory::createTitleView(const std::string& title)
{
    ImagePtr plate = ImageService::load("ui_title_bg");
    Size size = pictureSize(plate);
    // Centred across the screen: a 300-wide plate on a 375-wide screen sits at x 37.5, and 88 down
    // on tablets or 45 on phones.
    auto view = std::make_shared<platform::View>(
        Rect((platform::Screen::bounds().width() - size.width) * 0.5f, tabletLayout() ? 88 : 45, size.width, size.height));
    view->addSubview(std::make_shared<platform::ImageView>(plate));
    float fontSize = tabletLayout() ? 26 : UiEdition::isEnVersion() ? 16 : 15;
    Font font = UiEdition::font(fontSize, fontSize);
    addTitleLabel(*view, Rect(0, 1, size.width, size.height), title, font);
    return view;
}

std::shared_ptr<platform::View> UIElementFactory::createMsgTitleView(const std::string& title, int32_t height)
{
    ImagePtr plate = ImageService::load("ui_title_bg");
    Size size = pictureSize(plate);
    // A missing plate has no width to scale.
    float width = size.height > 0 ? static_cast<float>(static_cast<int32_t>(height * size.width / size.height)) : 0;
    // The width keeps the plate's aspect ratio, cut to whole points: height 40 on a 300 by 50
    // plate gives 240.
    Rect frame(0, 0, width, static_cast<float>(height));
    auto view = std::make_shared<platform::View>(frame);
    auto plateView = std::make_shared<platform::ImageView>(frame);
    plateView->setImage(plate);
    view->addSubview(plateView);
    Font font = UiEdition::font(17);
    addTitleLabel(*view, Rect(0, 3, width, static_cast<float>(height)), title, font);
    return view;
}

std::shared_ptr<platform::ImageView> UIElementFactory::createPowerElementView(int32_t type)
{
    auto plate = std::make_shared<platform::ImageView>(ImageService::load("element_bg"));
    std::string iconName = platform::format("power_icon%d", {type});
    // On tablets the name gains "_big", so type 3 asks for "power_icon3_big"; type 6 ignores both
    // names and loads the crystal icon.
    if (tabletLayout()) iconName = platform::format("%@_big", {iconName});
    ImagePtr icon = ImageService::load(type == kCrystalType ? "crystal_element_icon" : iconName);
    Size plateSize = plate->bounds().size, iconSize = pictureSize(icon);
    // Centres the icon on the plate: a 40 by 40 icon on a 60 by 60 plate lands at 10, 10.
    auto iconView = std::make_shared<platform::ImageView>(
        Rect((plateSize.width - iconSize.width) * 0.5f, (plateSize.height - iconSize.height) * 0.5f, iconSize.width, iconSize.height));
    iconView->setImage(icon);
    plate->addSubview(iconView);
    return plate;
}
