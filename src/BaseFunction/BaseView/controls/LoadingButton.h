#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"

#include <memory>

// A button with its own spinner at the right: while loading it shows the spinner instead of its
// picture and takes no taps.
class LoadingButton : public platform::Button {
public:
    static std::shared_ptr<LoadingButton> initWithFrame(platform::Rect frame);
    explicit LoadingButton(platform::Rect frame);

    void startLoading();
    void endLoading();

    std::shared_ptr<platform::ActivityIndicator> activityView;

private:
    platform::ImagePtr _imgIcon;
};
