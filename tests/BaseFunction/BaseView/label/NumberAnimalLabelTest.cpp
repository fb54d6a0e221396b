/*
 * Drives NumberAnimalLabel's counting animation in 40 ms steps of the test clock and records the
 * text after each step. The default label starts at 50 with format "%d". The tests check step
 * sizes, clamping at 0 and INT32_MAX, retargeting while a count runs, reset, and the effect of
 * entering and leaving the background.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/label/NumberAnimalLabel.h"
#include "model/GameTimer.h"
#include "platform/ui/Application.h"

#include <climits>
#include <string>
#include <vector>

class NumberAnimalLabelTest : public ImageServiceFixture {
protected:
    // The texts shown at each 40 ms step until the count ends.
    std::vector<std::string> shownTexts(NumberAnimalLabel& label, int steps)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < steps; ++i) {
            // Each step advances the clock 40 ms and then records the text the label shows.
            advance(40);
            texts.push_back(label.text());
        }
        return texts;
    }
    std::shared_ptr<NumberAnimalLabel> label = NumberAnimalLabel::initWithFormat({0, 0, 80, 20}, 50, "%d");
};

TEST_F(NumberAnimalLabelTest, AddingALargeAmountCountsInFifteenSteps)
{
    // Going from 50 to 150 shows 56 and then 62, six per step. The fifteenth step lands exactly on
    // 150, and the count then stops.
    label->addNumber(100);
    EXPECT_TRUE(label->isNumberAnimal());
    auto texts = shownTexts(*label, 15);
    EXPECT_EQ(texts.front(), "56");
    EXPECT_EQ(texts[1], "62");
    EXPECT_EQ(texts.back(), "150");
    EXPECT_FALSE(label->isNumberAnimal());
    advance(200);
    EXPECT_EQ(label->text(), "150");
}

TEST_F(NumberAnimalLabelTest, SmallDifferencesCountOneByOne)
{
    label->updateFormat(10, "%d");
    label->addNumber(5);
    // A difference of 5 is smaller than the step count, so it counts one per step and ends after
    // five steps.
    EXPECT_EQ(shownTexts(*label, 5), (std::vector<std::string>{"11", "12", "13", "14", "15"}));
    EXPECT_FALSE(label->isNumberAnimal());
}

TEST_F(NumberAnimalLabelTest, ANegativeResultCountsDownToZero)
{
    // 50 - 80 is clamped to 0, so the count runs down from 50, shows 47 first and ends at 0.
    label->addNumber(-80);
    EXPECT_EQ(label->currentNumber(), 0);
    auto texts = shownTexts(*label, 15);
    EXPECT_EQ(texts.front(), "47");
    EXPECT_EQ(texts.back(), "0");
}

TEST_F(NumberAnimalLabelTest, AddingDuringACountMovesItsEnd)
{
    label->addNumber(100);
    advance(200);
    // After five steps the target 150 moves to 170, and fifteen more steps reach it.
    label->addNumber(20);
    EXPECT_EQ(label->currentNumber(), 170);
    shownTexts(*label, 15);
    EXPECT_EQ(label->text(), "170");
    EXPECT_FALSE(label->isNumberAnimal());
}

TEST_F(NumberAnimalLabelTest, HugeNumbersCountWithoutOverflowing)
{
    label->updateFormat(2000000000, "%d");
    // 2,000,000,000 twice would pass INT32_MAX, so the total is clamped there. The texts are
    // parsed with stoll so every value fits while the test checks they never decrease.
    label->addNumber(2000000000);
    EXPECT_EQ(label->currentNumber(), INT32_MAX);
    int64_t previous = 2000000000;
    for (auto& text : shownTexts(*label, 15)) {
        EXPECT_GE(std::stoll(text), previous);
        previous = std::stoll(text);
    }
    EXPECT_EQ(label->text(), "2147483647");
}

TEST_F(NumberAnimalLabelTest, CurrentAndTotalFormats)
{
    // initWithData shows "current/total". updateNumber replaces both parts at once.
    auto data = NumberAnimalLabel::initWithData({0, 0, 80, 20}, 30, 250);
    EXPECT_EQ(data->text(), "30/250");
    data->updateNumber(40, 300);
    EXPECT_EQ(data->text(), "40/300");
    data->addNumber(2);
    shownTexts(*data, 2);
    EXPECT_EQ(data->text(), "42/300");
}

TEST_F(NumberAnimalLabelTest, ResetShowsTheCurrentNumberAtOnce)
{
    label->addNumber(100);
    advance(80);
    // Reset jumps straight to the target, 150, and ends the count.
    label->resetNumber();
    EXPECT_EQ(label->text(), "150");
    EXPECT_FALSE(label->isNumberAnimal());
    // An unchanged number starts no count.
    label->addNumber(0);
    EXPECT_FALSE(label->isNumberAnimal());
}

TEST_F(NumberAnimalLabelTest, ComingBackFromTheBackgroundShowsTheCurrentNumber)
{
    label->addNumber(100);
    advance(120);
    // Entering the background drops every game timer, the count's among them.
    platform::Application::shared()->enterBackground();
    GameTimer::shareInstance()->applicationDidEnterBackground();
    advance(1000);
    EXPECT_NE(label->text(), "150");
    // Returning to the foreground shows the final number at once and ends the count. A later
    // addition counts normally from there.
    platform::Application::shared()->enterForeground();
    EXPECT_EQ(label->text(), "150");
    EXPECT_FALSE(label->isNumberAnimal());
    label->addNumber(5);
    shownTexts(*label, 5);
    EXPECT_EQ(label->text(), "155");
}

TEST_F(NumberAnimalLabelTest, ACountThatSurvivesTheBackgroundRunsOn)
{
    label->addNumber(100);
    advance(120);
    platform::Application::shared()->enterBackground();
    platform::Application::shared()->enterForeground();
    EXPECT_TRUE(label->isNumberAnimal());
    // Without GameTimer dropping its timers the count keeps running. Its fifteen steps take 600
    // ms, so 120 + 600 ms is enough to reach 150.
    advance(600);
    EXPECT_EQ(label->text(), "150");
}
