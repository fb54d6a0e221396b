/*
 * Tests the tower's story screens (the start screen, the opening story and the closing story),
 * each driven by the test app's clock and taps. The start screen hides a corner panel tagged as
 * its setting view. After any tap it leaves within 500 ms, and it shows the panel again 500 ms
 * after that. The opening story reports its end to the delegate at exactly 22500 ms. The closing
 * story ignores taps until canClose holds. While it runs, it holds one entry in PopViewSheduler.
 */
#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "ClosingListener.h"
#include "TowerScreenTest.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "platform/ui/Label.h"
#include "screens/tower/story/CloseStoryDelegate.h"
#include "screens/tower/story/CloseStoryView.h"
#include "screens/tower/story/GameStartView.h"
#include "screens/tower/story/OpenStoryDelegate.h"
#include "screens/tower/story/OpenStoryView.h"

namespace {
// Implements both story delegates and counts each kind of end apart, so one listener can serve
// either view and the test can check that only the right counter moved.
class StoryListener : public OpenStoryDelegate, public CloseStoryDelegate {
public:
    void onStoryEnd(OpenStoryView*) override { ++opening; }
    void onStoryEnd(CloseStoryView*) override { ++closing; }
    int opening = 0;
    int closing = 0;
};
}  // namespace

class StoryTest : public TowerScreenTest {
protected:
    // Puts a small view with the start screen's setting-view tag on the host, so the test can
    // watch the start screen hide it and later show it again.
    std::shared_ptr<platform::View> cornerPanel()
    {
        auto panel = std::make_shared<platform::View>(platform::Rect{8, 300, 40, 132});
        panel->setTag(GameStartView::kSettingViewTag);
        host().addSubview(panel);
        return panel;
    }
};

TEST_F(StoryTest, TheStartScreenClosesUnderTheCurtainOnAnyTap)
{
    auto panel = cornerPanel();
    auto listener = std::make_shared<ClosingListener>();
    auto start = GameStartView::init();
    start->setDelegate(listener);
    start->showViewAnimal(false);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(start->versionLabel()->text(), "V" + GameData::shareInstance()->getAppVersion());
    EXPECT_EQ(start->startPrompt()->text(), GameBase::getLocalString("startGame"));
    // Tapping the version label stands for any tap. The host stops taking touches at once, so no
    // second tap can land while the curtain runs.
    tapView(*start->versionLabel());
    EXPECT_FALSE(host().isUserInteractionEnabled());
    // Half a second after the tap, the start view has left its superview and the listener has
    // heard exactly one close. The panel stays hidden for another 500 ms before the host takes
    // touches again.
    app->advance(500);
    EXPECT_EQ(start->superview(), nullptr);
    EXPECT_EQ(listener->closed, 1);
    EXPECT_TRUE(panel->isHidden());
    app->advance(500);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(host().isUserInteractionEnabled());
}

TEST_F(StoryTest, TheOpeningStoryEndsAfterItsFiveScenes)
{
    auto listener = std::make_shared<StoryListener>();
    auto story = OpenStoryView::initWithFrame({0, 0, 320, 568});
    story->setup();
    story->setDelegate(listener);
    host().addSubview(story);
    story->start();
    // The 480-high stage sits 44 points down, since (568 - 480) / 2 = 44 centres it in the
    // 568-point frame.
    EXPECT_EQ(story->stage()->frame(), (platform::Rect{0, 44, 320, 480}));
    app->advance(4000);
    EXPECT_EQ(story->sentenceLabel()->text(), GameBase::getLocalString("openStorySentence1"));
    app->tap({160, 300});
    // With the tap made at 4000 ms counted in, 4000 + 18499 = 22499 ms is still one millisecond
    // short of the end. The next millisecond ends the story with all five scene images loaded.
    app->advance(18499);
    EXPECT_EQ(listener->opening, 0);
    app->advance(1);
    EXPECT_EQ(listener->opening, 1);
    EXPECT_EQ(story->sceneImages().size(), 5u);
    EXPECT_EQ(story->sentenceLabel()->text(), GameBase::getLocalString("openStorySentence5"));
}

TEST_F(StoryTest, TheClosingStoryTakesATapOnlyOnceTheCreditsHaveAppeared)
{
    auto listener = std::make_shared<StoryListener>();
    auto story = CloseStoryView::initWithFrame({0, 0, 320, 568});
    story->setup();
    story->setDelegate(listener);
    host().addSubview(story);
    // The scheduler count is read before start, so the test checks only the one entry this story
    // adds and later gives back.
    const int held = PopViewSheduler::shareInstance()->count();
    story->start();
    EXPECT_EQ(PopViewSheduler::shareInstance()->count(), held + 1);
    app->advance(3000);
    // At 3000 ms the credits are not up yet, so this tap is dropped. After another 500 ms canClose
    // holds and the same tap ends the story.
    app->tap({160, 300});
    EXPECT_EQ(listener->closing, 0);
    app->advance(500);
    EXPECT_TRUE(story->canClose());
    app->tap({160, 300});
    EXPECT_EQ(listener->closing, 1);
    // Removing the view twice must release its scheduler entry only once, so the count comes back
    // exactly to the value held before start.
    story->removeFromSuperview();
    story->removeFromSuperview();
    EXPECT_EQ(PopViewSheduler::shareInstance()->count(), held);
}
