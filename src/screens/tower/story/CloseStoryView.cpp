/*
 * Plays the closing story in stages. The scene image slides 30 points into place while fading in,
 * then the sentence fades in, and two seconds later the credits and the thanks line fade in. Only
 * after that does a tap end the story. setup must run before start, which builds a 320 by 480
 * stage, starts the animation and suspends the popup scheduler so queued popups wait.
 * removeFromSuperview resumes the scheduler the first time it runs after start.
 */
#include "screens/tower/story/CloseStoryView.h"

#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "screens/tower/story/CloseStoryDelegate.h"

namespace {
constexpr double kClosingSceneSeconds = 1.0;
constexpr double kClosingFadeSeconds = 0.5;
constexpr double kCreditsDelaySeconds = 2.0;
constexpr double kRemoveSeconds = 1.0;
}  // namespace

void CloseStoryView::setup()
{
    // Taps are ignored until the credits fade has completed.
    _canClose = false;
    auto background = std::make_shared<platform::ImageView>(bounds());
    background->setImage(ImageService::load("story_bg"));
    addSubview(background);
}

std::shared_ptr<platform::Label> CloseStoryView::storyLabel(platform::Rect frame, const char* key, platform::TextAlignment alignment,
                                                            int lines)
{
    auto label = std::make_shared<platform::Label>(frame);
    label->setBackgroundColor(platform::Color::clear());
    label->setTextColor(platform::Color::rgb(128, 61, 21));
    label->setFont(UiEdition::font(15));
    label->setTextAlignment(alignment);
    label->setNumberOfLines(lines);
    label->setText(GameBase::getLocalString(key));
    // Each label starts transparent, and animateSence fades it in.
    label->setAlpha(0);
    _root->addSubview(label);
    return label;
}

void CloseStoryView::start()
{
    const float width = bounds().width();
    _root = std::make_shared<platform::View>(
        platform::Rect{(width - 320) / 2, (platform::Screen::bounds().height() - 480) / 2, 320, 480});
    addSubview(_root);
    auto scene = ImageService::load("story_sc1");
    _sc = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, scene ? scene->size() : platform::Size{}});
    _sc->setImage(scene);
    _sc->setAlpha(0);
    _sc->setTransform(platform::AffineTransform::translation(0, 30));
    _root->addSubview(_sc);
    _lblSentence = storyLabel({10, 205, width - 20, 35}, "endStorySentence1", platform::TextAlignment::Center, 0);
    _lblDesc = storyLabel({17, 250, width, 180}, "productTeam", platform::TextAlignment::Left, 0);
    _lblThanks = storyLabel({0, 440, width, 17}, "thanksPlay", platform::TextAlignment::Center, 1);
    animateSence();
    PopViewSheduler::shareInstance()->suspend();
    // This records the suspension so that resume is called at most once.
    _holdsQueue = true;
}

void CloseStoryView::animateSence()
{
    // The completion closures hold this strong pointer, which keeps the view alive until the last
    // fade ends.
    auto story = std::static_pointer_cast<CloseStoryView>(shared_from_this());
    auto scene = _sc;
    platform::View::animate(kClosingSceneSeconds,
                            [scene] {
                                scene->setTransform(platform::AffineTransform::identity());
                                scene->setAlpha(1);
                            },
                            [story](bool) {
                                auto sentence = story->_lblSentence;
                                // The sentence fade and the delayed credits fade start together,
                                // so the credits appear 2 seconds after the sentence begins to
                                // show.
                                platform::View::animate(kClosingFadeSeconds, [sentence] { sentence->setAlpha(1); });
                                platform::AnimationTiming credits;
                                credits.duration = kClosingFadeSeconds;
                                credits.delay = kCreditsDelaySeconds;
                                auto desc = story->_lblDesc;
                                auto thanks = story->_lblThanks;
                                platform::View::animate(credits,
                                                        [desc, thanks] {
                                                            desc->setAlpha(1);
                                                            thanks->setAlpha(1);
                                                        },
                                                        [story](bool) { story->_canClose = true; }, true);
                            });
}

void CloseStoryView::touchesEnded(const platform::TouchSet&, const platform::Event&)
{
    // Taps made before the credits have appeared do nothing.
    if (!_canClose) return;
    // With a delegate, closing is left to it. Without one, the view fades itself out over
    // kRemoveSeconds.
    if (auto listener = delegate()) {
        listener->onStoryEnd(this);
        return;
    }
    AnimationHelper::transitionRemoveView(shared_from_this(), kRemoveSeconds, [] {});
}

void CloseStoryView::removeFromSuperview()
{
    // The strong reference keeps the view alive for the rest of this method after its superview
    // lets it go.
    auto keep = shared_from_this();
    platform::View::removeFromSuperview();
    // The queue was held from the start; it is let go once, when the story leaves.
    if (_holdsQueue) {
        _holdsQueue = false;
        PopViewSheduler::shareInstance()->resume();
    }
}
