#pragma once

#include "BaseFunction/BaseView/BaseView.h"

// A view that stays above every popup on the navigation view (the tutorial overlay, the
// achievement banner): popups are inserted below the first one.
class TopMostPopView : public BaseView {
public:
    using BaseView::BaseView;
};
