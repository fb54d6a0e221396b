#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <memory>

class CircleWaitingView;

// A modal progress overlay: laid over a whole host view (usually the navigation view), it takes
// every touch and shows a spinner on a dark veil until it is hidden. Once hidden it tells its
// owner through wasHidden, who removes it from its parent view.
class ProgressIndicatorView : public platform::View {
public:
    static constexpr double kFadeSeconds = 0.25;
    // Adds a hidden overlay over the host's bounds.
    static std::shared_ptr<ProgressIndicatorView> showOver(platform::View& host, std::function<void(ProgressIndicatorView&)> wasHidden);
    explicit ProgressIndicatorView(platform::Rect frame) : platform::View(frame) {}

    void show(bool animated);
    void hide(bool animated);
    // The standard answer to wasHidden: take the overlay away.
    static void removeWhenHidden(ProgressIndicatorView& indicator) { indicator.removeFromSuperview(); }

private:
    void didHide();
    std::function<void(ProgressIndicatorView&)> wasHidden_;
    std::shared_ptr<CircleWaitingView> spinner_;
    bool hiding_ = false;
};
