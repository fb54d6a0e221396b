#pragma once

#include "platform/ui/View.h"

// The base of the game's own views. Screens tell every BaseView in their tree when they are shown
// and hidden (CommonBaseController's view-hook walk), so a view can start or stop its effects.
class BaseView : public platform::View {
public:
    using platform::View::View;

    // Subclasses build their subviews here, called from their own initialisers.
    virtual void initUI() {}
    virtual void doViewShow() {}
    virtual void doViewDisappear() {}
    void playOpenSound();
    void playCloseSound();
};
