/*
 * Builds buttons for the screens: plain, text, switch, select, step, bottom-bar, loading and
 * pop-up buttons. Picture names go through ImageService, and each picture is set for its control
 * state. A non-empty action is wired to touch-up-inside. Most plain builders funnel into
 * plainButton, which calls dressPlainButton and adds font and colour defaults. Pop buttons all
 * start from makePopButton and then get a stroked label from addTitle, with an optional picture
 * from addIcon. Where only a point or a negative size is given, the frame's size comes from the
 * normal picture.
 */
#include "BaseFunction/BaseView/button/CreateButton.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"

#include <cmath>

using platform::ControlState::Disabled;
using platform::ControlState::Highlighted;
using platform::ControlState::Normal;
using platform::ControlState::Selected;
using platform::EdgeInsets;
using platform::Font;
using platform::ImagePtr;
using platform::Size;

namespace {
// End-cap widths for the stretchable pop pictures. Full pop buttons use 30 on phones and 50 on
// tablets; small pop buttons always use 30.
constexpr float kPopCap = 30;
constexpr float kPopCapTablet = 50;
// Outline thickness of every pop-button title label.
constexpr float kStrokeSize = 2.0f;

bool isTablet() { return platform::Device::current().isTablet(); }


// A missing picture gives 0×0, so frames built from it collapse rather than reading from a null
// pointer.
Size sizeOf(const ImagePtr& image) { return image ? image->size() : Size{}; }

// A negative width or height takes the picture's size; the origin stays.
platform::Rect sizedByPicture(platform::Rect frame, const ImagePtr& picture)
{
    // One negative side replaces both sides. Example: (10, 20, −1, −1) with a 120×44 picture
    // becomes (10, 20, 120, 44), and so does (10, 20, 200, −1).
    if (frame.width() < 0 || frame.height() < 0) frame.size = sizeOf(picture);
    return frame;
}
}  // namespace

void CreateButton::addTarget(platform::Button& button, Owner taregt, Action action)
{
    // An empty action registers nothing, and the owner is then dropped.
    if (action) button.addTarget(platform::ControlEvent::TouchUpInside, std::move(action), std::move(taregt));
}

CreateButton::ButtonPtr CreateButton::plainButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                  const std::string& hightlightImg, const std::string& title, const Font& font,
                                                  bool foreground)
{
    auto button = std::make_shared<platform::Button>(frame);
    dressPlainButton(*button, std::move(taregt), std::move(action), normalImg, hightlightImg, title, font, foreground);
    return button;
}

// With foreground the two pictures become the button's content picture, otherwise its background.
// The title is set only when non-empty, but white title colour, the font and a clear background
// are always applied.
void CreateButton::dressPlainButton(platform::Button& button, Owner taregt, Action action, const std::string& normalImg,
                                    const std::string& hightlightImg, const std::string& title, const Font& font, bool foreground)
{
    if (foreground) {
        button.setImage(ImageService::load(normalImg), Normal);
        button.setImage(ImageService::load(hightlightImg), Highlighted);
    } else {
        setBackgroundPictures(button, normalImg, hightlightImg);
    }
    addTarget(button, std::move(taregt), std::move(action));
    if (!title.empty()) button.setTitle(title);
    button.setTitleColor(Color::white());
    button.titleLabel()->setFont(font);
    button.setBackgroundColor(Color::clear());
}

void CreateButton::setBackgroundPictures(platform::Button& button, const std::string& normalImg, const std::string& hightlightImg)
{
    button.setBackgroundImage(ImageService::load(normalImg), Normal);
    button.setBackgroundImage(ImageService::load(hightlightImg), Highlighted);
}

// A picture-free button. The title colour switches between upColor and downColor on highlight, and
// the system font is at `size`.
CreateButton::ButtonPtr CreateButton::textButton(Rect frame, Owner taregt, Action action, const std::string& title, int size,
                                                 Color upColor, Color downColor)
{
    auto button = std::make_shared<platform::Button>(frame);
    button->setBackgroundColor(Color::clear());
    button->setTitle(title);
    button->setTitleColor(upColor, Normal);
    button->setTitleColor(downColor, Highlighted);
    button->titleLabel()->setFont(Font::systemFont(size));
    addTarget(*button, std::move(taregt), std::move(action));
    return button;
}

CreateButton::ButtonPtr CreateButton::normalButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                   const std::string& hightlightImg, const std::string& title)
{
    // Background pictures with a bold 16 title.
    return plainButton(frame, std::move(taregt), std::move(action), normalImg, hightlightImg, title, Font::boldSystemFont(16), false);
}

CreateButton::ButtonPtr CreateButton::switchButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                   const std::string& selectImg, const std::string& title)
{
    // No highlighted picture name is passed. The selected state gets its own background after
    // dressing, and selection is left to the caller.
    auto button = plainButton(frame, std::move(taregt), std::move(action), normalImg, {}, title, Font::systemFont(14), false);
    button->setBackgroundImage(ImageService::load(selectImg), Selected);
    return button;
}

CreateButton::ButtonPtr CreateButton::bgButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                               const std::string& hightlightImg, const std::string& title)
{
    // Background pictures with a bold 24 title. selectButton and imgButton build on this.
    return plainButton(frame, std::move(taregt), std::move(action), normalImg, hightlightImg, title, Font::boldSystemFont(24), false);
}

CreateButton::ButtonPtr CreateButton::imgButton(Point point, Owner taregt, Action action, const std::string& normalImg,
                                                const std::string& hightlightImg, const std::string& title)
{
    // Callers pass package pictures; a missing one gives an empty button at the point.
    Rect frame{point, sizeOf(ImageService::load(normalImg))};
    return bgButton(frame, std::move(taregt), std::move(action), normalImg, hightlightImg, title);
}

CreateButton::ButtonPtr CreateButton::imgSelButton(Point point, Owner taregt, Action action, const std::string& normalImg,
                                                   const std::string& hightlightImg, const std::string& selectImg,
                                                   const std::string& title)
{
    // Sized to the normal picture, like imgButton, but built through selectButton, so it starts
    // unselected.
    Rect frame{point, sizeOf(ImageService::load(normalImg))};
    return selectButton(frame, std::move(taregt), std::move(action), normalImg, hightlightImg, selectImg, title);
}

CreateButton::ButtonPtr CreateButton::iconButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                 const std::string& hightlightImg, const std::string& title)
{
    // Foreground pictures with a bold 15 title. The overload below also adds background pictures
    // and uses bold 24.
    return plainButton(frame, std::move(taregt), std::move(action), normalImg, hightlightImg, title, Font::boldSystemFont(15), true);
}

CreateButton::ButtonPtr CreateButton::iconButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                 const std::string& hightlightImg, const std::string& bgNormalImg,
                                                 const std::string& bgHightlightImg, const std::string& title)
{
    auto button = plainButton(frame, std::move(taregt), std::move(action), normalImg, hightlightImg, title, Font::boldSystemFont(24), true);
    setBackgroundPictures(*button, bgNormalImg, bgHightlightImg);
    return button;
}

std::shared_ptr<LoadingButton> CreateButton::loadButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                        const std::string& hightlightImg, const std::string& normalBgImg,
                                                        const std::string& hightlightBgImg, const std::string& title)
{
    // The LoadingButton gets the same dressing as a plain foreground button in a 17-point system
    // font. Its background pictures are added afterwards.
    auto button = LoadingButton::initWithFrame(frame);
    dressPlainButton(*button, std::move(taregt), std::move(action), normalImg, hightlightImg, title, Font::systemFont(17), true);
    setBackgroundPictures(*button, normalBgImg, hightlightBgImg);
    return button;
}

CreateButton::ButtonPtr CreateButton::selectButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                   const std::string& hightlightImg, const std::string& selectImg,
                                                   const std::string& title)
{
    auto button = bgButton(frame, std::move(taregt), std::move(action), normalImg, hightlightImg, title);
    button->setBackgroundImage(ImageService::load(selectImg), Selected);
    // Starts unselected, so the normal background shows until the caller selects it.
    button->setSelected(false);
    return button;
}

// Has no action, title or font: only the three background states are set.
CreateButton::ButtonPtr CreateButton::stepButton(Rect frame, const std::string& normalImg, const std::string& hightlightImg,
                                                 const std::string& selectImg)
{
    auto button = std::make_shared<platform::Button>(frame);
    button->setBackgroundImage(ImageService::load(normalImg), Normal);
    button->setBackgroundImage(ImageService::load(hightlightImg), Highlighted);
    button->setBackgroundImage(ImageService::load(selectImg), Selected);
    return button;
}

void CreateButton::setBottomButtonImg(platform::Button& button, const std::string& imgName)
{
    // Each state's name is imgName put into the pattern's placeholder. Example: "home" gives
    // "home", "home_down", "home_select" and "home_dis". A picture is set only when it loads, so a
    // missing variant leaves that state to the button's own fallback.
    const std::pair<const char*, unsigned> variants[] = {{"%@", Normal}, {"%@_down", Highlighted}, {"%@_select", Selected}, {"%@_dis", Disabled}};
    for (const auto& [pattern, state] : variants) {
        if (auto image = ImageService::load(platform::format(pattern, {imgName}))) button.setImage(image, state);
    }
}

CreateButton::ButtonPtr CreateButton::bottomButton(Rect frame, const std::string& title, const std::string& imgName)
{
    auto button = std::make_shared<platform::Button>(frame);
    setBottomButtonImg(*button, imgName);
    button->setTitle(title);
    button->setTitleColor(Color::black(), Normal);
    button->setTitleColor(Color::gray(0.5f), Disabled);
    button->setTitleColor(Color::rgb(86, 169, 235), Selected);
    Font font = Font::systemFont(12);
    button->titleLabel()->setFont(font);
    button->setBackgroundColor(Color::clear());
    button->setSelected(false);
    // The picture above the title.
    float titleWidth = TextMeasure::getTextSize(title, font).width;
    float pictureWidth = sizeOf(button->imageForState(Normal)).width;
    button->setInsets(button->contentEdgeInsets, EdgeInsets{2, -pictureWidth, -28, 0}, EdgeInsets{-14, 0, 0, -titleWidth});
    return button;
}

// The common base of the pop buttons: both backgrounds, the action and a clear background, with no
// title.
CreateButton::PopButtonPtr CreateButton::makePopButton(Rect frame, Owner taregt, Action action, const ImagePtr& normal,
                                                       const ImagePtr& highlighted)
{
    auto button = std::make_shared<PopButton>(frame);
    button->setBackgroundImage(normal, Normal);
    button->setBackgroundImage(highlighted, Highlighted);
    addTarget(*button, std::move(taregt), std::move(action));
    button->setBackgroundColor(Color::clear());
    return button;
}

std::shared_ptr<platform::View> CreateButton::addTitle(platform::View& button, Rect frame, const Font& font, const std::string& title)
{
    // The label is built from the font's size, rounded down to an integer, and then gets the full
    // font, so the face and fractional size of `font` win. The tag lets callers find the label
    // later.
    auto label = CreateLable::CreateStrokeLable(frame, Color::white(), static_cast<int>(font.size()), popTitleStrokeColor(),
                                                kStrokeSize, title, false, platform::TextAlignment::Center);
    label->setTag(kTitleTag);
    label->setFont(font);
    button.addSubview(label);
    return label;
}

void CreateButton::addIcon(platform::View& button, const ImagePtr& icon, float x, float height)
{
    Size size = sizeOf(icon);
    // The icon is centred on `height` and lifted 2 points. Example: height 44 with a 20-point icon
    // gives y = 12 − 2 = 10.
    auto iconView = std::make_shared<platform::ImageView>(Rect{x, (height - size.height) * 0.5f - 2, size.width, size.height});
    iconView->setImage(icon);
    button.addSubview(iconView);
}

void CreateButton::addTitleWithIcon(platform::View& button, const std::string& title, const std::string& icon, Size area,
                                    float shift, float iconAreaHeight)
{
    Font font(UiEdition::titleFontName(), 14);
    Size text = TextMeasure::getTextSize(title, font);
    float labelWidth = text.width + 4, labelHeight = text.height + 4;
    ImagePtr iconImage = ImageService::load(icon);
    // The label and the icon, with a 2-point gap, are centred together and then moved by `shift`.
    // Example: area 200 wide, text 60 wide (label 64) and icon 20 give label x = (200 − 64 − 20 −
    // 2) / 2 = 57. The icon then goes at 57 + 64 + 2 = 123.
    Rect labelFrame((area.width - labelWidth - sizeOf(iconImage).width - 2) * 0.5f + shift, (area.height - labelHeight) * 0.5f - 1,
                    labelWidth, labelHeight - 2);
    addTitle(button, labelFrame, font, title);
    addIcon(button, iconImage, labelFrame.maxX() + 2, iconAreaHeight);
}

CreateButton::PopButtonPtr CreateButton::popNormalButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                         const std::string& hightlightImg, const std::string& normalBgImg,
                                                         const std::string& hightlightBgImg, const std::string& title)
{
    auto button = std::make_shared<PopButton>(frame);
    // The background is set only when a normal background name is given, and the content pictures
    // only when a normal picture name is given. Empty names skip both pictures of their pair.
    if (!normalBgImg.empty()) {
        button->setBackgroundImage(ImageService::load(normalBgImg), Normal);
        button->setBackgroundImage(ImageService::load(hightlightBgImg), Highlighted);
    }
    if (!normalImg.empty()) {
        button->setImage(ImageService::load(normalImg), Normal);
        button->setImage(ImageService::load(hightlightImg), Highlighted);
    }
    addTarget(*button, std::move(taregt), std::move(action));
    if (!title.empty()) button->setTitle(title);
    button->setBackgroundColor(Color::clear());
    return button;
}

CreateButton::PopButtonPtr CreateButton::popCloseButton(int top, int left, Owner taregt, Action action)
{
    // A 50×50 touch area at (left, top). Only the close picture is named, so no background or
    // title is set.
    auto button = popNormalButton(Rect(left, top, 50, 50), std::move(taregt), std::move(action), "pop_btn_close", {}, {}, {}, {});
    // The cross sits up and to the right inside its 50-point touch area.
    button->setInsets(button->contentEdgeInsets, button->titleEdgeInsets, EdgeInsets{-5, 5, 0, 0});
    return button;
}

CreateButton::PopButtonPtr CreateButton::popButton(Point point, Owner taregt, Action action, const std::string& title)
{
    return popButton(point, std::move(taregt), std::move(action), title, false);
}

CreateButton::PopButtonPtr CreateButton::popEngButton(Point point, Owner taregt, Action action, const std::string& title)
{
    return popButton(point, std::move(taregt), std::move(action), title, true);
}

CreateButton::PopButtonPtr CreateButton::popButton(Point point, Owner taregt, Action action, const std::string& title, bool isEng)
{
    // A size of −1×−1 makes popButtonWithFrame size the button to the stretchable picture.
    return popButtonWithFrame(Rect(point.x, point.y, -1, -1), std::move(taregt), std::move(action), title, {}, isEng);
}

CreateButton::PopButtonPtr CreateButton::popButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title)
{
    return popButtonWithFrame(frame, std::move(taregt), std::move(action), title, std::string());
}

CreateButton::PopButtonPtr CreateButton::popButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title,
                                                            const std::string& icon)
{
    return popButtonWithFrame(frame, std::move(taregt), std::move(action), title, icon, false);
}

CreateButton::PopButtonPtr CreateButton::popButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title,
                                                            const std::string& icon, bool isEng)
{
    float cap = isTablet() ? kPopCapTablet : kPopCap;
    ImagePtr normal = ImageService::loadStretchable("pop_btn", cap, 0);
    ImagePtr highlighted = ImageService::loadStretchable("pop_btn_sel", cap, 0);
    frame = sizedByPicture(frame, normal);
    auto button = makePopButton(frame, std::move(taregt), std::move(action), normal, highlighted);

    bool english = UiEdition::isEnVersion();
    // The English edition uses 12 points, otherwise 24 on tablets and 14 on phones. The system
    // font used in the last case is one point smaller, at 23 or 13.
    float fontSize = english ? 12 : isTablet() ? 24 : 14;
    float labelHeight = TextMeasure::getTextSize(title, Font(UiEdition::titleFontName(), fontSize)).height + 4;
    // The label spans the full width and is centred vertically, then raised 2 points. Example:
    // frame height 44 with a measured text height of 17 gives labelHeight 21 and y = (44 − 21) / 2
    // − 2 = 9.5.
    Rect labelFrame(0, (frame.height() - labelHeight) * 0.5f - 2, frame.width(), labelHeight);
    // The English edition's font takes precedence. Otherwise isEng picks Trebuchet, and anything
    // else gets the system font.
    Font font = english ? Font(UiEdition::kEnglishFont, fontSize)
                : isEng ? Font(UiEdition::kTrebuchet, fontSize)
                        : Font::systemFont(fontSize - 1);
    addTitle(*button, labelFrame, font, title);
    // The label spans the button, so the icon lies just right of it, outside the unclipped button.
    addIcon(*button, ImageService::load(icon), labelFrame.maxX() + 2, frame.height());
    return button;
}

CreateButton::PopButtonPtr CreateButton::popButtonTaregtActionTitleIcon(Point point, Owner taregt, Action action,
                                                                        const std::string& title, const std::string& icon)
{
    // The picture here is not stretchable, and the button takes its exact size. The title and icon
    // are centred together over that size.
    ImagePtr normal = ImageService::load("pop_btn");
    Size size = sizeOf(normal);
    auto button = makePopButton(Rect{point, size}, std::move(taregt), std::move(action), normal, ImageService::load("pop_btn_sel"));
    addTitleWithIcon(*button, title, icon, size, 0, size.height);
    return button;
}

// Small buttons use the phone cap even on tablets. The title fills the button minus 3 points at
// the bottom, in 12-point type.
CreateButton::PopButtonPtr CreateButton::popSmallButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title)
{
    ImagePtr normal = ImageService::loadStretchable("pop_small_btn", kPopCap, 0);
    frame = sizedByPicture(frame, normal);
    auto button = makePopButton(frame, std::move(taregt), std::move(action), normal,
                                ImageService::loadStretchable("pop_small_btn_sel", kPopCap, 0));
    addTitle(*button, Rect(0, 0, frame.width(), frame.height() - 3), Font(UiEdition::titleFontName(), 12), title);
    return button;
}

CreateButton::PopButtonPtr CreateButton::popSmallIconButton(Rect frame, Owner taregt, Action action, const std::string& title,
                                                            const std::string& icon)
{
    ImagePtr normal = ImageService::loadStretchable("pop_small_btn", kPopCap, 0);
    auto button = makePopButton(frame, std::move(taregt), std::move(action), normal,
                                ImageService::loadStretchable("pop_small_btn_sel", kPopCap, 0));
    // The icon is centred on the picture's own height, not the frame's.
    addTitleWithIcon(*button, title, icon, frame.size, 1, sizeOf(normal).height);
    return button;
}
