/*
 * Parameterised over the gallery's phone sizes, this test opens every page that ScreenGallery
 * registers over the lab and checks that it adds a screen or overlay or brings its screen to the
 * top. It also checks that the top screen spans the window's width and that a frame renders. Each
 * page's close action must then bring the navigation stack back to its depth before the page
 * opened.
 */
#include "app/ScreenGallery.h"
#include "BaseFunction/BaseView/IViewFactory.h"
#include "platform/foundation/TypeName.h"
#include "platform/ui/NavigationController.h"
#include "../BaseFunction/BaseView/UiFrameworkTest.h"

namespace {

class EveryScreenTest : public UiFrameworkTest, public ::testing::WithParamInterface<platform::Size> {
protected:
    platform::Size screenSize() const override { return GetParam(); }
};

TEST_P(EveryScreenTest, EveryRegisteredScreenAndPopupIsBuiltDrawnAndClosed)
{
    auto pages = ScreenGallery::pages();
    ASSERT_FALSE(pages.empty());
    manager->showView(ViewTypeLab, false);  // as in the game, every page opens over the lab
    app->runUntilIdle();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        // The counts taken before opening are what "shows nothing" and the final depth check
        // compare against.
        const auto screens = navigation().viewControllers().size();
        const auto overlays = host().subviews().size();
        auto close = page.open();
        ASSERT_TRUE(close) << page.name << " is registered but not built";
        app->runUntilIdle();
        // A screen already on the stack (the lab) is shown by going back to it.
        const auto* top = navigation().topViewController();
        // A page counts as shown when its name begins with the type name of the top controller,
        // even if nothing was added.
        const bool onTop = top && page.name.starts_with(platform::typeName(typeid(*top)));
        EXPECT_TRUE(navigation().viewControllers().size() > screens || host().subviews().size() > overlays || onTop)
            << page.name << " shows nothing";
        EXPECT_EQ(navigation().viewControllers().back()->view()->frame().size.width, GetParam().width);
        EXPECT_NE(app->render(), nullptr);
        close();
        // Closing may animate, so the app is advanced before the stack depth is compared.
        app->advance(2000);
        EXPECT_EQ(navigation().viewControllers().size(), screens);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, EveryScreenTest, ::testing::ValuesIn(ScreenGallery::phoneSizes()),
                         [](const auto& info) { return ScreenGallery::sizeName(info.param); });

}  // namespace
