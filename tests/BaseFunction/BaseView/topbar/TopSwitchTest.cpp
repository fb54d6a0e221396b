/*
 * Tests TopSwitch, a row of tab buttons built by initWithDicData from a frame, titles, a start x
 * and y, and several picture lists. It runs inside a headless app that the fixture owns and
 * destroys before the base teardown. The checks cover the buttons' tags, positions and titles and
 * which button starts selected. They also check that the delegate hears only of a change of
 * selection and that empty picture lists build nothing.
 */
#include "BaseFunction/BaseView/topbar/TopSwitch.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <vector>

namespace {
platform::ImagePtr picture(int pointWidth, int pointHeight)
{
    // Pictures are at scale 2 with four bytes per pixel, so a 20 x 10 point picture is 40 x 20
    // pixels and 20 x 10 x 16 = 3200 bytes, all set to 255.
    return platform::Image::fromPixels(pointWidth * 2, pointHeight * 2, 2,
                                       std::vector<uint8_t>(static_cast<size_t>(pointWidth * pointHeight) * 16, 255));
}

class Listener : public TopSwitchDelegate {
public:
    void switchButtonTouch(TopSwitch*, long index) override { told.push_back(index); }
    std::vector<long> told;
};
}  // namespace

class TopSwitchTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        owned = std::make_unique<HeadlessApp>();
    }
    void TearDown() override
    {
        // The app is destroyed before the base teardown runs.
        owned.reset();
        BrinholdTest::TearDown();
    }
    HeadlessApp& app() { return *owned; }
    std::shared_ptr<TopSwitch> makeSwitch(const std::vector<std::string>& titles)
    {
        auto tab = [] { return picture(20, 10); };
        // Three pictures in the first list make three buttons; the second list has one picture,
        // and the third list's widths of 60, 61 and 50 set the spacing.
        auto topSwitch = TopSwitch::initWithDicData(platform::Rect(0, 100, 320, 40), titles, 10, 5, {tab(), tab(), tab()}, {tab()},
                                                    {picture(60, 30), picture(61, 30), picture(50, 30)}, {});
        app().window().addSubview(topSwitch);
        return topSwitch;
    }
    std::unique_ptr<HeadlessApp> owned;
};

TEST_F(TopSwitchTest, ButtonsSitSideBySideTaggedByIndexWithTheFirstSelected)
{
    auto topSwitch = makeSwitch({"A", "B"});
    ASSERT_EQ(topSwitch->switchButtons().size(), 3u);
    EXPECT_EQ(topSwitch->count(), 3);
    std::vector<float> xs;
    for (size_t i = 0; i < 3; ++i) {
        auto& button = topSwitch->switchButtons()[i];
        EXPECT_EQ(button->tag(), TopSwitch::kButtonTagBase + static_cast<int>(i));
        EXPECT_EQ(button->frame().y(), 5);
        xs.push_back(button->frame().x());
    }
    // Buttons start at x 10 and each follows the previous one's width from the third picture list:
    // 10, then 10 + 60 = 70, then 70 + 61 = 131.
    EXPECT_EQ(xs, (std::vector<float>{10, 70, 131}));
    EXPECT_EQ(topSwitch->getSelectIndex(), 0);
    EXPECT_TRUE(topSwitch->switchButtons()[0]->isSelected());
    // Titles and selected pictures that run out leave the later buttons without them.
    EXPECT_EQ(topSwitch->switchButtons()[1]->titleForState(platform::ControlState::Normal), "B");
    // Two titles for three buttons leave the third button with no title at all, not an empty one.
    EXPECT_EQ(topSwitch->switchButtons()[2]->titleForState(platform::ControlState::Normal), std::nullopt);
}

TEST_F(TopSwitchTest, OnlyANewSelectionIsTold)
{
    auto topSwitch = makeSwitch({});
    auto listener = std::make_shared<Listener>();
    topSwitch->setDelegate(listener);
    // Tapping the first button, which is already selected, tells the delegate nothing.
    EXPECT_TRUE(app().tapTag(TopSwitch::kButtonTagBase));
    EXPECT_TRUE(listener->told.empty());
    EXPECT_TRUE(app().tapTag(TopSwitch::kButtonTagBase + 2));
    EXPECT_EQ(listener->told, std::vector<long>{2});
    EXPECT_EQ(topSwitch->getSelectIndex(), 2);
    EXPECT_FALSE(topSwitch->switchButtons()[0]->isSelected());
    // 7 is past the last button, so the selection stays at 2.
    topSwitch->setSelectIndex(7);
    EXPECT_EQ(topSwitch->getSelectIndex(), 2);
}

TEST_F(TopSwitchTest, WithoutPicturesNothingIsBuiltOrSelected)
{
    // Empty first lists give no buttons, even with a picture in the third list, and the selection
    // is -1.
    auto topSwitch = TopSwitch::initWithDicData(platform::Rect(0, 0, 320, 40), {}, 0, 0, {}, {}, {picture(10, 10)}, {});
    EXPECT_TRUE(topSwitch->switchButtons().empty());
    EXPECT_EQ(topSwitch->getSelectIndex(), -1);
}
