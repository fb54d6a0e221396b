#pragma once

#include "platform/ui/ImageView.h"

#include <memory>

// One day of the seven-day check-in strip: the day's reward on its plate, and a tick once checked.
class CheckInfoItemView : public platform::View {
public:
    using platform::View::View;
    void setupWith(int day);
    bool isChecked() const { return _checkImage && !_checkImage->isHidden(); }
    void setIsChecked(bool checked);
    // Shows the tick growing in from 1.2 times its size.
    void animateCheck();
    const std::shared_ptr<platform::ImageView>& checkImage() const { return _checkImage; }

private:
    std::shared_ptr<platform::ImageView> _checkImage;
};
