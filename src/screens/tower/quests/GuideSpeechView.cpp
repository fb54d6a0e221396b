/*
 * Base of the guide-character popups. The character placed by placeNpc slides in from the right,
 * and each tap fades and tilts away the current bubble and brings in one for the next line from
 * the subclass's sentenceAt. The index starts at -1 and nextSentence advances it before asking, so
 * restartSentences shows index 0 first. When no line remains, onSentencesEnd runs; by default the
 * character slides out and the popup closes, and suspendHit drops taps from then on.
 */
#include "screens/tower/quests/GuideSpeechView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/ui/ImageView.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr double kMoveSeconds = 0.3;
constexpr float kSpeechTilt = static_cast<float>(std::numbers::pi / 6);
constexpr float kSpeechBubbleWidth = 220;
constexpr int kTextWidth = 200;

platform::Font speechSentenceFont()
{
    return UiEdition::font(13);
}

platform::AnimationTiming speechEaseOut(double seconds)
{
    platform::AnimationTiming timing;
    timing.duration = seconds;
    timing.curve = platform::AnimationCurve::EaseOut;
    return timing;
}
}  // namespace

void GuideSpeechView::initParam()
{
    PopViewBase::initParam();
    _isSetBg = false;
    _isTouchClose = false;
}

void GuideSpeechView::initUI()
{
    PopViewBase::initUI();
    setBackgroundColor(platform::Color::black(200.0f / 255.0f));
}

void GuideSpeechView::placeNpc()
{
    // Calling it again keeps the first character view, so repeated setups do not stack images.
    if (questNpc) return;
    auto image = ImageService::load("quest_npc");
    const platform::Size size = image ? image->size() : platform::Size{};
    const float width = bounds().width();
    const float height = bounds().height();
    // The character's right and bottom edges are inset by half the room left around a 290 by 450
    // area. On a 320 by 480 view they land at 305 and 465.
    questNpc = std::make_shared<platform::ImageView>(platform::Rect{
        width - (width - 290) / 2 - size.width, height - (height - 450) / 2 - size.height, size.width, size.height});
    questNpc->setImage(image);
    addSubview(questNpc);
}

void GuideSpeechView::showView()
{
    PopViewBase::showView();
    animateNPC();
    restartSentences();
}

void GuideSpeechView::restartSentences()
{
    _sentenceIndex = -1;
    nextSentence();
}

void GuideSpeechView::animateNPC()
{
    if (!questNpc) return;
    // It starts shifted so its left edge lies on the view's right edge, then eases back to where
    // placeNpc put it.
    questNpc->setTransform(platform::AffineTransform::translation(bounds().width() - questNpc->frame().x(), 0));
    auto npc = questNpc;
    platform::View::animate(speechEaseOut(kMoveSeconds), [npc] { npc->setTransform(platform::AffineTransform::identity()); });
}

void GuideSpeechView::animateOutNPC(bool close)
{
    // Once closing starts, later taps are dropped, so they cannot advance lines or close a second
    // time.
    if (close) suspendHit = true;
    auto self = std::static_pointer_cast<GuideSpeechView>(shared_from_this());
    // The closure holds a strong reference, so the view survives until the slide-out ends. With no
    // character, it closes at once.
    auto finish = [self, close](bool) {
        if (close) self->closeWithAnimal();
    };
    if (!questNpc) {
        finish(true);
        return;
    }
    const float offset = bounds().width() - questNpc->frame().x();
    auto npc = questNpc;
    platform::View::animate(kMoveSeconds, [npc, offset] { npc->setTransform(platform::AffineTransform::translation(offset, 0)); },
                            finish);
}

bool GuideSpeechView::nextSentence()
{
    // The old bubble is only faded and rotated, not removed, so it stays among the subviews.
    if (questBackgroundView) {
        auto old = questBackgroundView;
        platform::View::animate(kMoveSeconds, [old] {
            old->setAlpha(0);
            old->setTransform(platform::AffineTransform::rotation(kSpeechTilt));
        });
    }
    // The index advances even when no line is found, so after the end it stands one past the last
    // line.
    ++_sentenceIndex;
    auto sentence = sentenceAt(_sentenceIndex);
    if (!sentence) return false;

    const platform::Font font = speechSentenceFont();
    const int textHeight = TextMeasure::getTextHeight(*sentence, font, kTextWidth);
    // The bubble is the text height plus 30, at least 80; for example, 70-point text gives 100.
    const float bubbleHeight = std::max(80.0f, static_cast<float>(textHeight + 30));
    auto image = ImageService::load("monster_panel_desc_bg");
    questBackgroundView = std::make_shared<platform::ImageView>();
    questBackgroundView->setImage(image ? image->stretchable(55, 23) : nullptr);
    // A bottom-right anchor makes the tilt pivot around that corner.
    questBackgroundView->setAnchorPoint({1, 1});
    const platform::Point npc = questNpc ? questNpc->frame().origin : platform::Point{};
    // The bubble's left edge is 95 points left of the character's origin, and its bottom is 10
    // points above the character's top.
    questBackgroundView->setFrame({npc.x - 95, npc.y - bubbleHeight - 10, kSpeechBubbleWidth, bubbleHeight});
    addSubview(questBackgroundView);

    lblSentence = std::make_shared<UIVAlignmentLabel>(platform::Rect{10, 5, static_cast<float>(kTextWidth), bubbleHeight - 10});
    lblSentence->setVerticalAlignment(0);
    lblSentence->setBackgroundColor(platform::Color::clear());
    lblSentence->setText(*sentence);
    lblSentence->setFont(font);
    lblSentence->setTextColor(platform::Color::rgb(128, 61, 21));
    lblSentence->setNumberOfLines(0);
    questBackgroundView->addSubview(lblSentence);

    // The new bubble starts tilted the opposite way to a leaving one and transparent, then eases
    // upright and opaque.
    questBackgroundView->setTransform(platform::AffineTransform::rotation(-kSpeechTilt));
    questBackgroundView->setAlpha(0);
    auto bubble = questBackgroundView;
    platform::View::animate(speechEaseOut(kMoveSeconds), [bubble] {
        bubble->setTransform(platform::AffineTransform::identity());
        bubble->setAlpha(1);
    });
    return true;
}

void GuideSpeechView::touchesEnded(const platform::TouchSet&, const platform::Event&)
{
    if (suspendHit) return;
    // A tap first tries the next line; the end handler runs only when none is left.
    if (nextSentence()) return;
    onSentencesEnd();
}
