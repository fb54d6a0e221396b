#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>

// Two strips of clouds drifting sideways over the top of the endless tower.
class CloudView : public BaseView {
public:
    static constexpr float kHeight = 80;

    static std::shared_ptr<CloudView> initWithValue(float y);
    void initUI() override;

    using BaseView::BaseView;
};
