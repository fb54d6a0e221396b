#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"

namespace platform {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    virtual void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) {}
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
};

// A window onto a larger content: the content offset is the bounds' origin. Dragging moves it (with
// a rubber band past the edges when it bounces), a flick carries on and slows down, paging settles
// on whole pages, and offsets can be set with an animation.
class ScrollView : public View {
public:
    explicit ScrollView(Rect frame = {});
    ~ScrollView() override;

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    Point contentOffset() const { return bounds().origin; }
    void setContentOffset(Point offset, bool animated = false);
    EdgeInsets contentInset() const { return inset_; }
    void setContentInset(EdgeInsets inset);
    void scrollRectToVisible(Rect rect, bool animated);

    bool pagingEnabled = false;
    bool bounces = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    bool showsHorizontalScrollIndicator = true;
    bool showsVerticalScrollIndicator = true;
    // Thin bars along the right and bottom edges that show where the visible part lies; they appear
    // while the offset changes and fade out once it has rested for a moment.
    void flashScrollIndicators();
    const std::shared_ptr<View>& verticalScrollIndicator() const { return verticalIndicator_; }
    const std::shared_ptr<View>& horizontalScrollIndicator() const { return horizontalIndicator_; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    std::weak_ptr<ScrollViewDelegate> delegate;

    // The offsets the content may rest at.
    Point minimumOffset() const;
    Point maximumOffset() const;

    bool capturesDrags() const override { return scrollEnabled_; }
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;

protected:
    // Every change of the offset comes here (subclasses lay out what became visible).
    virtual void contentOffsetDidChange();
    // A touch that began and ended here without dragging.
    virtual void didTap(Point location) {}

private:
    enum class Motion { None, Decelerating, Animating };
    void moveTo(Point offset);
    void stopMotion();
    void startMotion(Point target, int64_t durationMs, Motion kind, bool easeOut);
    void step();
    void endDrag(Point velocity);
    Point clamp(Point offset) const;
    bool canScrollX() const;
    bool canScrollY() const;
    void placeIndicator(std::shared_ptr<View>& indicator, bool shown, bool vertical);

    Size contentSize_;
    EdgeInsets inset_;
    bool scrollEnabled_ = true;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    Point touchStart_, offsetStart_, lastLocation_, tapStart_;
    int64_t lastMoveMs_ = 0;
    Point velocity_;  // points per second, of the content offset
    Motion motion_ = Motion::None;
    Point motionFrom_, motionTo_;
    int64_t motionStartMs_ = 0, motionDurationMs_ = 0;
    bool motionEaseOut_ = true;
    TimerId timer_ = 0;
    std::shared_ptr<View> verticalIndicator_, horizontalIndicator_;
    CallId indicatorFade_ = 0;
};

}  // namespace platform
