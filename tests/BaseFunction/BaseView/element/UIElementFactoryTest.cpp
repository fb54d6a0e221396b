/*
 * Checks the frames, pictures and label styling that UIElementFactory gives its title plates and
 * element plates. Each case sets the device kind, and for titles the language, before building a
 * view. The expected geometry is computed from the loaded image sizes and the screen bounds, so it
 * follows the assets rather than fixed numbers.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"

using platform::Rect;
using platform::Size;

namespace {
// Returns the first direct subview that is a Label, or nullptr; nested labels are not searched.
platform::Label* labelIn(platform::View& view)
{
    for (auto& subview : view.subviews())
        if (auto* label = dynamic_cast<platform::Label*>(subview.get())) return label;
    return nullptr;
}
}  // namespace

class UIElementFactoryTest : public ImageServiceFixture {
protected:
    // The title background's size, the reference every expected title frame is built from.
    Size plate() { return ImageService::load("ui_title_bg")->size(); }
};

TEST_F(UIElementFactoryTest, TheTitlePlateIsCentredUnderTheTopBar)
{
    // Phones place the plate at y 45 and tablets at y 88. English switches to the rounded font, at
    // 16 on phones, and other text uses the system font; tablets use size 26 either way.
    struct Case { bool tablet; bool english; float y; std::string font; float size; };
    const std::vector<Case> cases = {
        {false, false, 45, platform::Font::systemFontName(), 15}, {false, true, 45, "VAGRounded Lt", 16},
        {true, false, 88, platform::Font::systemFontName(), 26},  {true, true, 88, "VAGRounded Lt", 26},
    };
    for (const auto& c : cases) {
        platform::Device::current().setTablet(c.tablet);
        setEnglish(c.english);
        auto view = UIElementFactory::createTitleView("Lab");
        // The plate is centred horizontally on the screen at its own image size.
        EXPECT_EQ(view->frame(), Rect((platform::Screen::bounds().width() - plate().width) * 0.5f, c.y, plate().width, plate().height));
        auto* label = labelIn(*view);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Lab");
        EXPECT_EQ(label->font(), platform::Font(c.font, c.size));
        EXPECT_EQ(label->textColor(), UIElementFactory::titleColor());
        // The label covers the whole plate, pushed down 1 point.
        EXPECT_EQ(label->frame(), Rect(0, 1, plate().width, plate().height));
    }
}

TEST_F(UIElementFactoryTest, AMessageTitleScalesThePlateToItsHeight)
{
    auto view = UIElementFactory::createMsgTitleView("Notice", 30);
    // The width keeps the plate's aspect ratio at height 30 and is truncated toward zero; a 200 by
    // 60 plate, for example, gives 30 * 200 / 60 = 100.
    float width = static_cast<float>(static_cast<int>(30 * plate().width / plate().height));
    EXPECT_EQ(view->frame(), Rect(0, 0, width, 30));
    EXPECT_EQ(view->subviews().front()->frame(), Rect(0, 0, width, 30));
    // In a message title the label is pushed down 3 points instead of 1.
    EXPECT_EQ(labelIn(*view)->frame(), Rect(0, 3, width, 30));
}

TEST_F(UIElementFactoryTest, TheElementPlateCentresTheTypesIcon)
{
    struct Case { int type; bool tablet; std::string icon; };
    // Type 3 uses a separate large icon on tablets, while type 6 uses the same icon on both device
    // kinds.
    const std::vector<Case> cases = {{3, false, "power_icon3"}, {3, true, "power_icon3_big"}, {6, true, "crystal_element_icon"},
                                     {6, false, "crystal_element_icon"}};
    for (const auto& c : cases) {
        platform::Device::current().setTablet(c.tablet);
        auto plateView = UIElementFactory::createPowerElementView(c.type);
        EXPECT_EQ(plateView->image(), ImageService::load("element_bg"));
        ASSERT_EQ(plateView->subviews().size(), 1u);
        auto* icon = dynamic_cast<platform::ImageView*>(plateView->subviews().front().get());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->image(), ImageService::load(c.icon)) << c.type << c.tablet;
        Size iconSize = icon->image()->size(), plateSize = plateView->bounds().size;
        // The icon keeps its image size and is centred in the plate.
        EXPECT_EQ(icon->frame(), Rect((plateSize.width - iconSize.width) * 0.5f, (plateSize.height - iconSize.height) * 0.5f,
                                      iconSize.width, iconSize.height));
    }
}
