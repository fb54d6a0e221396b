/*
 * Builds a tip popup. An even-odd dimming shape leaves the given rectangle clear, a stretchable
 * panel centred in the view holds the measured text, and an arrow above or below the rectangle
 * bobs toward it. setupWithRectAndText builds all of this and subscribes to the restart
 * notification, which restarts the arrow; removeFromSuperview unsubscribes. The registry entry
 * only builds the first-battle tip, while showTip also shows it.
 */
#include "screens/tower/quests/BattleTutorialView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ShapeView.h"

#include <algorithm>

using platform::Rect;

POPUP_CLASS_REGISTER_WITH(BattleTutorialView, [] {
    // The first battle's tip, pointing at the timing bar as the battle screen shows it.
    auto tip = PopViewBase::create<BattleTutorialView>();
    // The rectangle is 305 by 36 and sits 139 points above the screen's bottom edge.
    tip->setupWithRectAndText(Rect(8, platform::Screen::bounds().height() - 139, 305, 36), GameBase::getLocalString("firstBattleTip"));
    return tip;
});

namespace {
constexpr float kPanelWidth = 220;
constexpr float kTipTextWidth = 180;
constexpr float kTipArrowFlow = 20;
}  // namespace

std::shared_ptr<BattleTutorialView> BattleTutorialView::showTip(Rect rect, const std::string& tipText)
{
    auto tip = PopViewBase::create<BattleTutorialView>();
    tip->setupWithRectAndText(rect, tipText);
    tip->showView();
    return tip;
}

void BattleTutorialView::initParam()
{
    PopViewBase::initParam();
    // The tip draws its own dimming, with a hole over the rectangle.
    _isSetBg = false;
}

void BattleTutorialView::setupWithRectAndText(Rect rect, const std::string& tipText)
{
    const float W = bounds().width(), H = bounds().height();
    _dimming = std::make_shared<platform::ShapeView>(bounds());
    _dimming->setFillColor(platform::Color::black(200.0f / 255.0f));
    // With even-odd filling, a rectangle inside the full-bounds one is left unfilled, which makes
    // the hole. An empty rect adds nothing, so the whole view is dimmed.
    _dimming->setEvenOdd(true);
    _dimming->addRect(bounds());
    if (!rect.isEmpty())
        _dimming->addRect(rect);
    // Index 0 keeps the dimming behind the panel, text and arrow added after it.
    insertSubview(_dimming, 0);

    const auto font = UiEdition::font(12);
    const float textHeight = static_cast<float>(TextMeasure::getTextHeight(tipText, font, static_cast<int32_t>(kTipTextWidth)));
    // The panel is 52 points taller than the text but never below 126. For example, 40-point text
    // gives 126 and 100-point text gives 152.
    const float panelHeight = std::max(textHeight + 52, 126.0f);
    const float px = (W - kPanelWidth) / 2, py = (H - panelHeight) / 2;
    auto panelImage = ImageService::load("pop_view_small_bg");
    auto panel = std::make_shared<platform::ImageView>(Rect(px, py, kPanelWidth, panelHeight));
    panel->setImage(panelImage ? panelImage->stretchable(40, 45) : nullptr);
    addSubview(panel);

    // The 180-wide text sits 20 points in from each side of the 220-wide panel. It is centred
    // vertically and lifted 2 points.
    _textLabel = std::make_shared<platform::Label>(Rect(px + 20, (panelHeight - textHeight) / 2 + py - 2, kTipTextWidth, textHeight));
    _textLabel->setBackgroundColor(platform::Color::clear());
    _textLabel->setTextColor(platform::Color::rgb(107, 55, 24));
    _textLabel->setTextAlignment(platform::TextAlignment::Center);
    _textLabel->setNumberOfLines(0);
    _textLabel->setFont(font);
    _textLabel->setText(tipText);
    addSubview(_textLabel);

    if (!rect.isEmpty()) {
        pointDown = false;
        auto image = ImageService::load("tutorial_arrow");
        const auto size = image ? image->size() : platform::Size{};
        const float left = rect.x() + (rect.width() - size.width) / 2;
        const float roomBelow = H - (rect.y() + rect.height());
        arrowView = std::make_shared<platform::ImageView>(image);
        // The arrow goes below the rectangle, pointing up, when the space above is smaller than
        // the space below. Otherwise it goes above, flipped to point down.
        if (rect.y() < roomBelow) {
            arrowView->setFrame(Rect(left, rect.y() + rect.height(), size.width, size.height));
        } else {
            arrowView->setFrame(Rect(left, rect.y() - size.height, size.width, size.height));
            pointDown = true;
        }
        addSubview(arrowView);
        startArrow();
    }
    // The lambda captures raw this; removeFromSuperview unregisters it.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak_from_this()), "NSNotification_RestartApplication",
                                                             [this](const auto& note) { onAppBecomeActive(note); });
}

void BattleTutorialView::startArrow()
{
    if (!arrowView)
        return;
    // Clearing old animations and resetting the transform before restarting keeps a restart after
    // the app returns from layering animations. The vertical flip turns the image to point down.
    arrowView->removeAllAnimations();
    arrowView->setTransform(pointDown ? platform::AffineTransform::scale(1, -1) : platform::AffineTransform::identity());
    AnimationHelper::flowArrow(arrowView, kTipArrowFlow, pointDown);
}

void BattleTutorialView::onAppBecomeActive(const platform::Notification&)
{
    startArrow();
}

void BattleTutorialView::removeFromSuperview()
{
    // The strong local keeps the view alive through the base removal, so removeObserver below
    // still runs on a live object.
    auto keep = shared_from_this();
    PopViewBase::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}
