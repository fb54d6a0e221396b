/*
 * Asks to confirm a paid rune removal, staged as monster 23 speaking. initWithChip stores the
 * price; initParam and initUI set a dark backdrop without the base background, stop touch-to-close
 * and place the figure. showView slides the figure in from the right, runs the base show, then
 * builds the speech bubble with the price text and yes and no buttons and swings it in. Either
 * button slides everything out, reports the answer to the confirm delegate, and closes the popup
 * once the figure's slide ends, if the popup still exists.
 */
#include "screens/lab/rune/RemoveConfirmPopView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "platform/foundation/Format.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"

#include <algorithm>
#include <numbers>

// The registered factory builds the popup with a price of 10 chips.
POPUP_CLASS_REGISTER_WITH(RemoveConfirmPopView, [] { return RemoveConfirmPopView::initWithChip(10); });

namespace {
constexpr int kGiverMonster = 23;
constexpr float kBubbleWidth = 220;
// 30 degrees in radians: the bubble swings in from -kTilt and out to +kTilt.
const float kTilt = float(std::numbers::pi / 6);

platform::Font confirmSentenceFont()
{
    return UiEdition::font(13);
}
}  // namespace

std::shared_ptr<RemoveConfirmPopView> RemoveConfirmPopView::initWithChip(int chips)
{
    auto popup = PopViewBase::create<RemoveConfirmPopView>();
    popup->_chips = chips;
    return popup;
}

void RemoveConfirmPopView::initParam()
{
    PopViewBase::initParam();
    _isSetBg = false;
    // Black at alpha 200/255 covers the screen in place of the base background.
    setBackgroundColor(platform::Color::black(200.f / 255.f));
}

void RemoveConfirmPopView::initUI()
{
    PopViewBase::initUI();
    // Assigned after the base initUI has run, so any value the base sets there is replaced.
    _isTouchClose = false;
    _questNpc = std::make_shared<platform::ImageView>(GameMonsterImage::getFullImage(kGiverMonster, 0));
    const platform::Size size = _questNpc->bounds().size;
    // The figure keeps its image's natural size at the fixed point (70, 200), which the bubble and
    // both slides measure from.
    _questNpc->setFrame({70, 200, size.width, size.height});
    addSubview(_questNpc);
}

void RemoveConfirmPopView::showView()
{
    // The figure's slide starts first; the bubble is built only after the base show.
    animateNPC();
    PopViewBase::showView();
    nextSentence();
}

void RemoveConfirmPopView::animateNPC()
{
    // The shift is the distance from the figure's left edge to the popup's right edge, e.g. width
    // 320 and x 70 give 250, so the figure starts just off screen and eases back over 0.3 s.
    const float shift = bounds().size.width - _questNpc->frame().origin.x;
    auto figure = _questNpc;
    figure->setTransform(platform::AffineTransform::translation(shift, 0));
    platform::AnimationTiming slide;
    slide.duration = 0.3;
    slide.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(slide, [figure] { figure->setTransform(platform::AffineTransform::identity()); });
}

bool RemoveConfirmPopView::nextSentence()
{
    // Prices of 100 or more are shown in hundreds with the "productName1" unit, others as they are
    // with "crystalPiece": 250 gives 2 (integer division drops the 50), 40 gives 40.
    const int amount = _chips >= 100 ? _chips / 100 : _chips;
    const std::string unit = GameBase::getLocalString(_chips > 99 ? "productName1" : "crystalPiece", amount);
    const std::string text = platform::format(GameBase::getLocalString("downRuneInfo"), {amount, unit});
    const platform::Font font = confirmSentenceFont();
    // The bubble height is the text height at the label width of 200 plus 70 for padding and
    // buttons, but never below 80.
    const float height = std::max(80.f, float(TextMeasure::getTextHeight(text, font, 200) + 70));
    const platform::Point figure = _questNpc->frame().origin;
    // The bubble's bottom lies 80 below the figure's top and its left edge 50 left of the figure,
    // e.g. height 80 gives y = 200 - 80 + 80 = 200.
    _container = platform::View::make(platform::Rect{figure.x - 50, figure.y - height + 80, kBubbleWidth, height});
    _container->setAnchorPoint({1, 1});
    // The frame is set again after the anchor moves to the bottom-right corner, so the bubble
    // keeps its place and its swing pivots on that corner.
    _container->setFrame({figure.x - 50, figure.y - height + 80, kBubbleWidth, height});
    _questBackgroundView = std::make_shared<platform::ImageView>(ImageService::loadStretchable("monster_panel_desc_bg", 55, 23));
    _questBackgroundView->setFrame({0, 0, kBubbleWidth, height});
    _container->addSubview(_questBackgroundView);

    std::weak_ptr<RemoveConfirmPopView> weakSelf = std::static_pointer_cast<RemoveConfirmPopView>(shared_from_this());
    auto owner = platform::Owner::of(weakSelf);
    // Each button uses one image for its normal and highlighted states, a localized title in the
    // sentence font, and calls the given member function on a tap.
    auto makeButton = [&](platform::Rect frame, const char* image, const char* title, platform::Color color, void (RemoveConfirmPopView::*action)()) {
        auto button = std::make_shared<PopButton>(frame);
        button->setBackgroundImage(ImageService::load(image));
        button->setBackgroundImage(ImageService::load(image), platform::ControlState::Highlighted);
        button->setTitle(GameBase::getLocalString(title));
        button->titleLabel()->setFont(font);
        button->setTitleColor(color);
        button->addTarget(platform::ControlEvent::TouchUpInside, [this, action](platform::Control&) { (this->*action)(); }, owner);
        _container->addSubview(button);
    };
    // Both buttons sit 53 above the bubble's bottom: yes, 63 wide, 135 from the right edge; no, 43
    // wide, 65 from it.
    makeButton({kBubbleWidth - 135, height - 53, 63, 26}, "review_btn_yes", "btnYesText", platform::Color::rgb(93, 154, 29),
               &RemoveConfirmPopView::btnYesClick);
    makeButton({kBubbleWidth - 65, height - 53, 43, 26}, "review_btn_no", "btnNoText", platform::Color::white(), &RemoveConfirmPopView::btnNoClick);

    // The label is 200 wide, the same width the text was measured at, so the measured height fits
    // it.
    _lblSentence = std::make_shared<UIVAlignmentLabel>(platform::Rect{10, 10, 200, height - 10});
    _lblSentence->setVerticalAlignment(0);
    _lblSentence->setBackgroundColor(platform::Color::clear());
    _lblSentence->setText(text);
    _lblSentence->setFont(font);
    _lblSentence->setTextColor(platform::Color::rgb(128, 61, 21));
    _lblSentence->setNumberOfLines(0);
    _questBackgroundView->addSubview(_lblSentence);
    addSubview(_container);

    auto container = _container;
    // The bubble starts tilted by -30 degrees and invisible and eases to upright and opaque over
    // 0.3 s.
    container->setTransform(platform::AffineTransform::rotation(-kTilt));
    container->setAlpha(0);
    platform::AnimationTiming swing;
    swing.duration = 0.3;
    swing.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(swing, [container] {
        container->setTransform(platform::AffineTransform::identity());
        container->setAlpha(1);
    });
    // Always returns true.
    return true;
}

void RemoveConfirmPopView::animateOutNPC(bool close)
{
    // The bubble, if built, fades and tilts the other way while the figure slides out.
    if (auto container = _container)
        platform::View::animate(0.3, [container] {
            container->setAlpha(0);
            container->setTransform(platform::AffineTransform::rotation(kTilt));
        });
    const float shift = bounds().size.width - _questNpc->frame().origin.x;
    auto figure = _questNpc;
    std::weak_ptr<RemoveConfirmPopView> weakSelf = std::static_pointer_cast<RemoveConfirmPopView>(shared_from_this());
    // The completion holds only a weak pointer, so it does nothing if the popup is already gone;
    // it closes the popup only when close is true.
    platform::View::animate(0.3, [figure, shift] { figure->setTransform(platform::AffineTransform::translation(shift, 0)); }, [weakSelf, close](bool) {
        auto self = weakSelf.lock();
        if (self && close) self->closeWithAnimal();
    });
}

void RemoveConfirmPopView::answer(bool yes)
{
    // The delegate hears the answer straight away, not after the close; with no delegate the
    // answer is dropped.
    animateOutNPC(true);
    if (auto delegate = confirmDelegate()) delegate->onConfirmClick(yes);
}

void RemoveConfirmPopView::btnYesClick()
{
    answer(true);
}

void RemoveConfirmPopView::btnNoClick()
{
    answer(false);
}
