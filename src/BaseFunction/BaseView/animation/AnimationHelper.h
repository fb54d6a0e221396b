#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <vector>

// The small reusable effects of the screens: bouncing counters, pulsing and turning decorations,
// floating damage and combo numbers, the screen shake, the tutorial arrow, star bursts, the
// pop-in of panels and the curtain transitions. Callers own the views; nothing is kept here
// beyond the running animations.
class AnimationHelper {
public:
    using ViewPtr = std::shared_ptr<platform::View>;

    static void animateOnCountChanged(const ViewPtr& view);
    static void animateOnCountChanged(const ViewPtr& view, std::function<void()> completion);
    static void animateInCountChanged(const ViewPtr& view);

    // Pulses the transparency between the two values for ever.
    static void animateAdorn(const ViewPtr& view, float fromAlpha, float toAlpha, float duration);
    static void animateAdorn(const ViewPtr& view);
    // Turns the view for ever; one whole turn takes twice the duration.
    static void animateRotate(const ViewPtr& view, double duration, bool clockwise);
    static void animateRotate(const ViewPtr& view, double duration);
    static void animateRotate(const ViewPtr& view);

    // Damage numbers grow (critical), float by the offset and fade; the view stays in its parent.
    static void animateDamage(const ViewPtr& view, bool critical, float flowOffset, std::function<void(bool)> completion);
    static void animateDamage(const ViewPtr& view, bool critical, float flowOffset);
    static void animateDamage(const ViewPtr& view, bool critical);
    // The offset is not used; the callback always gets YES.
    static void animateCombo(const ViewPtr& view, bool critical, float flowOffset, std::function<void(bool)> completion);

    static void shakeView(const ViewPtr& view, float maxDistance, float duration);
    static void shakeView(const ViewPtr& view);
    // One step of a shake to the offsets at the index, then the rest, then back to identity.
    static void shakeView(const ViewPtr& view, double duration, std::vector<float> xArray, std::vector<float> yArray, int index);

    static void flowArrow(const ViewPtr& view, float maxOffset, bool pointDown);
    static void flow(const ViewPtr& view, float maxOffset, bool pointDown, double duration);

    static void animateCircleParticle(const ViewPtr& view, platform::Point center, float radius, platform::ImagePtr particleImage,
                                      float birthRate, float particleLife, double duration, std::function<void()> completion);

    // The curtain over the view's parent, which removes the view while the screen is dark.
    static void transitionRemoveView(const ViewPtr& view, double duration, std::function<void()> completion);
    static void transitionCover(const ViewPtr& view, double duration, std::function<void()> covered, std::function<void()> completion);

    static void showViewWithPopup(const ViewPtr& view);
};
