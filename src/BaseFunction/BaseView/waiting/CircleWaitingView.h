#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <memory>

// A spinning ring that fills short waits. It turns from its creation, stands still while hidden,
// and turns again when shown or when the game becomes active again.
class CircleWaitingView : public platform::View {
public:
    static std::shared_ptr<CircleWaitingView> initWithFrame(platform::Rect frame);
    explicit CircleWaitingView(platform::Rect frame) : platform::View(frame) {}

    void setupView();
    void startAnimation();
    void stopAnimation();
    void onResumeAnimation();
    void setHidden(bool hidden) override;
    void removeFromSuperview() override;

    const std::shared_ptr<platform::ImageView>& ring() const { return _waitingView; }

private:
    std::shared_ptr<platform::ImageView> _waitingView;
};
