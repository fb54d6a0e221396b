/*
 * Tests a navigation controller hosted in a headless app. Screens log each lifecycle call into a
 * shared vector, and the expected order is checked for push, animated push, pop-to and modal
 * presentation. SetUp adds an extra bar view on top of the navigation view and clears the log, so
 * each test sees only its own calls.
 */
#include "platform/ui/NavigationController.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

using namespace platform;

namespace {
// Screen holds log by reference, so every Screen must be gone before the fixture's vector is
// destroyed.
struct Screen : ViewController {
    Screen(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void viewDidLoad() override { log.push_back(name + " load"); }
    void viewWillAppear(bool) override { log.push_back(name + " will appear"); }
    void viewDidAppear(bool) override { log.push_back(name + " did appear"); }
    void viewWillDisappear(bool) override { log.push_back(name + " will disappear"); }
    void viewDidDisappear(bool) override { log.push_back(name + " did disappear"); }
    std::string name;
    std::vector<std::string>& log;
};

class NavigationTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        app = std::make_unique<HeadlessApp>();
        root = std::make_shared<Screen>("root", log);
        nav = std::make_shared<NavigationController>(root);
        app->setRootViewController(nav);
        bar = View::make(Rect(0, 500, 320, 68));
        // This bar was added after the root screen's view and must stay the last subview across
        // pushes.
        nav->view()->addSubview(bar);
        log.clear();
    }
    void TearDown() override
    {
        // The window's screens disappear as it closes, while the log they write to is still whole.
        app.reset();
        BrinholdTest::TearDown();
    }
    std::unique_ptr<HeadlessApp> app;
    std::vector<std::string> log;
    std::shared_ptr<Screen> root;
    std::shared_ptr<NavigationController> nav;
    ViewPtr bar;
};

TEST_F(NavigationTest, PushRunsTheLifecycleInOrderAndKeepsBarsOnTop)
{
    auto lab = std::make_shared<Screen>("lab", log);
    nav->pushViewController(lab, false);
    // The order is: the new screen loads, the old one will disappear, the new one will appear, the
    // old one did disappear, and the new one did appear.
    EXPECT_EQ(log, (std::vector<std::string>{"lab load", "root will disappear", "lab will appear", "root did disappear",
                                             "lab did appear"}));
    EXPECT_EQ(nav->topViewController(), lab.get());
    EXPECT_EQ(nav->view()->subviews().back(), bar);
    EXPECT_EQ(lab->view()->superview(), nav->view().get());
    // The covered screen's view is taken out of the hierarchy.
    EXPECT_EQ(root->view()->superview(), nullptr);
    EXPECT_EQ(lab->navigationController(), nav.get());
}

TEST_F(NavigationTest, AnimatedPushFinishesAfterTheSlide)
{
    auto lab = std::make_shared<Screen>("lab", log);
    nav->pushViewController(lab, true);
    // Until the slide ends, only "will appear" has run. 400 ms is long enough for it to finish.
    EXPECT_EQ(log.back(), "lab will appear");
    app->advance(400);
    EXPECT_EQ(log.back(), "lab did appear");
    EXPECT_EQ(lab->view()->frame(), nav->view()->bounds());
}

TEST_F(NavigationTest, PopToAControllerReleasesThoseAbove)
{
    auto a = std::make_shared<Screen>("a", log), b = std::make_shared<Screen>("b", log), c = std::make_shared<Screen>("c", log);
    nav->pushViewController(a, false);
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    log.clear();
    std::weak_ptr<Screen> weakB = b, weakC = c;
    // Only the controller and the returned vector keep b and c alive after these resets.
    b.reset();
    c.reset();
    auto popped = nav->popToViewController(a.get(), false);
    EXPECT_EQ(popped.size(), 2u);
    // Only the top screen c and the destination a get callbacks. b, in between, gets none.
    EXPECT_EQ(log, (std::vector<std::string>{"c will disappear", "a will appear", "c did disappear", "a did appear"}));
    popped.clear();
    // Once the popped vector is cleared, nothing keeps b and c alive.
    EXPECT_TRUE(weakB.expired());
    EXPECT_TRUE(weakC.expired());
    // What remains is root and a.
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_TRUE(nav->popToViewController(a.get(), false).empty());  // already on top
}

TEST_F(NavigationTest, ModalPresentationCoversTheWindow)
{
    auto modal = std::make_shared<Screen>("modal", log);
    nav->presentViewController(modal, false);
    // The modal view goes straight into the window, not into the navigation view.
    EXPECT_EQ(modal->view()->superview(), &app->window());
    EXPECT_EQ(log, (std::vector<std::string>{"modal load", "root will disappear", "modal will appear", "root did disappear",
                                             "modal did appear"}));
    log.clear();
    modal->dismissViewController(false);
    EXPECT_EQ(modal->view()->superview(), nullptr);
    EXPECT_EQ(log.back(), "root did appear");
}

}  // namespace
