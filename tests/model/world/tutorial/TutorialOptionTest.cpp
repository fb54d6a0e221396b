/*
 * Checks the static builders of TutorialOption step groups. Each step carries a screen rect and a
 * delay in milliseconds, and its rect depends on the screen size set through setScreenSize.
 * Because that size is static state, TearDown restores 320x568. rects() and delays() flatten a
 * group so whole groups can be compared at once. Groups come by name, by quest step count or by
 * quest id, and the append helpers extend an existing group in place.
 */
#include <gtest/gtest.h>

#include "model/world/tutorial/TutorialOption.h"
#include "support/BrinholdTest.h"

namespace {

using Rect = TutorialOption::Rect;

class TutorialOptionTest : public BrinholdTest {
protected:
    void TearDown() override
    {
        // Restores the 568 height that GroupsOnATallScreen and the other defaults rely on, in case
        // a test switched to 480.
        TutorialOption::setScreenSize(320, 568);
        BrinholdTest::TearDown();
    }
    static std::vector<Rect> rects(const TutorialOption::Group& group)
    {
        std::vector<Rect> list;
        for (const auto& step : group)
            list.push_back(step->rect());
        return list;
    }
    static std::vector<int64_t> delays(const TutorialOption::Group& group)
    {
        std::vector<int64_t> list;
        for (const auto& step : group)
            list.push_back(step->delay());
        return list;
    }
};

TEST_F(TutorialOptionTest, StepsFollowTheScreenHeight)
{
    struct Case {
        double height;
        Rect questStep;
        Rect tutorial2First;
    };
    // The height grows by 88 from 480 to 568; the quest step moves down by 44 (314 to 358) and
    // Tutorial2's first step by the full 88 (360 to 448).
    for (const auto& c : {Case{480, {65, 314, 83, 30}, {279, 360, 44, 48}},
                          Case{568, {65, 358, 83, 30}, {279, 448, 44, 48}}}) {
        SCOPED_TRACE(c.height);
        TutorialOption::setScreenSize(320, c.height);
        EXPECT_EQ(TutorialOption::getQuestTutorialGroupWithCount(1).at(0)->rect(), c.questStep);
        EXPECT_EQ(TutorialOption::getTutorialGroup("Tutorial2")->at(0)->rect(), c.tutorial2First);
    }
    TutorialOption::setScreenSize(320, 480);
    // At 480 the quest clear step sits at y 415; Tutorial1's last step at 568 is 459, which is 415
    // + 44.
    EXPECT_EQ(TutorialOption::getQuestClearTutorial()->rect(), (Rect{118.5, 415, 83, 33}));
    EXPECT_EQ(TutorialOption::getQuestClearTutorial()->delay(), 1800);
    EXPECT_EQ(TutorialOption::getCloseQuestInfoTutorial()->rect(), (Rect{260, 102, 25, 27}));
}

TEST_F(TutorialOptionTest, GroupsOnATallScreen)
{
    TutorialOption::setScreenSize(320, 568);  // C = 44
    struct Case {
        std::string name;
        std::vector<Rect> rects;
        std::vector<int64_t> delays;
    };
    // Each case lists every step's rect and delay in order; most delays are the default 100, with
    // longer waits (500 and 1500 to 2200) on particular steps.
    const std::vector<Case> cases = {
        {"Tutorial1",
         {{65, 358, 83, 30}, {65, 358, 83, 30}, {65, 358, 83, 30}, {65, 358, 83, 30}, {65, 358, 83, 30},
          {118.5, 459, 83, 33}},
         {100, 100, 100, 100, 100, 1800}},
        {"Tutorial2",
         {{279, 448, 44, 48}, {9, 151, 96, 91}, {29, 531, 83, 33}, {131, 290, 63, 25}, {119, 301, 83, 33}},
         {100, 500, 100, 100, 100}},
        {"Tutorial3", {{27, 519, 41, 38}, {48, 281, 75, 48}, {198, 269, 75, 54}}, {100, 100, 100}},
        {"Tutorial4",
         {{83, 519, 41, 38}, {279, 448, 44, 48}, {123, 162, 77, 78}, {29, 531, 83, 33}, {131, 290, 63, 25},
          {119, 301, 83, 33}},
         {100, 100, 500, 100, 100, 100}},
        {"Tutorial5", {{140, 519, 41, 38}}, {100}},
        {"Tutorial6", {{73, 427, 172, 45}, {9, 204, 91, 61}, {114, 204, 91, 61}, {114, 448, 82, 33}},
         {100, 100, 100, 100}},
        {"Tutorial6.1", {{73, 368, 172, 45}, {114, 448, 82, 33}}, {100, 100}},
        {"Tutorial7", {{83, 519, 41, 38}, {78, 375, 186, 50}, {119, 301, 83, 33}}, {100, 100, 100}},
        {"Tutorial8",
         {{252, 519, 41, 38}, {219, 240, 90, 105}, {119, 301, 83, 33}, {13, 180, 88, 85}, {119, 81, 88, 85},
          {217, 180, 88, 85}, {228, 465, 83, 33}},
         {100, 100, 100, 2200, 1500, 1500, 2000}},
        {"AlchemistTutorial", {{279, 388, 48, 48}, {248, 110, 58, 32}, {51, 349, 218, 32}}, {100, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = TutorialOption::getTutorialGroup(c.name);
        ASSERT_TRUE(group);
        EXPECT_EQ(rects(*group), c.rects);
        EXPECT_EQ(delays(*group), c.delays);
    }
}

TEST_F(TutorialOptionTest, NamesWithoutAGroupAnswerNothing)
{
    // Lookup is exact: an unknown suffix, a different case, a trailing space and the empty name
    // all yield null.
    for (const char* name : {"Tutorial6.2", "Tutorial9", "", "tutorial1", "Tutorial1 "})
        EXPECT_FALSE(TutorialOption::getTutorialGroup(name)) << name;
    // Zero and negative counts yield empty groups rather than failing.
    EXPECT_TRUE(TutorialOption::getQuestTutorialGroupWithCount(0).empty());
    EXPECT_TRUE(TutorialOption::getQuestTutorialGroupWithCount(-3).empty());
}

TEST_F(TutorialOptionTest, AQuestsBeginAndEndGroupsFollowItsSentences)
{
    // Quest 1 of the shipped data has five accept sentences and one processed sentence.
    EXPECT_EQ(TutorialOption::getQuestTutorialBeginGroupWithQuestId(1).size(), 4u);
    // The single end step lands at 44 + 314 = 358, the quest step position on the default 568
    // screen; five accept sentences give four begin steps.
    EXPECT_EQ(rects(TutorialOption::getQuestTutorialEndGroupWithQuestId(1)), (std::vector<Rect>{{65, 44 + 314, 83, 30}}));
    // An unknown quest id yields empty groups on both sides.
    EXPECT_TRUE(TutorialOption::getQuestTutorialBeginGroupWithQuestId(424242).empty());
    EXPECT_TRUE(TutorialOption::getQuestTutorialEndGroupWithQuestId(424242).empty());
}

TEST_F(TutorialOptionTest, DelaysAreWaitedInWholeSeconds)
{
    // The expected seconds match truncating division by 1000: 500 gives 0, 1800 gives 1 and 2200
    // gives 2.
    for (auto [delay, seconds] : std::vector<std::pair<int64_t, int64_t>>{{100, 0}, {500, 0}, {1800, 1}, {2200, 2}}) {
        TutorialOption step;
        step.setDelay(delay);
        EXPECT_EQ(step.delaySeconds(), seconds) << delay;
    }
    // A default step has a 100 delay, no scroll-view lock and an empty rect.
    TutorialOption plain;
    EXPECT_EQ(plain.delay(), 100);
    EXPECT_FALSE(plain.disableScrollView());
    EXPECT_EQ(plain.rect(), Rect{});
}

TEST_F(TutorialOptionTest, EachRequestBuildsNewSteps)
{
    // The first group is changed; the second lookup must still hold the built-in values, so each
    // lookup returns fresh steps that share nothing.
    auto first = TutorialOption::getTutorialGroup("Tutorial5");
    first->at(0)->setRect({1, 2, 3, 4});
    first->at(0)->setDelay(9000);
    auto second = TutorialOption::getTutorialGroup("Tutorial5");
    EXPECT_EQ(second->at(0)->rect(), (Rect{140, 519, 41, 38}));
    EXPECT_EQ(second->at(0)->delay(), 100);
}

TEST_F(TutorialOptionTest, AppendingSteps)
{
    // At 480, Tutorial5's step sits at y 431 instead of 519, which is 88 higher.
    TutorialOption::setScreenSize(320, 480);
    auto group = TutorialOption::getQuestTutorialGroupWithCount(2);
    TutorialOption::appendQuestCloseTutorial(group);
    TutorialOption::appendQuestClearTutorial(group);
    TutorialOption::appendTutorialGroups(group, *TutorialOption::getTutorialGroup("Tutorial5"));
    // The order is two quest steps, then the close step, the clear step and the Tutorial5 step.
    EXPECT_EQ(rects(group), (std::vector<Rect>{{65, 314, 83, 30}, {65, 314, 83, 30}, {260, 102, 25, 27},
                                               {118.5, 415, 83, 33}, {140, 431, 41, 38}}));
}

}  // namespace
