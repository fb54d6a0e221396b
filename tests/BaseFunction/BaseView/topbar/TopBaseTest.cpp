/*
 * Tests the TopBase title bar on the mall screen, which is pushed over the lab. setLabelInfo fits
 * a title into its frame, either by widening the label when setIsFuWidth is on or by shrinking the
 * bold font otherwise. The back button asks a delegate before it leaves the screen. boldWidth
 * measures a text in the bold system font, and titleWiderThan grows a run of W's past a width so
 * that the test has a title that needs fitting.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/topbar/TopBase.h"

#include <string>

namespace {
float boldWidth(const std::string& text, float size) { return TextMeasure::maxcgSize(text, platform::Font::boldSystemFont(size), 200).width; }

// A title whose width in the bold 20-point font lies above the low bound and at most the high one.
std::string titleWiderThan(float low, float high)
{
    // Adds one W at a time until the width passes low, then checks that it did not overshoot high,
    // so the widened frame can hold the title at full size.
    std::string text = "W";
    while (boldWidth(text, 20) <= low) text += "W";
    EXPECT_LE(boldWidth(text, 20), high);
    return text;
}

class Veto : public TopViewDelegate {
public:
    // Returning allow lets the test switch between blocking and permitting the back action.
    bool onTopBackTouch() override { return allow; }
    bool allow = false;
};
}  // namespace

class TopBaseTest : public ImageServiceFixture {
protected:
    void SetUp() override
    {
        ImageServiceFixture::SetUp();
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeMall, false);
        screen = std::dynamic_pointer_cast<ControllerBase>(manager->getLastController());
        bar = TopBase::initWithParent(screen);
        screen->view()->addSubview(bar);
    }
    std::shared_ptr<ControllerBase> screen;
    std::shared_ptr<TopBase> bar;
};

TEST_F(TopBaseTest, TitlesFitTheirFrame)
{
    auto& label = *bar->titleLabel();
    EXPECT_EQ(label.text(), "Title");
    EXPECT_EQ(bar->backButton()->tag(), TopBase::kBackButtonTag);

    bar->setLabelInfo("Lab");
    // A short title keeps the default frame, 220 wide and centred, at the 20-point size.
    EXPECT_EQ(label.frame(), platform::Rect(50, 20, 220, 28));
    EXPECT_EQ(label.textAlignment(), platform::TextAlignment::Center);
    EXPECT_EQ(label.font().size(), 20);

    std::string wide = titleWiderThan(220, 266);
    // With the flag on, the frame grows to 266, the text aligns left and the size stays 20.
    bar->setIsFuWidth(true);
    bar->setLabelInfo(wide);
    EXPECT_EQ(label.frame().width(), 266);
    EXPECT_EQ(label.textAlignment(), platform::TextAlignment::Left);
    EXPECT_EQ(label.font().size(), 20);

    bar->setIsFuWidth(false);
    bar->setLabelInfo(wide);
    EXPECT_EQ(label.frame().width(), 220);
    // With the flag off the frame stays 220, and the size drops in half-point steps to the largest
    // one that fits: the text fits at size but would not at size + 0.5.
    float size = label.font().size();
    EXPECT_LT(size, 20);
    EXPECT_EQ(size * 2, std::floor(size * 2));
    EXPECT_LE(boldWidth(wide, size), 220);
    EXPECT_GT(boldWidth(wide, size + 0.5f), 220);

    bar->setLabelInfo("");
    EXPECT_EQ(label.text(), "");
}

TEST_F(TopBaseTest, TheBackButtonAsksTheDelegateFirst)
{
    auto veto = std::make_shared<Veto>();
    bar->setDelegate(veto);
    bar->BackButtonTouch(nullptr);
    // While the delegate returns false, the back touch leaves the mall on top.
    app->advance(500);
    EXPECT_EQ(manager->getLastView(), ViewTypeMall);

    veto->allow = true;
    // Once it returns true, the same touch pops back to the lab.
    bar->BackButtonTouch(nullptr);
    app->advance(500);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
}
