#pragma once

#include "platform/ui/View.h"

#include <memory>

// A strip whose background tiles run upward without end: the faint glow of a long endless combo.
class ComboUpView : public platform::View {
public:
    static std::shared_ptr<ComboUpView> initWithFrame(platform::Rect frame);
    using platform::View::View;

    void buildView();
    void beginAnimation();

    float partHeight = 0;
};
