#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <map>
#include <vector>

namespace platform {

class ViewController;

// The root of what the screen shows: hosts the root controller's view and modal presentations,
// turns raw touches into hit-tested touches, keeps the keyboard focus and the "needs drawing" flag.
class Window : public View {
public:
    // Phone sizes are 320x480 and 320x568 points, drawn at twice scale.
    explicit Window(Rect frame = {0, 0, 320, 568}, float scale = 2);

    Window* asWindow() override { return this; }
    float scale() const { return scale_; }

    ViewController* rootViewController() const { return root_.get(); }
    void setRootViewController(std::shared_ptr<ViewController> controller);
    void makeKeyAndVisible();

    // Raw input in window points; each finger has its own id (the mouse uses 0).
    void touchDown(int64_t id, Point location);
    void touchMove(int64_t id, Point location);
    void touchUp(int64_t id, Point location);
    void touchCancel(int64_t id);
    bool hasActiveTouches() const { return !touches_.empty(); }

    // Keyboard focus.
    std::shared_ptr<View> firstResponder() const { return firstResponder_.lock(); }
    bool makeFirstResponder(const std::shared_ptr<View>& responder);
    void resignFirstResponder(const View* responder);
    void typeText(const std::string& text);
    void pressBackspace();
    void pressReturn();
    // Whether a text field wants the platform's text input on.
    bool wantsTextInput() const { return !firstResponder_.expired(); }

    bool needsDisplay() const { return needsDisplay_; }
    void markNeedsDisplay() { needsDisplay_ = true; }
    void clearNeedsDisplay() { needsDisplay_ = false; }

    // Work whose result the first frame does not show (what lies hidden behind a start overlay)
    // waits until the window has been drawn once, so the first frame comes sooner. A touch that
    // arrives before any frame runs it at once, before the touch is delivered.
    void afterFirstFrame(std::function<void()> work);
    // Told by the renderer each time it has drawn the window: waiting work goes to the run loop.
    void didDrawFrame();

    void layoutSubviews() override;

private:
    void runFirstFrameWork();

    void deliver(TouchPhase phase, const std::shared_ptr<Touch>& touch);
    std::shared_ptr<View> dragCapturer(const std::shared_ptr<View>& view) const;

    float scale_;
    std::shared_ptr<ViewController> root_;
    std::map<int64_t, std::shared_ptr<Touch>> touches_;
    std::map<int64_t, Point> touchStarts_;
    std::weak_ptr<View> firstResponder_;
    bool needsDisplay_ = true;
    bool drawn_ = false;
    std::vector<std::function<void()>> firstFrameWork_;
};

}  // namespace platform
