/*
 * Checks the buttons CreateButton builds against pictures loaded from the ImageService fixture's
 * bundle. It covers popup buttons sized from their picture with a stroked title found by
 * kTitleTag, icons placed after or beside the title, small and close buttons, the shrink on press,
 * plain buttons with state pictures, a loading button and bottom tabs. picture() gives a named
 * picture's size, so expected frames follow the bundle's artwork instead of fixed numbers. Title
 * fonts depend on the English flag, the tablet flag and which builder is used.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"

#include <filesystem>
#include <string>
#include <vector>
#include "support/BuildPaths.h"

using platform::Color;
using platform::Point;
using platform::Rect;
namespace ControlState = platform::ControlState;

namespace {
// Finds the title as the UIStrokeLabel tagged kTitleTag; the result is null if the tag is missing
// or the view is some other kind.
UIStrokeLabel* titleOf(platform::View& button) { return dynamic_cast<UIStrokeLabel*>(button.viewWithTag(CreateButton::kTitleTag)); }

// Returns the first image view that is not the button's own imageView, which is the extra icon the
// builders add.
platform::ImageView* iconOf(platform::View& button)
{
    for (auto& subview : button.subviews())
        if (auto* icon = dynamic_cast<platform::ImageView*>(subview.get()); icon && subview.get() != static_cast<platform::Button&>(button).imageView().get())
            return icon;
    return nullptr;
}
}  // namespace

class CreateButtonTest : public ImageServiceFixture {
protected:
    platform::Size picture(const std::string& name) { return ImageService::load(name)->size(); }
};

TEST_F(CreateButtonTest, APopupButtonAtAPointTakesThePictureSize)
{
    // Given only a point, the frame takes the size of the pop_btn picture.
    auto button = CreateButton::popButton(Point{110, 300}, {}, {}, "OK");
    EXPECT_EQ(button->frame(), Rect(Point{110, 300}, picture("pop_btn")));
    EXPECT_EQ(button->getButtonText(), "OK");
    auto* title = titleOf(*button);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textColor(), Color::white());
    EXPECT_EQ(title->strokeColor(), CreateButton::popTitleStrokeColor());
    EXPECT_EQ(title->strokeWidth(), 2.0);
    EXPECT_EQ(title->textAlignment(), platform::TextAlignment::Center);
    // The background is stretchable with a 30-point left cap, so it can widen without distorting
    // its ends.
    EXPECT_TRUE(button->backgroundImageForState(ControlState::Normal)->isStretchable());
    EXPECT_EQ(button->backgroundImageForState(ControlState::Normal)->capInsets().left, 30);
}

TEST_F(CreateButtonTest, PopupTitleFontFollowsEditionDeviceAndEnglishFlag)
{
    struct Case { bool english; bool tablet; bool isEng; std::string font; float size; float cap; };
    // On a phone the plain builder uses a 13-point system font and the Eng builder a 14-point
    // font. A tablet raises the plain builder to 23 points. The English flag gives either builder
    // a 12-point font. The cap is 50 on a tablet and 30 otherwise.
    const std::vector<Case> cases = {
        {false, false, false, platform::Font::systemFontName(), 13, 30}, {false, true, false, platform::Font::systemFontName(), 23, 50},
        {false, false, true, "Trebuchet MS", 14, 30},                     {true, false, false, "VAGRounded Lt", 12, 30},
        {true, true, true, "VAGRounded Lt", 12, 50},
    };
    for (const auto& c : cases) {
        setEnglish(c.english);
        platform::Device::current().setTablet(c.tablet);
        auto button = c.isEng ? CreateButton::popEngButton({0, 0}, {}, {}, "Go") : CreateButton::popButton({0, 0}, {}, {}, "Go");
        auto* title = titleOf(*button);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->font().name(), c.font) << c.english << c.tablet << c.isEng;
        EXPECT_EQ(title->font().size(), c.size);
        EXPECT_EQ(button->backgroundImageForState(ControlState::Normal)->capInsets().left, c.cap);
        // In every case the title spans the whole width of the button.
        EXPECT_EQ(title->frame().width(), button->frame().width());
    }
}

TEST_F(CreateButtonTest, TheIconOfAFramedPopupButtonLiesRightOfTheButton)
{
    auto button = CreateButton::popButtonWithFrame(Rect(0, 0, 130, 48), {}, {}, "Buy", "crystal_element_icon");
    auto* icon = iconOf(*button);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->image(), ImageService::load("crystal_element_icon"));
    platform::Size size = picture("crystal_element_icon");
    // The icon starts 2 points past the 130-wide button, at x 132. It is centred vertically and
    // then raised by 2, at (48 − height) / 2 − 2. Since the button does not clip, the icon outside
    // it still shows.
    EXPECT_EQ(icon->frame(), Rect(132, (48 - size.height) * 0.5f - 2, size.width, size.height));
    EXPECT_FALSE(button->clipsToBounds());
}

TEST_F(CreateButtonTest, TitleAndIconSitSideBySideCentredAsAGroup)
{
    auto button = CreateButton::popButtonTaregtActionTitleIcon(Point{0, 0}, {}, {}, "10", "crystal_element_icon");
    auto* title = titleOf(*button);
    auto* icon = iconOf(*button);
    ASSERT_TRUE(title && icon);
    EXPECT_EQ(icon->image(), ImageService::load("crystal_element_icon"));
    float width = button->frame().width();
    float left = title->frame().minX();
    float right = width - icon->frame().maxX();
    // The gap left of the title and the gap right of the icon match within 2.5 points, with 2
    // points between title and icon, so the pair is centred as a group.
    EXPECT_NEAR(left, right, 2.5f);
    EXPECT_FLOAT_EQ(icon->frame().minX(), title->frame().maxX() + 2);
    EXPECT_EQ(title->font().size(), 14);
}

TEST_F(CreateButtonTest, SmallPopupButtons)
{
    // With -1 for width and height, the frame comes out as the size of the pop_small_btn picture.
    auto small = CreateButton::popSmallButtonWithFrame(Rect(245, 32, -1, -1), {}, {}, "Enter");
    EXPECT_EQ(small->frame(), Rect(Point{245, 32}, picture("pop_small_btn")));
    // The title fills the button but stops 3 points short of its bottom.
    EXPECT_EQ(titleOf(*small)->frame(), Rect(0, 0, small->frame().width(), small->frame().height() - 3));
    EXPECT_EQ(titleOf(*small)->font().size(), 12);

    auto withIcon = CreateButton::popSmallIconButton(Rect(245, 32, 64, 35), {}, {}, "10", "crystal_element_icon");
    // A real size is kept as given.
    EXPECT_EQ(withIcon->frame(), Rect(245, 32, 64, 35));
    EXPECT_FLOAT_EQ(iconOf(*withIcon)->frame().minX(), titleOf(*withIcon)->frame().maxX() + 2);
    EXPECT_EQ(iconOf(*withIcon)->image(), ImageService::load("crystal_element_icon"));
}

TEST_F(CreateButtonTest, TheCloseButtonIsAFiftyPointTouchArea)
{
    int closed = 0;
    auto button = CreateButton::popCloseButton(10, 250, {}, [&](platform::Control&) { ++closed; });
    // The first number is the top and the second the left, giving a 50×50 frame at (250, 10).
    EXPECT_EQ(button->frame(), Rect(250, 10, 50, 50));
    EXPECT_NE(button->imageForState(ControlState::Normal), nullptr);
    EXPECT_EQ(button->backgroundImageForState(ControlState::Normal), nullptr);
    EXPECT_EQ(button->imageEdgeInsets, (platform::EdgeInsets{-5, 5, 0, 0}));
    EXPECT_EQ(button->getButtonText(), std::nullopt);
    // The close button has no title, and setting one is ignored.
    button->setButtonText("ignored");
    EXPECT_EQ(button->getButtonText(), std::nullopt);

    host().addSubview(button);
    // (275, 35) is the centre of the frame, 250 + 25 and 10 + 25, so the tap fires the action
    // once.
    app->tap({275, 35});
    EXPECT_EQ(closed, 1);
}

TEST_F(CreateButtonTest, APressedPopButtonShrinksFromItsTransformAndSpringsBack)
{
    auto button = CreateButton::popButton(Point{100, 200}, {}, {}, "OK");
    host().addSubview(button);
    auto scaled = platform::AffineTransform::scale(1.2f, 1.2f);
    button->setTransform(scaled);
    Point center = button->center();
    // Pressing multiplies the existing 1.2 transform by 0.9 instead of replacing it, and releasing
    // restores 1.2 exactly.
    app->press(center);
    EXPECT_EQ(button->transform(), scaled.scaled(0.9f, 0.9f));
    EXPECT_TRUE(button->isHighlighted());
    advance(100);
    app->release(center);
    EXPECT_EQ(button->transform(), scaled);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(CreateButtonTest, PlainButtonsShowThePicturesOfTheirStates)
{
    // The three pictures back the normal, highlighted and selected states in that order.
    auto select = CreateButton::selectButton(Rect(0, 0, 60, 40), {}, {}, "pop_btn", "pop_btn_sel", "pop_small_btn", "Tab");
    EXPECT_FALSE(select->isSelected());
    EXPECT_EQ(select->currentBackgroundImage(), ImageService::load("pop_btn"));
    select->setHighlighted(true);
    EXPECT_EQ(select->currentBackgroundImage(), ImageService::load("pop_btn_sel"));
    select->setHighlighted(false);
    select->setSelected(true);
    EXPECT_EQ(select->currentBackgroundImage(), ImageService::load("pop_small_btn"));
    EXPECT_EQ(select->titleLabel()->font(), platform::Font::boldSystemFont(24));
    EXPECT_EQ(select->titleColorForState(ControlState::Normal), Color::white());

    // An image button placed at a point takes its picture's size and has no title.
    auto image = CreateButton::imgButton(Point{5, 6}, {}, {}, "pop_btn_close", "", "");
    EXPECT_EQ(image->frame(), Rect(Point{5, 6}, picture("pop_btn_close")));
    EXPECT_EQ(image->currentTitle(), std::nullopt);

    auto text = CreateButton::textButton(Rect(0, 0, 80, 30), {}, {}, "More", 15, Color::black(), Color::gray(0.5f));
    text->setHighlighted(true);
    // The highlighted title uses the second colour given.
    EXPECT_EQ(text->titleColorForState(text->state()), Color::gray(0.5f));
    EXPECT_EQ(text->titleLabel()->font(), platform::Font::systemFont(15));

    // The icon button sets its picture as the image, not as the background.
    auto icon = CreateButton::iconButton(Rect(0, 0, 60, 60), {}, {}, "crystal_element_icon", "", "");
    EXPECT_EQ(icon->imageForState(ControlState::Normal), ImageService::load("crystal_element_icon"));
    EXPECT_EQ(icon->backgroundImageForState(ControlState::Normal), nullptr);
}

TEST_F(CreateButtonTest, ALoadingButtonKeepsItsPicturesAndTakesNoTapsWhileLoading)
{
    int taps = 0;
    auto owner = std::make_shared<int>(0);
    auto button = CreateButton::loadButton(Rect(10, 20, 120, 40), platform::Owner::of(owner), [&](platform::Control&) { ++taps; },
                                           "crystal_element_icon", "", "pop_btn", "pop_btn_sel", "Load");
    EXPECT_EQ(button->frame(), Rect(10, 20, 120, 40));
    EXPECT_EQ(button->imageForState(ControlState::Normal), ImageService::load("crystal_element_icon"));
    EXPECT_EQ(button->backgroundImageForState(ControlState::Highlighted), ImageService::load("pop_btn_sel"));
    EXPECT_EQ(button->currentTitle(), "Load");
    EXPECT_EQ(button->titleLabel()->font(), platform::Font::systemFont(17));
    EXPECT_EQ(button->titleColorForState(ControlState::Normal), Color::white());

    // Before loading, a tap runs the action. While loading, the button is disabled and its image
    // is removed; endLoading restores both.
    button->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(taps, 1);
    button->startLoading();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->imageForState(ControlState::Normal), nullptr);
    button->endLoading();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->imageForState(ControlState::Normal), ImageService::load("crystal_element_icon"));
}

class BottomTabTest : public ImageServiceFixture {
protected:
    // Builds a bundle that holds only the normal, down and select tab pictures, each 40×30 at
    // scale 2, so states without a picture can be checked.
    void layOutBundle() override
    {
        auto bundle = dataDir / "bundle";
        std::filesystem::create_directories(bundle / "images");
        for (const std::string name : {"tab_normal@2x.png", "tab_down_normal@2x.png", "tab_select_normal@2x.png"})
            ASSERT_TRUE(platform::Image(40, 30, 2).writePng(bundle / "images" / name));
        // The shipped fonts measure the title.
        std::filesystem::create_directory_symlink(std::filesystem::path(brinholdBundleDir()) / "fonts", bundle / "fonts");
        // Points the main bundle at this directory so that the builder loads its pictures from it.
        platform::Bundle::main().setRoot(bundle);
    }
};

TEST_F(BottomTabTest, TabsTakeOnlyTheStatePicturesThatExist)
{
    auto tab = CreateButton::bottomButton(Rect(0, 0, 64, 55), "Lab", "tab");
    EXPECT_NE(tab->imageForState(ControlState::Normal), nullptr);
    // The highlighted and selected states each get an image distinct from the normal one.
    EXPECT_NE(tab->imageForState(ControlState::Highlighted), tab->imageForState(ControlState::Normal));
    EXPECT_NE(tab->imageForState(ControlState::Selected), tab->imageForState(ControlState::Normal));
    // No disabled picture: the disabled tab falls back to the normal one.
    EXPECT_EQ(tab->imageForState(ControlState::Disabled), tab->imageForState(ControlState::Normal));
    EXPECT_EQ(tab->titleColorForState(ControlState::Selected), Color::rgb(86, 169, 235));
    EXPECT_EQ(tab->titleEdgeInsets.left, -20);
    EXPECT_EQ(tab->titleEdgeInsets.bottom, -28);
    EXPECT_EQ(tab->imageEdgeInsets.top, -14);
    EXPECT_LT(tab->imageEdgeInsets.right, 0);
}
