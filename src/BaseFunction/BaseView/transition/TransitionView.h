#pragma once

#include "BaseFunction/BaseView/transition/TransitionViewDelegate.h"
#include "platform/ui/PerspectiveView.h"

#include <memory>

// Turns the picture of its current subview away like a face of a cube to show the picture of
// another view. Only one turn runs at a time.
class TransitionView : public platform::View {
public:
    explicit TransitionView(platform::Rect frame = {});

    // Ignores nil; otherwise the view becomes the current subview.
    void addSubview(const std::shared_ptr<platform::View>& view);
    // Direction 1 turns to the right-hand face, any other to the left-hand one.
    void replaceSubviewInCube(const std::shared_ptr<platform::View>& view, int direction, float duration);
    void replaceSubviewInCube(const std::shared_ptr<platform::View>& view, int direction, float duration, bool isMasked);
    void cancelTransition();

    bool isTransitioning() const { return transitioning; }
    const std::shared_ptr<platform::View>& mySubView() const { return mySubView_; }
    void setMySubView(std::shared_ptr<platform::View> view) { mySubView_ = std::move(view); }
    std::shared_ptr<TransitionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TransitionViewDelegate>& delegate) { delegate_ = delegate; }
    // The rotating layer while a turn runs, nullptr otherwise.
    const std::shared_ptr<platform::PerspectiveView>& rotatingLayer() const { return transformed; }

    // Building blocks of a turn.
    void constuctRotateLayer(const std::shared_ptr<platform::View>& view, int direction, bool isMasked);
    platform::PerspectiveView::Face makeSurface(const platform::Transform3D& transform, platform::View& view, bool isMasked) const;
    platform::ImagePtr captureView(platform::View& view) const;
    platform::ImagePtr captureView(platform::View& view, bool isMasked) const;
    void moveFrom(int direction, float duration);
    void destroyRotateLayer();
    void animationDidStart();
    void animationDidStop(bool finished);

    static constexpr const char* kAnimationKey = "TransitionViewAnimation";

private:
    std::weak_ptr<TransitionViewDelegate> delegate_;
    std::shared_ptr<platform::PerspectiveView> transformed;
    std::shared_ptr<platform::View> mySubView_;
    std::shared_ptr<platform::View> myNewView;
    bool transitioning = false;
    bool wasEnabled = false;
};
