#include "support/ui/HeadlessApp.h"

#include "platform/foundation/RunLoop.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"

#include <cmath>
#include "support/BuildPaths.h"

using namespace platform;

namespace {
// A sequence of steps that starts itself again for ever is not followed further than this.
constexpr int kMostClosingPasses = 16;
}  // namespace

HeadlessApp::HeadlessApp(Size screen, float scale)
{
    Screen::setSize(screen, scale);
    window_ = std::make_shared<Window>(Rect{{0, 0}, screen}, scale);
    window_->makeKeyAndVisible();
}

HeadlessApp::~HeadlessApp()
{
    close();
    Screen::setSize({320, 568}, 2);
}

void HeadlessApp::close()
{
    // The window lets go of its screens, whose animations stop as views leaving a window do; what
    // animates elsewhere ends as if its time had passed. Completions hold their views until they
    // have run, so a test that ends mid-animation would otherwise keep its views for good.
    window_->setRootViewController(nullptr);
    for (auto& view : std::vector<std::shared_ptr<View>>(window_->subviews())) view->removeFromSuperview();
    // Stopped animations tell their completions on the run loop; those may start further steps.
    for (int pass = 0; pass < kMostClosingPasses; ++pass) {
        runUntilIdle();
        if (!Animator::shared()->finishFiniteAnimations()) break;
    }
}

void HeadlessApp::setRootViewController(std::shared_ptr<ViewController> controller)
{
    window_->setRootViewController(std::move(controller));
    runUntilIdle();
}

void HeadlessApp::advance(int64_t ms) { RunLoop::main().advance(ms); }

void HeadlessApp::runUntilIdle() { RunLoop::main().runUntilIdle(); }

bool HeadlessApp::tapTag(int tag)
{
    window_->layoutIfNeeded();
    View* view = window_->viewWithTag(tag);
    if (!view || view->isHidden()) return false;
    Rect b = view->bounds();
    tap(view->convertPointToView(b.center(), window_.get()));
    return true;
}

void HeadlessApp::tap(Point p)
{
    press(p);
    release(p);
}

void HeadlessApp::press(Point p, int64_t id)
{
    window_->touchDown(id, p);
    runUntilIdle();
}

void HeadlessApp::moveTo(Point p, int64_t id)
{
    window_->touchMove(id, p);
    runUntilIdle();
}

void HeadlessApp::release(Point p, int64_t id)
{
    window_->touchUp(id, p);
    runUntilIdle();
}

void HeadlessApp::drag(Point from, Point to, int steps, int64_t msPerStep)
{
    press(from);
    for (int i = 1; i <= steps; ++i) {
        advance(msPerStep);
        float k = static_cast<float>(i) / static_cast<float>(steps);
        moveTo({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    }
    release(to);
}

void HeadlessApp::type(const std::string& text)
{
    window_->typeText(text);
    runUntilIdle();
}

void HeadlessApp::pressReturn()
{
    window_->pressReturn();
    runUntilIdle();
}

void HeadlessApp::pressBackspace()
{
    window_->pressBackspace();
    runUntilIdle();
}

ImagePtr HeadlessApp::render()
{
    Size size = window_->bounds().size;
    float scale = window_->scale();
    HeadlessRenderer renderer(static_cast<int>(std::lround(size.width * scale)), static_cast<int>(std::lround(size.height * scale)));
    return renderer.render(*window_, scale, Color::black());
}

Color HeadlessApp::pixelAt(const ImagePtr& frame, Point p) const
{
    float scale = window_->scale();
    return frame->colorAt(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
}

std::filesystem::path HeadlessApp::screenshotFolder()
{
    return std::filesystem::path(brinholdBundleDir()).parent_path() / "screenshots";
}

std::filesystem::path HeadlessApp::screenshot(const std::string& name)
{
    auto path = screenshotFolder() / (name + ".png");
    auto frame = render();
    if (!frame || !frame->writePng(path)) return {};
    return path;
}
