/*
 * Runs the review prompt as a small state machine on _sentenceIndex. At 0 the NPC asks whether the
 * player likes the game: yes leads to 1 and no leads to 2. At 1 or 2, yes slides the NPC away,
 * closes the popup and opens the store's rating page, while no moves to 3. State 3 has no buttons
 * and closes on the next touch. showView slides the NPC in and shows the first bubble;
 * nextSentence swings the old bubble out and builds the new one; animateOutNPC ends the prompt by
 * setting the index to -1.
 */
#include "screens/social/review/ReviewPopView.h"

#include "BaseFunction/BHReview.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/ui/ImageView.h"
#include "screens/social/SocialStyle.h"

#include <algorithm>
#include <numbers>

POPUP_CLASS_REGISTER(ReviewPopView);

namespace {
// Order matters: the first kQuestionCount keys are questions with buttons, and the last key is the
// closing remark without them.
constexpr const char* kSentences[] = {"reviewIfLike", "reviewYes", "reviewNo", "reviewLater"};
constexpr int kQuestionCount = 3;
constexpr double kReviewSwingSeconds = 0.3;
// π/6 radians, that is 30 degrees.
constexpr float kReviewSwing = static_cast<float>(std::numbers::pi / 6);

platform::Font sentenceFont() { return UiEdition::font(13); }

platform::AnimationTiming easeOut(double seconds)
{
    platform::AnimationTiming timing;
    timing.duration = seconds;
    timing.curve = platform::AnimationCurve::EaseOut;
    return timing;
}

std::shared_ptr<PopButton> answerButton(platform::Rect frame, const std::string& image, const std::string& titleKey, platform::Color color,
                                        std::function<void()> action, platform::Owner owner)
{
    auto button = std::make_shared<PopButton>(frame);
    // The picture fills the button and the title lies on it (as a picture beside the title it would
    // push the title out of the button).
    button->setBackgroundImage(SocialStyle::image(image), platform::ControlState::Normal);
    button->setBackgroundImage(SocialStyle::image(image), platform::ControlState::Highlighted);
    button->setTitle(SocialStyle::text(titleKey));
    button->titleLabel()->setFont(sentenceFont());
    button->setTitleColor(color);
    button->addTarget(platform::ControlEvent::TouchUpInside, [action](platform::Control&) { action(); }, std::move(owner));
    return button;
}
}  // namespace

void ReviewPopView::initParam()
{
    PopViewBase::initParam();
    _isSetBg = false;
    _sentenceIndex = 0;
    // Black at alpha 200/255, about 78 percent.
    setBackgroundColor(platform::Color::black(200.f / 255.f));
}

void ReviewPopView::initUI()
{
    PopViewBase::initUI();
    setIsTouchClose(false);
    _questNpc = SocialStyle::imageAt("quest_npc", {0, 0});
    platform::Size npc = _questNpc->bounds().size, popup = bounds().size;
    // Puts the NPC's bottom-right corner at the bottom-right of a 290×450 box centred in the
    // popup. In a 320×480 popup that corner is at (305, 465).
    _questNpc->setFrame({popup.width - (popup.width - 290) / 2 - npc.width, popup.height - (popup.height - 450) / 2 - npc.height, npc.width,
                         npc.height});
    addSubview(_questNpc);
}

void ReviewPopView::showView()
{
    animateNPC();
    PopViewBase::showView();
    nextSentence();
}

void ReviewPopView::animateNPC()
{
    auto npc = _questNpc;
    // The NPC starts shifted right by the popup width minus its x, which puts its left edge on the
    // popup's right edge, then eases back into place.
    npc->setTransform(platform::AffineTransform::translation(bounds().size.width - npc->frame().x(), 0));
    platform::View::animate(easeOut(kReviewSwingSeconds), [npc] { npc->setTransform(platform::AffineTransform::identity()); });
}

bool ReviewPopView::nextSentence()
{
    // The previous bubble fades and turns away, but it is not removed from the view here.
    if (auto leaving = _container) {
        platform::View::animate(kReviewSwingSeconds, [leaving] {
            leaving->setAlpha(0);
            leaving->setTransform(platform::AffineTransform::rotation(kReviewSwing));
        });
    }
    // An out-of-range index, including the -1 set by animateOutNPC, only dismisses the old bubble
    // and returns false.
    if (_sentenceIndex < 0 || _sentenceIndex >= static_cast<int>(std::size(kSentences))) return false;
    bool asks = _sentenceIndex < kQuestionCount;
    std::string text = SocialStyle::text(kSentences[_sentenceIndex]);
    // The height is the text measured at 200 points wide, plus 30 of padding, plus 40 for the
    // button row on questions, with a floor of 80. Text 20 tall gives 90 on a question and 80 as
    // the remark.
    float h = std::max<float>(80, TextMeasure::getTextHeight(text, sentenceFont(), 200) + 30 + (asks ? 40 : 0));

    platform::Rect npc = _questNpc->frame();
    // The bubble sits 95 points left of the NPC's x and 10 points above its top.
    _container = std::make_shared<platform::View>(platform::Rect{npc.x() - 95, npc.y() - h - 10, kSpeechWidth, h});
    _container->setAnchorPoint({1, 1});
    // The frame is set again after the anchor change so the bubble keeps its place, while the
    // swing rotations now turn about its bottom-right corner.
    _container->setFrame({npc.x() - 95, npc.y() - h - 10, kSpeechWidth, h});
    _questBackgroundView = std::make_shared<platform::ImageView>(platform::Rect{0, 0, kSpeechWidth, h});
    _questBackgroundView->setImage(ImageService::loadStretchable("monster_panel_desc_bg", 55, 23));
    _container->addSubview(_questBackgroundView);
    // The old buttons are dropped so a remark bubble leaves no stale ones reachable through
    // yesButton and noButton.
    _btnYes.reset();
    _btnNo.reset();
    if (asks) {
        auto owner = platform::Owner::of(shared_from_this());
        // Both buttons sit 53 points above the bubble's bottom; yes starts 135 and no starts 65
        // points left of its right edge.
        _btnYes = answerButton({kSpeechWidth - 135, h - 53, 63, 26}, "review_btn_yes", "btnYesText", platform::Color::rgb(93, 154, 29),
                               [this] { btnYesClick(); }, owner);
        _btnNo = answerButton({kSpeechWidth - 65, h - 53, 43, 26}, "review_btn_no", "btnNoText", platform::Color::white(),
                              [this] { btnNoClick(); }, owner);
        _container->addSubview(_btnYes);
        _container->addSubview(_btnNo);
    }
    addSubview(_container);
    _lblSentence = std::make_shared<UIVAlignmentLabel>(platform::Rect{10, 10, kSpeechWidth - 20, h - 10});
    _lblSentence->setVerticalAlignment(0);
    _lblSentence->setNumberOfLines(0);
    _lblSentence->setFont(sentenceFont());
    _lblSentence->setTextColor(platform::Color::rgb(128, 61, 21));
    _lblSentence->setText(text);
    _questBackgroundView->addSubview(_lblSentence);

    auto arriving = _container;
    arriving->setAlpha(0);
    // The new bubble arrives rotated the opposite way to how the old one leaves, so the two swing
    // past each other.
    arriving->setTransform(platform::AffineTransform::rotation(-kReviewSwing));
    platform::View::animate(easeOut(kReviewSwingSeconds), [arriving] {
        arriving->setAlpha(1);
        arriving->setTransform(platform::AffineTransform::identity());
    });
    return true;
}

void ReviewPopView::btnYesClick()
{
    // The first yes only moves on to the follow-up question.
    if (_sentenceIndex == 0) {
        _sentenceIndex = 1;
        nextSentence();
        return;
    }
    animateOutNPC(true);
    BHReview::shareInstance()->openRatingsPageInAppStore();
}

void ReviewPopView::btnNoClick()
{
    // No on the first question gives 2; no on either follow-up gives 3.
    _sentenceIndex = _sentenceIndex == 0 ? 2 : 3;
    nextSentence();
}

void ReviewPopView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    // Keeps the view alive across the base handler, which may close it, until _sentenceIndex has
    // been read.
    auto self = shared_from_this();
    PopViewBase::touchesEnded(touches, event);
    // A touch ends only the closing remark, which has no buttons.
    if (_sentenceIndex == 3) animateOutNPC(true);
}

void ReviewPopView::animateOutNPC(bool close)
{
    // Index -1 makes nextSentence fade the current bubble and build no new one.
    _sentenceIndex = -1;
    nextSentence();
    auto npc = _questNpc;
    // The distance is taken before the animation, so the NPC slides fully past the right edge.
    float away = bounds().size.width - npc->frame().x();
    std::weak_ptr<ReviewPopView> weak = std::static_pointer_cast<ReviewPopView>(shared_from_this());
    platform::View::animate(kReviewSwingSeconds, [npc, away] { npc->setTransform(platform::AffineTransform::translation(away, 0)); },
                            [weak, close](bool) {
                                auto self = weak.lock();
                                // Closing waits for the slide to finish and is skipped if the view
                                // has gone.
                                if (self && close) self->closeWithAnimal();
                            });
}
