/*
 * Drives an EffectView through the playback of nested effect items on the run loop's clock. A
 * recording delegate checks the order and timing of the start, end and finish reports. The fixture
 * puts the player inside the host view with one target view, which every leaf aims at whether it
 * hits or misses. The helpers build leaves, groups that link each child back to its parent, and
 * the data that carries the delegate. Start times are measured from the clock reading taken in
 * SetUp.
 */
#include "BattleScreenTest.h"

#include "model/battle/EffectData.h"
#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "platform/foundation/RunLoop.h"
#include "screens/battle/effects/EffectView.h"

#include <string>
#include <vector>

namespace {

// Records what the effect player tells its delegate, with the clock time of each report.
class Recorder : public EffectDataDelegate {
public:
    std::vector<std::string> events;
    // Returned from every end report; setting it false lets a test refuse to go on after a leaf.
    bool answer = true;
    int64_t startMs = 0;

    bool onPlayItemStart(EffectData&, EffectItem& item) override
    {
        // Only starts carry a time, so the order tests can compare whole lists without caring when
        // ends land.
        events.push_back("start " + item.numberString + " @" + std::to_string(now() - startMs));
        return true;
    }
    bool onPlayItemEnd(EffectData&, EffectItem& item) override
    {
        events.push_back("end " + item.numberString);
        return answer;
    }
    void onPlayEffectEnd(EffectData&) override { events.push_back("over"); }
    static int64_t now() { return platform::RunLoop::main().clock()->monotonicMs(); }
};

class EffectViewTest : public BattleScreenTest {
protected:
    void SetUp() override
    {
        BattleScreenTest::SetUp();
        player = std::make_shared<EffectView>(platform::Rect(0, 90, 320, 390));
        host().addSubview(player);
        target = std::make_shared<platform::View>(platform::Rect(100, 100, 100, 70));
        player->addSubview(target);
        recorder = std::make_shared<Recorder>();
        // Taken after the views are built, so a leaf with no delay reports @0.
        recorder->startMs = Recorder::now();
    }

    std::shared_ptr<EffectItem> number(const std::string& text, float delay = 0)
    {
        auto item = EffectItem::create();
        item->effectType = 0;
        item->numberString = text;
        item->delay = delay;
        item->taget = EffectTaget::create();
        item->taget->tagetView = target;
        item->taget->missTagetView = target;
        return item;
    }
    std::shared_ptr<EffectItem> group(bool ordered, std::vector<std::shared_ptr<EffectItem>> items)
    {
        auto item = EffectItem::create();
        item->isArray = true;
        item->isOrder = ordered;
        for (auto& child : items)
            child->superItem = item;
        item->itemArray = std::move(items);
        return item;
    }
    std::shared_ptr<EffectData> data(std::vector<std::shared_ptr<EffectItem>> items)
    {
        auto effect = EffectData::create();
        effect->effectItems = std::move(items);
        effect->delegate = recorder;
        return effect;
    }

    std::shared_ptr<EffectView> player;
    std::shared_ptr<platform::View> target;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(EffectViewTest, AnEmptyGroupEndsAtOnceWithoutShowingAnything)
{
    player->playEffect(data({group(false, {})}));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"over"});
}

TEST_F(EffectViewTest, AParallelGroupShowsEachLeafAfterTwiceItsDelayAndEndsWithTheLast)
{
    player->playEffect(data({group(false, {number("a"), number("b", 0.1f), number("c", 0.2f)})}));
    // Three seconds covers every delay and display used here.
    app->advance(3000);
    // Delays of 0.1 and 0.2 seconds show up at 200 and 400 ms, twice the delay. The ends follow in
    // leaf order and the finish comes last.
    const std::vector<std::string> expected = {"start a @0", "start b @200", "start c @400", "end a", "end b", "end c", "over"};
    EXPECT_EQ(recorder->events, expected);
}

TEST_F(EffectViewTest, AnOrderedGroupStartsTheNextLeafWhenThePreviousHasEnded)
{
    player->playEffect(data({group(true, {number("a"), number("b", 0.1f)})}));
    app->advance(3000);
    // Two starts, two ends and the finish make five entries; only the order around the first leaf
    // and the last report is pinned.
    ASSERT_EQ(recorder->events.size(), 5u);
    EXPECT_EQ(recorder->events[0], "start a @0");
    EXPECT_EQ(recorder->events[1], "end a");
    EXPECT_EQ(recorder->events.back(), "over");
}

TEST_F(EffectViewTest, ANoForALeafEndsTheDataAndTheNextTopLevelItemNeverShows)
{
    recorder->answer = false;
    player->playEffect(data({number("a"), number("b")}));
    app->advance(3000);
    const std::vector<std::string> expected = {"start a @0", "end a", "over"};
    EXPECT_EQ(recorder->events, expected);
}

TEST_F(EffectViewTest, ALeafWithoutNumberNotifyIsShownSilentlyButItsEndIsReported)
{
    auto item = number("a");
    item->isSendNumberNotify = false;
    player->playEffect(data({item}));
    app->advance(3000);
    // The leaf writes no start entry, yet its end and the finish are still reported.
    const std::vector<std::string> expected = {"end a", "over"};
    EXPECT_EQ(recorder->events, expected);
}

TEST_F(EffectViewTest, AfterStopEffectADelayedLeafShowsNothingAndTheDelegateHearsNothing)
{
    player->playEffect(data({number("a", 0.5f)}));
    player->stopEffect();
    app->advance(3000);
    // Stopping before the half-second delay runs out leaves the target without subviews and the
    // delegate silent.
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_TRUE(target->subviews().empty());
}

}  // namespace
