/*
 * Holds the shared helpers behind the account, friends and settings pages' look. Text, images and
 * sound go through GameBase's localized strings, ImageService and SoundEngine. The builders size
 * their views from the loaded images, so a missing image yields a zero-sized view rather than an
 * error.
 */
#include "screens/social/SocialStyle.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/social/account/HeadImageView.h"

namespace {
const platform::Color kPageMessageColor = platform::Color::rgb(66, 40, 8);
constexpr float kHeadCorner = 8;
}  // namespace

std::string SocialStyle::text(const std::string& key) { return GameBase::getLocalString(key); }

platform::ImagePtr SocialStyle::image(const std::string& name) { return ImageService::load(name); }

// With "a,,b" this returns "a", "" and "b"; "a," gives "a" and ""; an empty text gives one empty
// part. The loop ends only at the first find that returns npos.
std::vector<std::string> SocialStyle::splitComma(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // When no comma is left, a length of npos makes substr take the rest of the text.
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

void SocialStyle::playSound(int sound) { SoundEngine::shareInstance()->playSound(sound); }

// The key is localized through text before the message is built.
void SocialStyle::showSure(const std::string& key) { PopMsgView::initWithSure(text(key))->showView(); }

std::shared_ptr<platform::Label> SocialStyle::pageMessage(float width, const std::string& text)
{
    auto label = std::make_shared<platform::Label>(platform::Rect{0, 81, width, 45});
    label->setBackgroundColor(platform::Color::clear());
    label->setNumberOfLines(0);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(kPageMessageColor);
    label->setFont(UiEdition::font(16));
    label->setText(text);
    return label;
}

std::shared_ptr<platform::ImageView> SocialStyle::imageAt(const std::string& name, platform::Point origin)
{
    auto picture = image(name);
    // When the image cannot be loaded, the view gets a zero size at the origin and a null image.
    auto view = std::make_shared<platform::ImageView>(platform::Rect{origin, picture ? picture->size() : platform::Size{}});
    view->setImage(picture);
    return view;
}

std::shared_ptr<platform::ImageView> SocialStyle::separator(float width, float y)
{
    auto line = imageAt("dot_line", {0, y});
    // The line is first placed at x 0 only to learn its image size, then moved; with a width of
    // 300 and a 200-wide image it ends at x 50.
    line->setFrame({(width - line->bounds().size.width) / 2, y, line->bounds().size.width, line->bounds().size.height});
    return line;
}

std::shared_ptr<HeadImageView> SocialStyle::addHead(platform::View& parent, platform::Rect frame, const std::shared_ptr<BHHead>& head)
{
    // The photo is clipped to an 8-point rounded corner and falls back to "default_head" when the
    // head has no picture.
    auto photo = std::make_shared<HeadImageView>(frame);
    photo->setContentMode(platform::ContentMode::AspectFill);
    photo->setCornerRadius(kHeadCorner);
    photo->setClipsToBounds(true);
    photo->setupWithHead(head, image("default_head"));
    parent.addSubview(photo);
    // The border is added after the photo, so it draws over it; swapping the two adds would hide
    // the border.
    auto border = std::make_shared<platform::ImageView>(frame);
    border->setImage(image("head_border"));
    parent.addSubview(border);
    return photo;
}

std::shared_ptr<PopButton> SocialStyle::stripButton(platform::Point origin, platform::Owner target, platform::Control::Action action,
                                                   const std::string& title, const std::string& background,
                                                   const std::string& highlightedBackground, platform::Color stroke)
{
    auto normal = image(background);
    // The button's size is taken from the normal background; when that image is missing the button
    // has zero size.
    platform::Size size = normal ? normal->size() : platform::Size{};
    auto button = CreateButton::popButtonWithFrame({origin, size}, std::move(target), std::move(action), title);
    button->setBackgroundImage(normal, platform::ControlState::Normal);
    button->setBackgroundImage(image(highlightedBackground), platform::ControlState::Highlighted);
    // The stroke is set only when the title view is a UIStrokeLabel; any other title keeps its
    // look.
    if (auto* label = dynamic_cast<UIStrokeLabel*>(button->viewWithTag(PopButton::kTitleTag))) label->setStrokeColor(stroke, 2);
    return button;
}

void SocialStyle::styleTitle(PopButton& button, const platform::Font& font, std::optional<platform::Color> stroke)
{
    auto* label = dynamic_cast<UIStrokeLabel*>(button.viewWithTag(PopButton::kTitleTag));
    // Buttons without an outlined title are left unchanged.
    if (!label) return;
    label->setFont(font);
    // Without a stroke colour the label keeps its current outline; the outline width is always 2.
    if (stroke) label->setStrokeColor(*stroke, 2);
}

std::string SocialStyle::titleOf(PopButton& button) { return button.getButtonText().value_or(""); }

void SocialStyle::popIn(const std::shared_ptr<platform::View>& view)
{
    // Alpha and scale are set before unhiding, so the view never shows at full size before the
    // animation starts.
    view->setAlpha(0);
    view->setTransform(platform::AffineTransform::scale(1.2f, 1.2f));
    view->setHidden(false);
    platform::View::animate(0.4, [view] {
        view->setAlpha(1);
        view->setTransform(platform::AffineTransform::identity());
    });
}

std::shared_ptr<platform::Label> SocialStyle::label(platform::Rect frame, platform::Color color, const platform::Font& font)
{
    auto made = std::make_shared<platform::Label>(frame);
    made->setBackgroundColor(platform::Color::clear());
    made->setTextColor(color);
    made->setFont(font);
    return made;
}

// The template overload in the header calls this one with the same object as data source and
// delegate.
std::shared_ptr<platform::CollectionView> SocialStyle::listView(platform::Rect frame, platform::Size rowSize, const std::string& identifier,
                                                               std::function<std::shared_ptr<platform::CollectionReusableView>()> makeRow,
                                                               const std::shared_ptr<platform::CollectionViewDataSource>& dataSource,
                                                               const std::shared_ptr<platform::CollectionViewDelegate>& delegate)
{
    platform::FlowLayout layout;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    layout.itemSize = rowSize;
    auto list = std::make_shared<platform::CollectionView>(frame, layout);
    list->showsHorizontalScrollIndicator = false;
    list->showsVerticalScrollIndicator = false;
    list->registerCell(identifier, std::move(makeRow));
    list->dataSource = dataSource;
    list->setDelegate(delegate);
    return list;
}
