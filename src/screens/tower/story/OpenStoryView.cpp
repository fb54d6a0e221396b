/*
 * Plays the opening story as a chain of timed animations. Each scene image fades in while sliding
 * into place, then the sentence label fades over to the sentence with the same index, holds for
 * kReadMs and moves on. Scenes 0 to 2 share the first stage. After scene 2 that stage fades out,
 * and setupSence2 builds a second stage above it, appending its scenes to the same list so the
 * indexes continue. When the index passes the last sentence, the delegate is told after kPauseMs.
 * setup loads the sentences and must run before start.
 */
#include "screens/tower/story/OpenStoryView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ImageView.h"
#include "screens/tower/story/OpenStoryDelegate.h"

namespace {
constexpr double kSceneSeconds = 1.0;
constexpr double kFadeSeconds = 0.5;
constexpr int64_t kReadMs = 2000;
constexpr int64_t kPauseMs = 1000;
constexpr int kLastSceneOfFirstGroup = 2;
constexpr float kShift = 30;
}  // namespace

void OpenStoryView::setup()
{
    _sentences.clear();
    for (int index = 1; index <= kSceneCount; ++index)
        _sentences.push_back(GameBase::getLocalString(platform::format("openStorySentence%d", {index})));
    auto background = std::make_shared<platform::ImageView>(bounds());
    background->setImage(ImageService::load("story_bg"));
    addSubview(background);
}

void OpenStoryView::start()
{
    setupSence1();
    animateSence(0);
}

std::shared_ptr<platform::View> OpenStoryView::makeStage()
{
    // The stage is 320 by 480, centred in the view. A 375 by 667 view gives an origin of (27.5,
    // 93.5).
    _root = std::make_shared<platform::View>(
        platform::Rect{(bounds().width() - 320) / 2, (bounds().height() - 480) / 2, 320, 480});
    addSubview(_root);
    return _root;
}

void OpenStoryView::addScene(const char* name, platform::Point origin, float shift)
{
    auto image = ImageService::load(name);
    auto scene = std::make_shared<platform::ImageView>(platform::Rect{origin, image ? image->size() : platform::Size{}});
    scene->setImage(image);
    scene->setAlpha(0);
    // Each scene starts transparent and offset vertically by shift, and animateSence moves it back
    // to the identity transform.
    scene->setTransform(platform::AffineTransform::translation(0, shift));
    _root->addSubview(scene);
    // The list holds the scenes of both groups in order, so an animateSence index is also the
    // scene's index.
    _senceImages.push_back(scene);
}

void OpenStoryView::addSentenceLabel(platform::Rect frame)
{
    _lblSentence = std::make_shared<UIVAlignmentLabel>(frame);
    _lblSentence->setVerticalAlignment(0);
    _lblSentence->setBackgroundColor(platform::Color::clear());
    _lblSentence->setNumberOfLines(0);
    _lblSentence->setTextColor(platform::Color::rgb(128, 61, 21));
    _lblSentence->setFont(UiEdition::font(15));
    _lblSentence->setAlpha(0);
    _root->addSubview(_lblSentence);
}

void OpenStoryView::setupSence1()
{
    makeStage();
    addScene("story_sc1", {0, 0}, kShift);
    addScene("story_sc2", {0, 122}, kShift);
    addScene("story_sc3", {122, 307}, -kShift);
    addSentenceLabel({176, 204, 143, 102});
}

void OpenStoryView::setupSence2()
{
    makeStage();
    addScene("story_sc4", {-20, 17}, kShift);
    addScene("story_sc5", {0, 223}, -kShift);
    addSentenceLabel({200, 67, 120, 154});
}

void OpenStoryView::animateSence(int index)
{
    auto story = self();
    // Past the last sentence the story is over, and the delegate is told after a pause.
    if (index < 0 || index >= static_cast<int>(_sentences.size())) {
        platform::RunLoop::main().after(kPauseMs, [story] { story->performDelegate(); });
        return;
    }
    // If a sentence has no scene image, the chain stops here and the delegate is not told.
    if (index >= static_cast<int>(_senceImages.size())) return;
    auto scene = _senceImages[index];
    platform::View::animate(kSceneSeconds,
                            [scene] {
                                scene->setTransform(platform::AffineTransform::identity());
                                scene->setAlpha(1);
                            },
                            [story, index](bool) {
                                story->switchSentence(index, [story, index] {
                                    // Every scene except the last of the first group moves
                                    // straight on to the next index.
                                    if (index != kLastSceneOfFirstGroup) {
                                        story->animateSence(index + 1);
                                        return;
                                    }
                                    // The first group fades away before the second is built.
                                    platform::RunLoop::main().after(kPauseMs, [story, index] {
                                        platform::AnimationTiming fade;
                                        fade.duration = kFadeSeconds;
                                        auto stage = story->_root;
                                        platform::View::animate(fade, [stage] { stage->setAlpha(0); },
                                                                [story, index](bool) {
                                                                    // The second group's scenes are appended after the
                                                                    // first three, so index + 1 finds the first of them.
                                                                    story->setupSence2();
                                                                    story->animateSence(index + 1);
                                                                },
                                                                true);
                                    });
                                });
                            });
}

void OpenStoryView::switchSentence(int index, std::function<void()> completion)
{
    // An index out of range returns without running the completion, so the chain stops.
    if (index < 0 || index >= static_cast<int>(_sentences.size())) return;
    auto story = self();
    auto label = _lblSentence;
    const std::string sentence = _sentences[index];
    // The label fades out, its text changes while it is invisible, it fades back in, and then the
    // completion waits kReadMs. Each sentence step therefore takes 0.5 + 0.5 + 2 = 3 seconds.
    platform::View::animate(kFadeSeconds, [label] { label->setAlpha(0); }, [story, label, sentence, completion](bool) {
        label->setText(sentence);
        platform::View::animate(kFadeSeconds, [label] { label->setAlpha(1); }, [story, completion](bool) {
            platform::RunLoop::main().after(kReadMs, [story, completion] { story->performCompletion(completion); });
        });
    });
}

void OpenStoryView::performCompletion(const std::function<void()>& completion)
{
    // An empty completion is skipped.
    if (completion) completion();
}

void OpenStoryView::performDelegate()
{
    // If the delegate has been freed, the story ends without telling anyone.
    if (auto listener = delegate()) listener->onStoryEnd(this);
}
