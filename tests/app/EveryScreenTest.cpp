#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Screen.h"
#include "../BaseFunction/BaseView/UiFrameworkTest.h"

#include <any>

namespace {

// The object a screen number is opened with where it cannot be opened plainly.
std::any openingObject(int viewType)
{
    if (viewType == ViewTypeWeb) return Json::array({"http://127.0.0.1:9/", "Brinhold"});
    return Json::object();
}

class EveryScreenTest : public UiFrameworkTest, public ::testing::WithParamInterface<platform::Size> {
protected:
    platform::Size screenSize() const override { return GetParam(); }
};

TEST_P(EveryScreenTest, EveryRegisteredScreenNumberIsBuiltAndDrawn)
{
    ViewFactory factory;
    auto viewTypes = ViewFactory::registeredTypes();
    ASSERT_FALSE(viewTypes.empty());
    for (int viewType : viewTypes) {
        SCOPED_TRACE(viewType);
        auto controller = factory.CreateViewWithObject(viewType, {});
        if (!controller) controller = factory.CreateViewWithObject(viewType, openingObject(viewType));
        ASSERT_NE(controller, nullptr) << "screen " << viewType << " is registered but not built";
        manager->pushController(controller, false);
        app->runUntilIdle();
        ASSERT_NE(controller->view(), nullptr);
        EXPECT_EQ(controller->view()->frame().size.width, GetParam().width);
        EXPECT_NE(app->render(), nullptr);
    }
}

TEST_P(EveryScreenTest, EveryRegisteredPopupClassIsBuiltShownAndClosed)
{
    auto names = PopupClassRegistry::classNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto popup = PopupClassRegistry::create(name);
        ASSERT_NE(popup, nullptr) << "popup class " << name << " is registered but not built";
        popup->showViewAnimal(false);
        app->runUntilIdle();
        EXPECT_NE(popup->superview(), nullptr);
        EXPECT_NE(app->render(), nullptr);
        popup->closeWithoutAnimal();
        app->advance(2000);
        EXPECT_EQ(popup->superview(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, EveryScreenTest,
                         ::testing::Values(platform::Size{320, 480}, platform::Size{320, 568}),
                         [](const auto& info) { return "320x" + std::to_string(int(info.param.height)); });

}  // namespace
