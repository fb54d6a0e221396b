#pragma once

#include "platform/ui/GradientView.h"
#include "platform/ui/Image.h"

#include <functional>
#include <memory>

// The curtain: two black gradients slide in from the top and the bottom until they meet, the
// covered callback runs while the view is dark (the moment to swap screens or remove a popup),
// then they slide out and the completion runs. Each phase takes half the duration. The peer is
// kept alive by its running animation; its creator need keep no reference.
class TransitionPeer : public std::enable_shared_from_this<TransitionPeer> {
public:
    static std::shared_ptr<TransitionPeer> create() { return std::make_shared<TransitionPeer>(); }

    void startWith(const std::shared_ptr<platform::View>& view, double duration, std::function<void()> covered,
                   std::function<void()> completion);
    // The same curtain as a window onto a picture: the picture shows where the curtains are opaque.
    // It always takes 1.0 s, whatever is passed, and leaves touches on.
    void startWithMask(const std::shared_ptr<platform::View>& view, const platform::ImagePtr& maskImage, double duration,
                       std::function<void()> covered, std::function<void()> completion);
    // The change of phase when the upper curtain's animation stops.
    void animationDidStop(bool finished);

    static constexpr const char* kTopFadeInKey = "Top_Layer_Fade_In";
    static constexpr const char* kBottomFadeInKey = "Bottom_Layer_Fade_In";
    static constexpr const char* kTopFadeOutKey = "Top_Layer_Fade_Out";
    static constexpr const char* kBottomFadeOutKey = "Bottom_Layer_Fade_Out";

private:
    void begin(double duration, std::function<void()> covered, std::function<void()> completion);
    void makeCurtains(platform::Rect bounds);
    void closeCurtains();
    void slide(const std::shared_ptr<platform::GradientView>& curtain, float toY, const char* key, bool toldOfStop);
    static void setNavigationTouches(bool enabled);

    std::shared_ptr<platform::GradientView> _topLayer;
    std::shared_ptr<platform::GradientView> _bottomLayer;
    std::shared_ptr<platform::View> _coverLayer;
    double _duration = 0;
    std::function<void()> _covered;
    std::function<void()> _completion;
    bool _fill = false;
    float height_ = 0;
};
