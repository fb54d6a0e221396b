/*
 * Tests CommonBaseController's life cycle with a probe subclass that journals each hook. The tests
 * cover the one-time build steps, the entry animation on first appearance, page-view analytics on
 * appearing and disappearing, the delayed save after leaving a screen, the BaseView hooks driven
 * by background and restart notifications, and the corner panel's visibility. ProbeController
 * reads the newest analytics event just after the base class records it, so the journal shows
 * lifecycle hooks and page events in the order they happened.
 */
#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ScreenHooks.h"
#include "UiFrameworkTest.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/AnalyticsService.h"

#include <string>
#include <vector>

namespace {
using Journal = std::vector<std::string>;

// Records doViewShow and doViewDisappear so tests can see which nested BaseViews the controller
// reaches.
struct ProbeView : BaseView {
    explicit ProbeView(Journal& journal) : journal(journal) {}
    void doViewShow() override { journal.push_back("show"); }
    void doViewDisappear() override { journal.push_back("disappear"); }
    Journal& journal;
};

class ProbeController : public CommonBaseController {
public:
    // showsSettings is what isShowSettingView answers, and the corner panel test uses false to
    // hide the panel.
    ProbeController(Journal& journal, bool showsSettings = true) : journal(journal), showsSettings(showsSettings) {}
    void initParams() override { journal.push_back("initParams"); }
    void initUI() override
    {
        CommonBaseController::initUI();
        journal.push_back("initUI");
    }
    void SetUIModeImage() override { journal.push_back("SetUIModeImage"); }
    void startAnimal() override { journal.push_back("startAnimal"); }
    bool isShowSettingView() override { return showsSettings; }
    // Journals the page view the analytics service has just recorded.
    void viewDidAppear(bool animated) override
    {
        CommonBaseController::viewDidAppear(animated);
        journalLastPage();
    }
    void viewDidDisappear(bool animated) override
    {
        CommonBaseController::viewDidDisappear(animated);
        journalLastPage();
    }
    void journalLastPage()
    {
        // Reads the event that the base call just before recorded, as its kind and page name.
        auto& page = platform::AnalyticsService::shared().events().back();
        journal.push_back(page["kind"].get<std::string>() + " " + page["page"].get<std::string>());
    }
    // Records "doDealloc too early" when isDealloc is not yet set, so the tests can check that the
    // flag comes first.
    void doDealloc() override { journal.push_back(isDealloc ? "doDealloc" : "doDealloc too early"); }

    Journal& journal;
    bool showsSettings;
};
}  // namespace

class CommonBaseControllerTest : public UiFrameworkTest {
protected:
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        // Replaces the save hook with a journal entry, so each save request shows up without
        // writing any data.
        ScreenHooks::shareInstance()->saveGameData = [this] { journal.push_back("save"); };
    }
    // The view type picks the page name in the analytics events. Pushing without animation runs
    // the appearance hooks at once.
    std::shared_ptr<ProbeController> pushProbe(int viewType, bool showsSettings = true)
    {
        auto probe = ControllerBase::alloc<ProbeController>(journal, showsSettings);
        probe->CurrentViewType = viewType;
        manager->pushController(probe, false);
        return probe;
    }
    Journal journal;
};

// The first push runs the build hooks, then startAnimal, then pageBegin. Pushing another screen
// and popping back builds only the new one, and the returning screen gets no second startAnimal,
// only page events.
TEST_F(CommonBaseControllerTest, BuildsOnceAndStartsItsEntryAnimationOnlyOnTheFirstAppearance)
{
    auto probe = pushProbe(3);
    EXPECT_EQ(journal, (Journal{"initParams", "initUI", "SetUIModeImage", "startAnimal", "pageBegin 采集场"}));
    EXPECT_EQ(probe->view()->backgroundColor(), platform::Color::rgb(239, 239, 244));
    journal.clear();

    pushProbe(5);
    manager->popToController(probe.get(), false);
    EXPECT_EQ(journal, (Journal{"initParams", "initUI", "SetUIModeImage", "pageEnd 采集场", "startAnimal", "pageBegin 商场", "pageEnd 商场",
                                "pageBegin 采集场"}));
}

// Each departure asks once; the save's own throttle decides whether a burst costs one save.
TEST_F(CommonBaseControllerTest, LeavingAScreenAsksForASaveASecondLaterAndKeepsItAliveUntilThen)
{
    pushProbe(3);
    auto mall = pushProbe(5);
    journal.clear();
    std::weak_ptr<ProbeController> left = mall;
    manager->popToController(navigation().viewControllers()[1].get(), false);
    mall.reset();
    // Both departures, screen 3 when the mall was pushed and the mall when it was popped, ask for
    // a save 1000 ms later. At 999 ms neither has fired, and the pending request still keeps the
    // popped mall alive.
    advance(999);
    EXPECT_EQ(journal, (Journal{"pageEnd 商场", "pageBegin 采集场"}));
    EXPECT_FALSE(left.expired());
    advance(1);
    EXPECT_EQ(journal, (Journal{"pageEnd 商场", "pageBegin 采集场", "save", "save", "doDealloc"}));
    EXPECT_TRUE(left.expired());
}

// When the lab is on top, the background notification calls doViewDisappear and the restart
// notification calls doViewShow on a BaseView two plain views deep.
TEST_F(CommonBaseControllerTest, ViewHooksReachNestedBaseViewsOnAppearanceAndBackground)
{
    auto lab = pushProbe(2);
    auto wrapper = platform::View::make(platform::Rect(0, 0, 100, 100));
    auto inner = platform::View::make(platform::Rect(0, 0, 50, 50));
    inner->addSubview(std::make_shared<ProbeView>(journal));
    wrapper->addSubview(inner);
    lab->view()->addSubview(wrapper);
    journal.clear();

    auto& center = platform::NotificationCenter::defaultCenter();
    center.post("NSNotification_EnterBackground");
    center.post("NSNotification_RestartApplication");
    EXPECT_EQ(journal, (Journal{"disappear", "show"}));

    // Not on top: the notifications leave the lab alone; leaving and returning walks it.
    journal.clear();
    // Pushing the mall walks the lab's nested view with disappear before the lab's pageEnd.
    // Popping back walks it with show before the mall's pageEnd.
    pushProbe(5);
    center.post("NSNotification_EnterBackground");
    manager->popToController(lab.get(), false);
    EXPECT_EQ(journal, (Journal{"initParams", "initUI", "SetUIModeImage", "disappear", "pageEnd 祭坛", "startAnimal", "pageBegin 商场",
                                "show", "pageEnd 商场", "pageBegin 祭坛"}));
}

// The panel tagged 120001 on the host view is shown while the top screen's isShowSettingView
// answers true and hidden otherwise, and it is updated on each push and pop.
TEST_F(CommonBaseControllerTest, CornerPanelFollowsTheScreenOnTop)
{
    auto panel = platform::View::make();
    panel->setTag(120001);
    host().addSubview(panel);
    auto lab = pushProbe(2);
    EXPECT_FALSE(panel->isHidden());
    pushProbe(5, false);
    EXPECT_TRUE(panel->isHidden());
    manager->popToController(lab.get(), false);
    EXPECT_FALSE(panel->isHidden());
}
