#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <memory>

// A picture that drifts sideways for ever inside its frame without a seam: two copies side by side
// slide right by one picture width per cycle, then start over.
class RollingView : public platform::View {
public:
    static std::shared_ptr<RollingView> initWithImage(platform::ImagePtr image, platform::Point location, double duration);
    RollingView(platform::Rect frame, platform::ImagePtr image, double duration)
        : platform::View(frame), _image(std::move(image)), _duration(duration)
    {
    }

    void setupView();
    void beginAnimation();
    void removeFromSuperview() override;

    const std::shared_ptr<platform::View>& trunk() const { return _trunk; }

private:
    platform::ImagePtr _image;
    double _duration;
    std::shared_ptr<platform::View> _trunk;
};
