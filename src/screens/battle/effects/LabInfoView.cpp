/*
 * Sizes and animates a text bubble. The size is measured before the view exists. stupWithInfo
 * builds a stretched background with a wrapped label, then swings it in from a tilt while it fades
 * in. closeAnimal swings it the other way and removes the whole view.
 */
#include "screens/battle/effects/LabInfoView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"

#include <algorithm>

using platform::AffineTransform;

namespace {
constexpr float kLabInfoSwing = 0.5236f;
}

platform::Font LabInfoView::bubbleFont()
{
    return UiEdition::font(13);
}

float LabInfoView::bubbleHeight(const std::string& text, float width)
{
    // The height is the text height plus 25, never below 60: text 20 high gives 60, and text 50
    // high gives 75.
    return std::max(60.f, static_cast<float>(TextMeasure::getTextHeight(text, bubbleFont(), static_cast<int32_t>(width))) + 25);
}

// The view is 100 wide; its height uses the text wrapped at width 80.
platform::Size LabInfoView::getLabSize(const std::string& text) { return {100, bubbleHeight(text, 80)}; }

void LabInfoView::stupWithInfo(const std::string& text)
{
    const float height = bubbleHeight(text, 86);
    questBackgroundView = std::make_shared<platform::ImageView>();
    if (auto image = ImageService::load("monster_panel_desc_bg"))
        questBackgroundView->setImage(image->stretchable(55, 23));
    // With the anchor at the bottom-right corner, the rotations below pivot about that corner.
    questBackgroundView->setAnchorPoint({1, 1});
    questBackgroundView->setFrame(platform::Rect(10, 10, 100, height));
    lblSentence = std::make_shared<UIVAlignmentLabel>(platform::Rect(7, 8, 100 - 14, height - 10));
    lblSentence->setVerticalAlignment(0);
    lblSentence->setText(text);
    lblSentence->setFont(bubbleFont());
    lblSentence->setNumberOfLines(0);
    lblSentence->setTextColor(platform::Color::rgb(128, 61, 21));
    questBackgroundView->addSubview(lblSentence);
    addSubview(questBackgroundView);
    // The bubble starts turned one swing angle back and transparent, then eases upright and opaque
    // over 0.3 s.
    questBackgroundView->setTransform(AffineTransform::rotation(-kLabInfoSwing));
    questBackgroundView->setAlpha(0);
    platform::AnimationTiming in;
    in.duration = 0.3;
    in.curve = platform::AnimationCurve::EaseOut;
    auto bubble = questBackgroundView;
    platform::View::animate(in, [&] {
        bubble->setTransform(AffineTransform::identity());
        bubble->setAlpha(1);
    });
}

void LabInfoView::closeAnimal()
{
    if (!questBackgroundView)
        return;
    auto bubble = questBackgroundView;
    auto self = shared_from_this();
    platform::View::animate(0.3, [&] {
        bubble->setTransform(AffineTransform::rotation(kLabInfoSwing));
        bubble->setAlpha(0);
    }, [self](bool) { self->removeFromSuperview(); });
}
