#pragma once

#include "platform/ui/Animation.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Touch.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class DrawContext;
class ViewController;
class Window;

struct Shadow {
    Color color = Color::black();
    float opacity = 0;
    Point offset{0, -3};
    float radius = 3;
};

// A rectangle of the retained view tree, measured in points. Model values change at once; while an
// animation runs the drawn (presentation) value is interpolated on the main run loop's clock.
class View : public Responder, public std::enable_shared_from_this<View> {
public:
    explicit View(Rect frame = {});
    ~View() override;

    template <class T = View, class... Args>
    static std::shared_ptr<T> make(Args&&... args) { return std::make_shared<T>(std::forward<Args>(args)...); }

    // Geometry. The frame is derived from center, bounds size, transform and anchor point.
    Rect frame() const;
    void setFrame(Rect frame);
    Rect bounds() const { return bounds_; }
    void setBounds(Rect bounds);
    Point center() const { return center_; }
    void setCenter(Point center);
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& transform);
    Point anchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor);

    // Appearance.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    bool clipsToBounds() const { return clips_; }
    void setClipsToBounds(bool clips);
    const Color& backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& color);
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius);
    float borderWidth() const { return borderWidth_; }
    const Color& borderColor() const { return borderColor_; }
    void setBorder(float width, const Color& color);
    const Shadow& shadow() const { return shadow_; }
    void setShadow(const Shadow& shadow);
    // A picture whose alpha masks the view and its subviews, laid over the bounds or over a frame in
    // the bounds' coordinates; outside that frame the view is hidden.
    const ImagePtr& maskImage() const { return mask_; }
    void setMaskImage(ImagePtr mask);
    void setMaskImage(ImagePtr mask, Rect frame);
    Rect maskFrame() const { return maskFrame_.value_or(bounds_); }
    // A view whose drawn alpha masks this view and its subviews, placed in this view's bounds'
    // coordinates. It is drawn only as a mask: it is in no tree and takes no touches, and it may animate.
    const std::shared_ptr<View>& maskView() const { return maskView_; }
    void setMaskView(std::shared_ptr<View> mask);
    // The view this view masks, if it is a mask view: what it draws shows only through that view.
    View* maskOwner() const { return maskOwner_; }

    // Identity and interaction.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isUserInteractionEnabled() const { return interaction_; }
    void setUserInteractionEnabled(bool enabled) { interaction_ = enabled; }
    bool isExclusiveTouch() const { return exclusiveTouch_; }
    void setExclusiveTouch(bool exclusive) { exclusiveTouch_ = exclusive; }

    // The tree. Subviews are owned by their superview and drawn in order (last on top).
    View* superview() const { return superview_; }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, size_t index);
    void insertSubviewBelow(const std::shared_ptr<View>& view, const View* sibling);
    void insertSubviewAbove(const std::shared_ptr<View>& view, const View* sibling);
    void bringSubviewToFront(const View* view);
    void sendSubviewToBack(const View* view);
    virtual void removeFromSuperview();
    // Depth first, this view included.
    View* viewWithTag(int tag);
    std::shared_ptr<View> sharedViewWithTag(int tag);
    bool isDescendantOf(const View* view) const;
    virtual Window* window() const;
    virtual Window* asWindow() { return nullptr; }
    // The controller whose root view this is, if any.
    ViewController* viewController() const { return controller_; }
    void setViewController(ViewController* controller) { controller_ = controller; }

    // Hooks.
    virtual void willMoveToSuperview(View* newSuperview) {}
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    virtual void layoutSubviews() {}
    void setNeedsLayout();
    void layoutIfNeeded();
    virtual Size sizeThatFits(Size size) const { return bounds_.size; }
    void sizeToFit();
    // Draws the view's own content in its bounds' coordinates (background and border come first).
    virtual void drawContent(DrawContext& context) const {}
    // The picture whose shape casts this view's shadow; nullptr casts the shape of the background.
    virtual ImagePtr shadowShape() const { return nullptr; }
    void setNeedsDisplay();

    // Coordinates.
    Point convertPointToView(Point point, const View* view) const;
    Point convertPointFromView(Point point, const View* view) const;
    Rect convertRectToView(Rect rect, const View* view) const;
    Point pointToSuperview(Point local) const;
    Point pointFromSuperview(Point outer) const;

    // Hit-testing: the deepest visible, interactive view under a point in this view's coordinates.
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;
    // A view that takes over a touch once it drags (a scroll view): the touched subview is cancelled.
    virtual bool capturesDrags() const { return false; }

    Responder* nextResponder() const override;

    // Block animations: changes made in the body animate from their old to their new value.
    static void animate(double duration, const std::function<void()>& body, std::function<void(bool)> completion = {});
    static void animate(const AnimationTiming& timing, const std::function<void()>& body,
                        std::function<void(bool)> completion = {}, bool beginFromCurrentState = false);
    // Changes of the current block's settings, made inside its body.
    static void setAnimationRepeatCount(float count);
    static void setAnimationRepeatAutoreverses(bool autoreverses);
    static void setAnimationCurve(AnimationCurve curve);
    static void setAnimationDelay(double seconds);
    static void setAnimationDuration(double seconds);
    // Changes made in the body happen at once, even inside an animation block.
    static void performWithoutAnimation(const std::function<void()>& body);

    // Layer animations.
    void addAnimation(const std::shared_ptr<LayerAnimation>& animation, const std::string& key = {});
    void removeAnimation(const std::string& key);
    void removeAllAnimations();
    bool hasAnimation(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    bool isAnimating() const { return !animations_.empty(); }

    // The drawn values: model values with the running animations applied at the clock's time.
    Point presentationCenter() const;
    Rect presentationBounds() const;
    float presentationAlpha() const;
    AffineTransform presentationTransform() const;
    Color presentationBackgroundColor() const;
    AnimationValue presentationValue(AnimatedProperty property, const std::string& customKey = {}) const;
    // The model value of a property (Custom keys are answered by customValue).
    AnimationValue modelValue(AnimatedProperty property, const std::string& customKey = {}) const;
    virtual AnimationValue customValue(const std::string& key) const { return 0.f; }
    virtual void setCustomValue(const std::string& key, const AnimationValue& value) {}

    // Called by the animator: ends due animations and returns the next time (ms) one is due, or -1.
    int64_t finishDueAnimations(int64_t nowMs, std::vector<std::function<void()>>& callbacks);

protected:
    // Records a model change for the current animation block, if any; call before storing the value.
    void willChange(AnimatedProperty property, const AnimationValue& newValue, const std::string& customKey = {});

private:
    friend class AnimationTransaction;
    void addPropertyAnimation(PropertyAnimation animation);
    void interruptAnimations(const std::function<bool(const PropertyAnimation&)>& which);
    void detach();
    void moveToWindow(Window* window);
    void removeAnimationsInTree();

    Rect bounds_;
    Point center_;
    AffineTransform transform_;
    Point anchor_{0.5f, 0.5f};
    float alpha_ = 1;
    bool hidden_ = false;
    bool clips_ = false;
    Color background_ = Color::clear();
    float cornerRadius_ = 0;
    float borderWidth_ = 0;
    Color borderColor_ = Color::black();
    Shadow shadow_;
    ImagePtr mask_;
    std::optional<Rect> maskFrame_;
    std::shared_ptr<View> maskView_;
    View* maskOwner_ = nullptr;
    int tag_ = 0;
    bool interaction_ = true;
    bool exclusiveTouch_ = false;
    bool needsLayout_ = true;
    View* superview_ = nullptr;
    ViewController* controller_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<PropertyAnimation> animations_;
};

using ViewPtr = std::shared_ptr<View>;

}  // namespace platform
